#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "foundation/json/Json.h"
#include "foundation/json/SemanticVersion.h"
#include "persistence/FlushedText.h"
#include "persistence/GameSaveFile.h"
#include "persistence/migrations/IGameSaveMigration.h"
#include "persistence/records/GameSaveData.h"

namespace Quorvane::Persistence {

/// The owner of the save file of a model T, and of the two preference entries kept beside it: the player
/// options ("Settings") and the last signed-in user ("UserId").
template <class T>
class IPersistence {
public:
    virtual ~IPersistence() = default;

    /// Raised by Flush with its forceUpload flag, on the main thread, once the save's write has started;
    /// not raised when no save is loaded.
    virtual Engine::Event<bool>& OnFlush() = 0;
    /// While OnFlush is raised for a flush entered on the main thread: the text that flush wrote, whose
    /// model is the live save's as it stands then (nothing ran in between), so a handler need not write
    /// the model again. Null at any other time.
    virtual std::shared_ptr<const FlushedText> FlushingText() const { return nullptr; }
    /// The loaded save; null before the first load, after Delete, and while Overwrite writes.
    virtual std::shared_ptr<::Quorvane::Persistence::GameSaveFile<T>> GameSaveFile() const = 0;
    /// The version the last load reported (the save's version before migration); logs an error when no
    /// save is loaded.
    virtual SemanticVersion LoadedVersion() const = 0;
    /// The migrations run on every load.
    virtual IGameSaveMigration<T>& GameSaveMigration() const = 0;
    /// The save's name inside the save folder.
    virtual const std::string& SaveFileName() const = 0;
    /// Forgets the loaded save and removes its file; faults when the file cannot be removed.
    virtual Engine::Task<> Delete() = 0;
    /// Stamps the loaded save with the application version and writes it, and saves the preferences.
    /// Faults when either failed; a failed write leaves the previous file as it was.
    virtual Engine::Task<> Flush(bool forceUpload) = 0;
    /// The user id stored by UpdateLastUsedUserId; empty when none is.
    virtual std::string GetLastKnownUserId() const = 0;
    /// Loads (and migrates up to targetVersion unless skipMigration) the save, or starts a new one when
    /// there is none. Faults, changing nothing, when a load is already running or a migration fails.
    virtual Engine::Task<> Load(SemanticVersion targetVersion, bool skipMigration) = 0;
    /// Reads and migrates the save named file without making it the loaded one. A broken file is kept
    /// aside and reads as no file.
    virtual Engine::Task<GameSaveLoadResult<T>> LoadSaveFile(std::string file, bool skipMigration,
                                                             SemanticVersion targetVersion) = 0;
    /// The player options stored by UpdateSettings, or new default options when none are. Options that
    /// cannot be read give the defaults too: the damaged text is kept aside and one warning is logged.
    template <class TSettings>
    TSettings LoadSettings() const {
        const std::optional<std::string> text = SettingsText();
        if (!text)
            return TSettings{};
        try {
            const Json::Value json = Json::Parse(*text);
            if (json.is_null())
                return TSettings{};
            return Json::FromJson<TSettings>(json);
        } catch (const std::exception& e) {
            KeepUnreadableSettingsAside(*text, e.what());
            return TSettings{};
        }
    }
    /// Writes gameSaveFile in place of the save and makes it the loaded one. A null file is logged and
    /// changes nothing; a failed write faults the task and leaves no save loaded.
    virtual Engine::Task<> Overwrite(
        std::shared_ptr<::Quorvane::Persistence::GameSaveFile<T>> gameSaveFile) = 0;
    /// Stores the signed-in user's id; the next flush saves it.
    virtual void UpdateLastUsedUserId(const std::string& userId) = 0;
    /// Stores the player options; the next flush saves them.
    template <class TSettings>
    void UpdateSettings(const TSettings& settings) {
        SetSettingsText(Json::Serialize(settings));
    }
    /// The layout of the save's JSON text.
    virtual ::Quorvane::Persistence::JsonFormatting JsonFormatting() const = 0;

protected:
    /// The JSON text stored under "Settings", or none.
    virtual std::optional<std::string> SettingsText() const = 0;
    /// Stores the JSON text under "Settings".
    virtual void SetSettingsText(const std::string& json) = 0;
    /// Moves stored options that cannot be read out of "Settings" to where they are not lost, and logs
    /// the warning that the defaults are used.
    virtual void KeepUnreadableSettingsAside(const std::string& text, const std::string& reason) const = 0;
};

}  // namespace Quorvane::Persistence

/// The game's persistence, of the save model GameSaveData.
using IPersistence = Quorvane::Persistence::IPersistence<GameSaveData>;
