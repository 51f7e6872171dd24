// The save file as a start-up loads it: read, decrypted when it is not plain JSON, parsed into the save
// records, checked and migrated; a damaged one is kept aside and a new save starts.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/app/Application.h"
#include "engine/resources/PlayerPrefs.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/VelmoraSaveMigration.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool setUp = [] {
        Engine::Application::SetVersion("0.20.0");
        Engine::PlayerPrefs::SetFilePath(Fuzz::Folder() / "prefs.json");
        return true;
    }();
    (void)setUp;
    Fuzz::ClearFolder();
    Quorvane::Persistence::PersistenceFileManager::Initialize(Fuzz::Folder());
    Fuzz::Plant("GameSaves/ActiveSave.json", data, size);
    ::Persistence persistence(
        std::make_unique<VelmoraSaveMigration>(), std::make_unique<Fuzz::InlineMainThread>(),
        std::make_unique<Quorvane::Persistence::StringCryptographer>(), "ActiveSave.json");
    auto loading = persistence.Load(SemanticVersion{0, 20, 0}, false);
    // Whatever the file held, the load ends with a save to play on.
    if (loading.IsCompletedSuccessfully() && !persistence.GameSaveFile())
        __builtin_trap();
    return 0;
}
