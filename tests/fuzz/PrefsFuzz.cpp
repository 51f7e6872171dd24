// prefs.json as the game reads it at start, and the player options stored in it under "Settings".

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/app/Application.h"
#include "engine/resources/PlayerPrefs.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/VelmoraSaveMigration.h"
#include "persistence/records/GameSettingsData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::ClearFolder();
    Quorvane::Persistence::PersistenceFileManager::Initialize(Fuzz::Folder());
#ifdef VELMORA_FUZZ_OPTIONS
    // The options text alone, as prefs.json would hold it under "Settings".
    Engine::PlayerPrefs::SetFilePath(Fuzz::Folder() / "prefs.json");
    Engine::PlayerPrefs::SetString("Settings", Fuzz::Text(data, size));
#else
    Fuzz::Plant("prefs.json", data, size);
    Engine::PlayerPrefs::SetFilePath(Fuzz::Folder() / "prefs.json");
    (void)Engine::PlayerPrefs::GetString("UserId");
    (void)Engine::PlayerPrefs::GetInt("IsLocalRemoteSettings");
#endif
    ::Persistence persistence(
        std::make_unique<VelmoraSaveMigration>(), std::make_unique<Fuzz::InlineMainThread>(),
        std::make_unique<Quorvane::Persistence::StringCryptographer>(), "ActiveSave.json");
    (void)persistence.LoadSettings<GameSettingsData>();
    (void)persistence.LoadSettings<GameSettingsData>();
    Engine::PlayerPrefs::Save();
    return 0;
}
