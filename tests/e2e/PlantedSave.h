#pragma once

// A player's save put in a data folder before a run, to see what the run did with it.

#include <filesystem>
#include <string>

namespace E2e {

/// A whole save of this version holding a known id and 4242 gems.
class PlantedSave {
public:
    static constexpr const char* Id = "0123456789abcdef0123456789abcdef";
    static constexpr int Gems = 4242;

    /// The save's JSON text; `version` replaces the version that wrote it and `extraMember` (a
    /// `"name":value` text) is added to the model when not empty.
    static std::string Json(const std::string& version = "0.1.0", const std::string& extraMember = "");
    /// The save file of a data folder.
    static std::filesystem::path File(const std::filesystem::path& dataDir);
    /// Writes the text, encrypted as the game writes it, as the data folder's save; returns the file's
    /// bytes.
    static std::string Plant(const std::filesystem::path& dataDir, const std::string& json = Json());
    /// Whether a save file's text (encrypted or plain JSON) decodes to a save holding the id and the gems;
    /// `why` tells what was found otherwise.
    static bool HoldsThePlayer(const std::string& fileText, std::string& why);
};

}  // namespace E2e
