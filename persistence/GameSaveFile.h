#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/json/Json.h"
#include "foundation/json/SemanticVersion.h"
#include "persistence/migrations/IMigrationInfo.h"
#include "persistence/records/GameSaveMetadata.h"
#include "persistence/records/StorageMetadata.h"

namespace Quorvane::Persistence {

/// How a JSON text is laid out.
enum class JsonFormatting {
    /// One line, no spaces: the form the save is stored in.
    None,
    /// Indented over several lines, for logs.
    Indented,
};

template <class T>
class Persistence;

template <class T = void>
class IGameSaveFile;

/// A save file of any model, as cloud synchronisation compares them.
template <>
class IGameSaveFile<void> {
public:
    virtual ~IGameSaveFile() = default;
    /// The cloud copy's stamp; null until the save was first synchronised.
    virtual GameSaveMetadata* Metadata() const = 0;
};

/// A save file whose model is a T.
template <class T>
class IGameSaveFile : public IGameSaveFile<void> {};

/// The loaded save: the model and the cloud stamp, written as the JSON members "model" and "metadata".
template <class T>
class GameSaveFile final : public IGameSaveFile<T> {
public:
    /// A new save: a fresh default model, no stamp.
    GameSaveFile() : model(std::make_unique<T>()) {}
    GameSaveFile(std::unique_ptr<T> model, std::unique_ptr<GameSaveMetadata> metadata)
        : model(std::move(model)), metadata(std::move(metadata)) {}
    GameSaveFile(GameSaveFile&&) = default;
    GameSaveFile& operator=(GameSaveFile&&) = default;

    /// The save model.
    T* Model() const { return model.get(); }
    GameSaveMetadata* Metadata() const override { return metadata.get(); }

    /// Stamps the file with the cloud object's metadata, creating the stamp on first use.
    void UpdateMetadata(const StorageMetadata* storageMetadata) {
        if (!metadata)
            metadata = std::make_unique<GameSaveMetadata>();
        metadata->Update(storageMetadata);
    }
    /// Replaces the model (with the one a migration returned).
    void SetMigratedModel(std::unique_ptr<T> migrated) { model = std::move(migrated); }
    /// Whether this file and the cloud's need reconciling: always when this file was never synchronised.
    bool ConflictsWithCloud(const IGameSaveFile<T>* cloud) const {
        if (!metadata)
            return true;
        return metadata->ConflictsWithCloud(cloud ? cloud->Metadata() : nullptr);
    }
    /// The file's JSON text.
    std::string ToJson(JsonFormatting formatting) const {
        const Json::Value json = Json::ToJson(*this);
        return formatting == JsonFormatting::Indented
                   ? json.dump(4, ' ', false, Json::Value::error_handler_t::replace)
                   : Json::Dump(json);
    }
    /// An independent deep copy, made through the file's JSON text.
    std::unique_ptr<GameSaveFile> Clone() const {
        return std::make_unique<GameSaveFile>(Json::Deserialize<GameSaveFile>(ToJson(JsonFormatting::None)));
    }

    VELMORA_JSON_RECORD(GameSaveFile, model, metadata)

private:
    template <class>
    friend class Persistence;

    /// Hands the model to a migration, which returns the model to store with SetMigratedModel.
    std::unique_ptr<T> TakeModel() { return std::move(model); }

    std::unique_ptr<T> model;
    std::unique_ptr<GameSaveMetadata> metadata;
};

/// What loading a save file found: the file (null when there was none), the version the save was written
/// with, and what its migrations reported.
template <class T>
class GameSaveLoadResult {
public:
    GameSaveLoadResult(std::shared_ptr<GameSaveFile<T>> saveFile, SemanticVersion version,
                       std::vector<std::shared_ptr<const IMigrationInfo>> migrationsInfo)
        : saveFile(std::move(saveFile)), version(version), migrationsInfo(std::move(migrationsInfo)) {}

    const std::shared_ptr<GameSaveFile<T>>& SaveFile() const { return saveFile; }
    const SemanticVersion& Version() const { return version; }
    const std::vector<std::shared_ptr<const IMigrationInfo>>& MigrationsInfo() const {
        return migrationsInfo;
    }

private:
    std::shared_ptr<GameSaveFile<T>> saveFile;
    SemanticVersion version;
    std::vector<std::shared_ptr<const IMigrationInfo>> migrationsInfo;
};

}  // namespace Quorvane::Persistence
