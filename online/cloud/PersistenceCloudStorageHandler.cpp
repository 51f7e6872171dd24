/*
 * Maps one user's saves to object paths and passes the transfers on to CloudStorageHandler, which
 * adds the extension. The paths are fixed at construction and reused by each call. Reading a save
 * takes two steps: DownloadText fetches the text, then ReadSave turns it into a model.
 */
#include "online/cloud/PersistenceCloudStorageHandler.h"

#include "engine/core/JsonDepthLimit.h"
#include "foundation/json/Json.h"

// Root and id are joined without a separator, so root must bring its own: "saves/" and "u1" give
// the folder "saves/u1" and the default path "saves/u1/CloudSave_u1". Each member is built from
// the ones before it, so their declaration order in the class matters.
PersistenceCloudStorageHandler::PersistenceCloudStorageHandler(const std::string& root, std::string id,
                                                               FirebaseCloudStorage& bucket)
    : userId(std::move(id)),
      directory(root + userId),
      defaultFileName("CloudSave_" + userId),
      defaultFilePath(directory + "/" + defaultFileName),
      storage(bucket) {}

Engine::Task<Platform::Storage::ObjectMetadata> PersistenceCloudStorageHandler::UploadSave(
    std::string modelJson, const std::map<std::string, std::string>& custom,
    const std::optional<std::string>& customFileName) {
    // Only an absent name selects the default object; a given name is used as it is, inside the
    // user's folder.
    const std::string path = customFileName ? directory + "/" + *customFileName : defaultFilePath;
    return CloudStorageHandler::UploadJson(storage, path, std::move(modelJson), custom);
}

Engine::Task<std::vector<std::uint8_t>> PersistenceCloudStorageHandler::DownloadBytes() const {
    return CloudStorageHandler::DownloadBytes(storage, defaultFilePath);
}

Engine::Task<Platform::Storage::ObjectMetadata> PersistenceCloudStorageHandler::UploadBytes(
    const std::string& fileName, std::vector<std::uint8_t> bytes) {
    return CloudStorageHandler::UploadBytes(storage, directory + "/" + fileName, std::move(bytes));
}

Engine::Task<Platform::Storage::ObjectMetadata> PersistenceCloudStorageHandler::DownloadMetadata() const {
    return CloudStorageHandler::DownloadJsonMetadata(storage, defaultFilePath);
}

Engine::Task<std::string> PersistenceCloudStorageHandler::DownloadText() const {
    return CloudStorageHandler::DownloadFile(storage, defaultFilePath);
}

std::unique_ptr<GameSaveData> PersistenceCloudStorageHandler::ReadSave(const std::string& text) {
    // The nesting depth is checked on the raw text, before the parser has to descend into it.
    Engine::JsonDepthLimit::Check(text, "The cloud save");
    auto model = std::make_unique<GameSaveData>(Quorvane::Json::Deserialize<GameSaveData>(text));
    return model;
}
