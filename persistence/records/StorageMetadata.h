#pragma once

#include <chrono>
#include <string>

/// The metadata the cloud storage service keeps for a stored object: its name and its creation and last
/// update times (UTC).
struct StorageMetadata {
    std::string Name;
    std::chrono::system_clock::time_point CreationTimeMillis;
    std::chrono::system_clock::time_point UpdatedTimeMillis;
};
