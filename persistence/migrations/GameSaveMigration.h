/*
 * Carries a loaded save through the migrations it still needs and hands back the model, its
 * original version and the reports. Migrations are picked by target version, sorted, then filtered
 * by the save's own version; those that run change the same model in turn while reading the same
 * original JSON text. A save below the supported minimum, or one a migration gives up on, is
 * replaced by a fresh model, while other exceptions reach the caller.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/ColorPresets.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/json/SemanticVersion.h"
#include "persistence/migrations/IGameSaveMigration.h"
#include "persistence/migrations/IMigration.h"
#include "persistence/migrations/MigrationAbortAndWipeSaveException.h"

namespace Quorvane::Persistence {

/// Runs a list of migrations over a loaded save.
template <class T>
class GameSaveMigration : public IGameSaveMigration<T> {
public:
    /// A save older than minSupportedVersion is abandoned rather than migrated.
    GameSaveMigration(std::vector<std::shared_ptr<IMigration<T>>> migrations,
                      SemanticVersion minSupportedVersion)
        : minSupportedVersion(minSupportedVersion), migrations(std::move(migrations)) {}

    bool IsMigrationInProgress() const override { return isMigrationInProgress; }

    MigrationResult<T> Migrate(const std::string& saveJson, std::unique_ptr<T> gameSave,
                               const SemanticVersion& targetVersion) override {
        if (!gameSave)
            throw ArgumentNullException("gameSave");
        // Clears the flag on every way out, including exceptions, which would otherwise leave the
        // migration reported as still running.
        struct InProgressReset {
            std::atomic<bool>& flag;
            ~InProgressReset() { flag = false; }
        } reset{isMigrationInProgress};

        // Copied up front: the model's version is overwritten below, and the result must still
        // carry the old one.
        const SemanticVersion loaded = gameSave->Version();
        try {
            if (loaded < minSupportedVersion) {
                throw MigrationAbortAndWipeSaveException(
                    loaded, minSupportedVersion,
                    "Support for versions prior to " + minSupportedVersion.ToString() + " was deprecated");
            }
            isMigrationInProgress = true;

            std::vector<std::shared_ptr<IMigration<T>>> due;
            std::copy_if(migrations.begin(), migrations.end(), std::back_inserter(due),
                         [&](const auto& migration) { return migration->Version() <= targetVersion; });
            // Stable, so migrations with equal versions keep their list order.
            std::stable_sort(due.begin(), due.end(),
                             [](const auto& a, const auto& b) { return a->Version() < b->Version(); });

            std::vector<std::shared_ptr<const IMigrationInfo>> infos;
            // For a 0.17.0 save and a 0.20.0 target, a 0.16.0 migration is skipped and a 0.20.0
            // one runs.
            for (const auto& migration : due) {
                // Every comparison is against the version the save was written with.
                if (!(gameSave->Version() < migration->Version()))
                    continue;
                infos.push_back(migration->Migrate(saveJson, *gameSave));
                Engine::Debug::Log(StringExtensions::ToColor(
                    "Migrated from " + loaded.ToString() + " to " + migration->Version().ToString(),
                    ColorPresets::Periwinkle));
            }
            // Must follow the loop, which compares against the save's version: stamping earlier
            // would make pending migrations look already done.
            gameSave->UpdateVersion(SemanticVersion(Engine::Application::version()));
            return MigrationResult<T>(std::move(gameSave), loaded, std::move(infos));
        } catch (const MigrationAbortAndWipeSaveException& e) {
            Engine::Debug::Log(StringExtensions::ToColor(e.what(), ColorPresets::SaddleBrown));
            // The abandoned model may be half changed, so it is dropped along with the reports
            // gathered so far.
            return MigrationResult<T>(std::make_unique<T>(), SemanticVersion::ZeroVersion, {});
        }
    }

private:
    std::atomic<bool> isMigrationInProgress = false;
    SemanticVersion minSupportedVersion;
    std::vector<std::shared_ptr<IMigration<T>>> migrations;
};

}  // namespace Quorvane::Persistence
