/*
 * Turns a cloud object's metadata into the stamp a save carries. Update stores the times in binary
 * form and the two time getters convert them back, so code that sets the integers directly must
 * supply the same form.
 */
#include "persistence/records/GameSaveMetadata.h"

#include <utility>

#include "foundation/json/SerializableDateTime.h"

namespace Quorvane::Persistence {

using Serialization::SerializableDateTime;

// With null metadata the stamp keeps its defaults: an empty name and zeros.
GameSaveMetadata::GameSaveMetadata(const StorageMetadata* metadata) {
    Update(metadata);
}

// Leaves generation at 0, as it takes no value for it.
GameSaveMetadata::GameSaveMetadata(std::string name, std::int64_t creationTimeMillis,
                                   std::int64_t updatedtimeMillis)
    : name(std::move(name)), creationTimeMillis(creationTimeMillis), updatedtimeMillis(updatedtimeMillis) {}

std::chrono::system_clock::time_point GameSaveMetadata::CreationTimeUtc() const {
    return SerializableDateTime::FromBinary(creationTimeMillis);
}

std::chrono::system_clock::time_point GameSaveMetadata::UpdatedTimeUtc() const {
    return SerializableDateTime::FromBinary(updatedtimeMillis);
}

void GameSaveMetadata::Update(const StorageMetadata* metadata) {
    if (metadata == nullptr)
        return;
    name = metadata->Name;
    creationTimeMillis = SerializableDateTime::ToBinary(metadata->CreationTimeMillis);
    updatedtimeMillis = SerializableDateTime::ToBinary(metadata->UpdatedTimeMillis);
    generation = metadata->Generation;
}

// Compares no fields, so a cloud stamp equal to this one still gives true.
bool GameSaveMetadata::ConflictsWithCloud(const GameSaveMetadata* cloud) const {
    return cloud != nullptr;
}

}  // namespace Quorvane::Persistence
