#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The key-value preferences store, kept as a JSON file in the data folder and written atomically.
/// Main thread only.
///
/// The file is read at the first use. A damaged file (not a JSON object, or nested deeper than
/// JsonDepthLimit) is kept aside as "<file>.corrupt-<UTC time>" and the store starts empty; a file that
/// exists but cannot be read is left alone, the store starts empty and Save writes nothing in that run.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, const std::string& value);
    /// The stored value's JSON text, whatever its kind: the bytes the file held for it while it has not
    /// been set since, else its compact JSON; none without the key.
    static std::optional<std::string> GetJsonText(const std::string& key);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the store to its file when it changed since it was read or last written; failures are
    /// logged, the previous file is kept and the next save tries again. Does nothing while the file could
    /// not be read.
    static void Save();

    /// The file the store is kept in; changing it drops what is in memory and reads the new file.
    static void SetFilePath(std::filesystem::path path);
    static const std::filesystem::path& FilePath();
};

}  // namespace Engine
