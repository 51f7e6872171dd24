#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quorvane::Persistence {

/// The key of the save file: 32 bytes (AES-256), a setting rather than a constant of the code.
///
/// The build supplies the default; the environment variable named by EnvironmentVariable replaces it
/// for one run. A save can only be read with the key that wrote it. The key is never logged and never
/// part of an error message.
class SaveKeySetting {
public:
    static constexpr std::size_t KeyLength = 32;
    static constexpr const char* EnvironmentVariable = "VELMORA_SAVE_KEY";

    /// The key the build was configured with.
    static std::string_view BuildDefault();
    /// The key in effect now: the environment variable when set and not empty, else the build default.
    /// Throws InvalidOperationException when that text is not exactly KeyLength bytes.
    static std::string Resolve();
};

}  // namespace Quorvane::Persistence
