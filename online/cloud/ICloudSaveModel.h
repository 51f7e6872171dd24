#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/GameSaveFile.h"
#include "persistence/records/GameSaveData.h"

/// The cloud save's conflict rules as the screens and the backups see them.
class ICloudSaveModel : public IDisposable {
public:
    using SaveFile = Quorvane::Persistence::GameSaveFile<GameSaveData>;

    /// Raised (on the main thread) with a cloud save to offer to the player.
    virtual Engine::Event<std::shared_ptr<SaveFile>>& OnCloudSaveConflict() = 0;
    /// The player chose the cloud save: the game reloads on it.
    virtual void ApplyCloudSave() = 0;
    /// The player kept the local save: it replaces the cloud save.
    virtual void DiscardCloudSave() = 0;
    /// The conflict screen is shown.
    virtual void DisplaySaveConflict() = 0;
    /// Judges a downloaded cloud save; debug offers it whatever the rules say.
    virtual void ValidateIncomingCloudSave(std::shared_ptr<SaveFile> gameSave, bool debug) = 0;
};
