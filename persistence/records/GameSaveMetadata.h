#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "foundation/json/JsonRecord.h"
#include "persistence/records/StorageMetadata.h"

namespace Quorvane::Persistence {

/// The cloud copy's stamp on a save file: the stored object's name and its creation and update times,
/// each in the binary date-time form, and the object's generation. A save carries one only after it has
/// been synchronised.
class GameSaveMetadata {
public:
    std::string name;
    /// Binary date-time of the cloud object's creation (not milliseconds, whatever the name says).
    std::int64_t creationTimeMillis = 0;
    /// Binary date-time of the cloud object's last update.
    std::int64_t updatedtimeMillis = 0;
    /// The cloud object's generation when this device last wrote or read it; 0 in stamps of older
    /// versions, which kept none. Two writes may share a millisecond, never a generation.
    std::int64_t generation = 0;

    GameSaveMetadata() = default;
    /// A stamp taken from the cloud object's metadata.
    explicit GameSaveMetadata(const StorageMetadata* metadata);
    GameSaveMetadata(std::string name, std::int64_t creationTimeMillis, std::int64_t updatedtimeMillis);

    /// The cloud object's creation time (UTC).
    std::chrono::system_clock::time_point CreationTimeUtc() const;
    /// The cloud object's last update time (UTC).
    std::chrono::system_clock::time_point UpdatedTimeUtc() const;

    /// Takes the name, times and generation of the cloud object; a null metadata changes nothing.
    void Update(const StorageMetadata* metadata);
    /// Whether this stamp and the cloud's need reconciling: true exactly when the cloud has a stamp.
    bool ConflictsWithCloud(const GameSaveMetadata* cloud) const;

    VELMORA_JSON_RECORD(GameSaveMetadata, name, creationTimeMillis, updatedtimeMillis, generation)
};

}  // namespace Quorvane::Persistence
