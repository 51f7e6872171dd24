#pragma once

#include <vector>

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/TutorialSettings.h"

/// The tutorial steps.
class ITutorialSettings {
public:
    virtual ~ITutorialSettings() = default;
    /// The steps; the first is the first-launch step.
    virtual SettingsRef<std::vector<TutorialStepSettings>> StepSettings() const = 0;
};
