#pragma once

#include <filesystem>
#include <string>

namespace Platform::Device {

/// The device's unique identifier: 32 hexadecimal digits made once and kept in "device-id" in the data
/// folder, so every run on this machine reports the same device.
class DeviceId {
public:
    /// The identifier kept in `dataFolder`; a missing or damaged file is replaced by a new identifier.
    static std::string LoadOrCreate(const std::filesystem::path& dataFolder);
};

}  // namespace Platform::Device
