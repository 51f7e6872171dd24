/*
 * Gives tests an in-memory persistence: most of its state sits in public fields that a test sets,
 * and the code under test reads them back through the interface. Load, Delete and Overwrite
 * complete without touching the save, and Flush only raises the flush event. Migration refuses
 * until a test allows it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Exceptions.h"
#include "persistence/IPersistence.h"

namespace Testing {

class FakeMigration final : public Quorvane::Persistence::IGameSaveMigration<GameSaveData> {
public:
    bool IsMigrationInProgress() const override { return inProgress; }
    Quorvane::Persistence::MigrationResult<GameSaveData> Migrate(const std::string&,
                                                                 std::unique_ptr<GameSaveData> gameSave,
                                                                 const SemanticVersion& version) override {
        // Refusing is the default, so a test that reaches migration without asking for it gets an
        // exception and not a silently accepted save.
        if (!passThrough)
            throw Engine::NotSupportedException();
        // The version passed in is reported back as the one reached, with the save itself
        // untouched.
        return {std::move(gameSave), version, {}};
    }
    bool inProgress = false;
    /// Hands the save back unchanged instead of refusing.
    bool passThrough = false;
};

/// The persistence as the facade reads it: a loaded save, the migration flag and the stored user id.
class FakePersistence final : public IPersistence {
public:
    Engine::Event<bool>& OnFlush() override { return flush; }
    std::shared_ptr<const Quorvane::Persistence::FlushedText> FlushingText() const override {
        return flushingText;
    }
    std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> GameSaveFile() const override {
        return file;
    }
    SemanticVersion LoadedVersion() const override { return {}; }
    Quorvane::Persistence::IGameSaveMigration<GameSaveData>& GameSaveMigration() const override {
        return migration;
    }
    const std::string& SaveFileName() const override { return name; }
    Engine::Task<> Delete() override { co_return; }
    Engine::Task<> Flush(bool forceUpload) override {
        // The event is raised before the task completes. flushingText is not filled here: a
        // listener that calls FlushingText gets null unless the test set it.
        flush.Invoke(forceUpload);
        co_return;
    }
    std::string GetLastKnownUserId() const override { return userId; }
    Engine::Task<> Load(SemanticVersion, bool) override { co_return; }
    Engine::Task<Quorvane::Persistence::GameSaveLoadResult<GameSaveData>> LoadSaveFile(
        std::string, bool, SemanticVersion) override {
        // This is no coroutine, so the exception leaves the call itself and is not stored in a
        // task.
        throw Engine::NotSupportedException();
    }
    Engine::Task<> Overwrite(std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>>) override {
        co_return;
    }
    void UpdateLastUsedUserId(const std::string& id) override { userId = id; }
    Quorvane::Persistence::JsonFormatting JsonFormatting() const override { return {}; }

    std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> file =
        std::make_shared<Quorvane::Persistence::GameSaveFile<GameSaveData>>();
    // Mutable because GameSaveMigration is const but must hand out a reference that can be
    // changed.
    mutable FakeMigration migration;
    /// What FlushingText answers: the text of a flush whose OnFlush is being raised.
    std::shared_ptr<const Quorvane::Persistence::FlushedText> flushingText;
    std::string userId = "user-1";

protected:
    std::optional<std::string> SettingsText() const override { return std::nullopt; }
    void SetSettingsText(const std::string&) override {}
    void KeepUnreadableSettingsAside(const std::string&, const std::string&) const override {}

private:
    Engine::Event<bool> flush;
    std::string name = "ActiveSave";
};

}  // namespace Testing
