#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// The most bytes a save file or the preferences file may hold. A larger one is refused before it is
/// read (and left where it is for whoever looks into it): reading it whole would take seconds and
/// gigabytes of memory before it could be told damaged, and no player's file comes near it.
inline constexpr std::uintmax_t MaxStoredFileBytes = 64ull * 1024 * 1024;

/// The reason a file of `size` bytes is refused, naming it.
inline std::string StoredFileTooLarge(const std::string& file, std::uintmax_t size) {
    return "'" + file + "' holds " + std::to_string(size) +
           " bytes, more than the 64 MiB such a file may hold";
}

}  // namespace Engine
