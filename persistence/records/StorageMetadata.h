#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// The metadata the cloud storage service keeps for a stored object: its name, its creation and last
/// update times (UTC) and its generation, which every write of the object changes (0: not known).
struct StorageMetadata {
    std::string Name;
    std::chrono::system_clock::time_point CreationTimeMillis;
    std::chrono::system_clock::time_point UpdatedTimeMillis;
    std::int64_t Generation = 0;
};
