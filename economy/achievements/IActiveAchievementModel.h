#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/AchievementSettings.h"

/// One achievement while it is tracked.
class IActiveAchievementModel : public IDisposable {
public:
    virtual Engine::Event<IActiveAchievementModel&>& OnAchievementCompleted() = 0;
    virtual int Id() const = 0;
    virtual AchievementCategoryId CategoryId() const = 0;
    /// The id the platform knows it by.
    virtual const std::string& PlatformAchievementId() const = 0;
    virtual bool IsComplete() const = 0;
    virtual void StopTracking() = 0;
    virtual void StartTracking() = 0;
};
