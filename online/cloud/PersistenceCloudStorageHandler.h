#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "online/cloud/CloudStorageHandler.h"
#include "persistence/records/GameSaveData.h"

/// The user's folder and object names, and the save model to and from an object.
class PersistenceCloudStorageHandler {
public:
    PersistenceCloudStorageHandler(const std::string& root, std::string userId,
                                   FirebaseCloudStorage& storage);

    const std::string& UserId() const { return userId; }
    const std::string& Directory() const { return directory; }
    const std::string& DefaultFileName() const { return defaultFileName; }
    const std::string& DefaultFilePath() const { return defaultFilePath; }

    /// Writes the save model's JSON text to the default object, or to `customFileName` in the folder.
    Engine::Task<Platform::Storage::ObjectMetadata> UploadSave(
        std::string modelJson, const std::map<std::string, std::string>& custom,
        const std::optional<std::string>& customFileName);
    Engine::Task<std::vector<std::uint8_t>> DownloadBytes() const;
    Engine::Task<Platform::Storage::ObjectMetadata> UploadBytes(const std::string& fileName,
                                                                std::vector<std::uint8_t> bytes);
    Engine::Task<Platform::Storage::ObjectMetadata> DownloadMetadata() const;
    /// The default object's JSON text.
    Engine::Task<std::string> DownloadText() const;
    /// The save model of a JSON text; throws FormatException for a text that is not one (unknown "$type"
    /// names included).
    static std::unique_ptr<GameSaveData> ReadSave(const std::string& text);

private:
    std::string userId;
    std::string directory;
    std::string defaultFileName;
    std::string defaultFilePath;
    FirebaseCloudStorage& storage;
};
