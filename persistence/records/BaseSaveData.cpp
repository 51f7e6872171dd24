/*
 * Gives a new save its id and creation time and tracks the versions that write it. The default
 * constructor takes the id from NewGuid, which draws on the shared seeded generator once SeedIds
 * has run and on the system's random source before that. SeedIds must therefore run before the
 * first save whose id has to repeat.
 */
#include "persistence/records/BaseSaveData.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <optional>
#include <random>

#include "engine/core/WallClock.h"
#include "foundation/json/SerializableDateTime.h"

namespace Quorvane::Persistence {
namespace {

// Saves may be made on worker threads, hence the lock.
std::mutex seededIdsMutex;
std::optional<std::mt19937_64> seededIds;

/// A random (version 4) GUID as 32 lower-case hexadecimal digits.
std::string NewGuid() {
    std::array<unsigned char, 16> bytes{};
    bool seeded = false;
    {
        std::lock_guard lock(seededIdsMutex);
        if (seededIds) {
            for (auto& byte : bytes)
                byte = static_cast<unsigned char>((*seededIds)() & 0xFF);
            seeded = true;
        }
    }
    // RAND_bytes returns 1 on success; any other result falls back to std::random_device.
    if (!seeded && RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    // The high half of byte 6 becomes the version, 4: 0xAB turns into 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 become binary 10, the variant: 0xFF turns into 0xBF.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (unsigned char byte : bytes) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}

}  // namespace

BaseSaveData::BaseSaveData()
    : Id(NewGuid()), CreatedAt(Serialization::SerializableDateTime::ToBinary(Engine::WallClock::Now())) {}

BaseSaveData::~BaseSaveData() = default;

void BaseSaveData::SeedIds(std::uint64_t seed) {
    std::lock_guard lock(seededIdsMutex);
    seededIds.emplace(seed);
}

void BaseSaveData::UpdateVersion(const SemanticVersion& newVersion) {
    version = newVersion;
    // Writing with 1.0, 1.1 and then 1.0 again leaves two entries, though the current version goes
    // back to 1.0.
    if (std::find(versionHistory.begin(), versionHistory.end(), newVersion) == versionHistory.end())
        versionHistory.push_back(newVersion);
}

// Keeps the version as read, since a later UpdateVersion overwrites the current one.
void BaseSaveData::OnDeserialized() {
    loadedVersion = version;
}

}  // namespace Quorvane::Persistence
