#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/testing/TestSupport.h"
#include "persistence/crypto/AesCbcCipher.h"
#include "persistence/crypto/SaveKeySetting.h"

/// The game's save in a data folder, as its JSON: read back after a run, or planted before one,
/// encrypted as the game writes it.
class SaveFile {
public:
    static std::filesystem::path Path(const std::filesystem::path& dataDir) {
        return dataDir / "GameSaves" / "ActiveSave.json";
    }
    /// The save's JSON; std::runtime_error when there is none.
    static nlohmann::json Read(const std::filesystem::path& dataDir) {
        const auto path = Path(dataDir);
        if (!std::filesystem::exists(path))
            throw std::runtime_error("no save at " + path.string());
        std::string text = Testing::ReadFile(path);
        if (!text.empty() && text.front() != '{')
            text = Cipher().Decrypt(text);
        return nlohmann::json::parse(text);
    }
    static void Plant(const std::filesystem::path& dataDir, const nlohmann::json& save) {
        Testing::WriteFile(Path(dataDir), Cipher().Encrypt(save.dump()));
    }

private:
    static Quorvane::Persistence::AesCbcCipher Cipher() {
        return Quorvane::Persistence::AesCbcCipher(Quorvane::Persistence::SaveKeySetting::Resolve());
    }
};
