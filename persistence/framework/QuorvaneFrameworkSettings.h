#pragma once

#include <string>
#include <string_view>

#include "foundation/json/Json.h"
#include "persistence/cryptography/CryptographerSettings.h"

namespace Quorvane::Framework {

/// The framework's settings asset: where the encrypted settings texts live and how they are encrypted.
class QuorvaneFrameworkSettings {
public:
    /// The resource path of the asset.
    static constexpr const char* ResourcePath = "Settings/QuorvaneFrameworkSettings";

    QuorvaneFrameworkSettings() = default;
    QuorvaneFrameworkSettings(bool minifyJsons, bool encryptSettings, std::string remoteSettingsPath,
                              Cryptography::CryptographerSettings cryptographerSettings)
        : minifyJsons(minifyJsons),
          encryptSettings(encryptSettings),
          remoteSettingsPath(std::move(remoteSettingsPath)),
          cryptographerSettings(std::move(cryptographerSettings)) {}

    /// TryLoadFromResources.
    static bool TryLoad(QuorvaneFrameworkSettings& settings);
    /// Reads the asset at ResourcePath into `settings`; false, leaving `settings` alone, when there is
    /// none. An asset that does not read is a FormatException.
    static bool TryLoadFromResources(QuorvaneFrameworkSettings& settings);

    /// Whether `path` lies in the folder of the settings texts (contains `remoteSettingsPath`).
    bool IsPathFromRemoteSettings(std::string_view path) const;

    /// Whether settings texts are written minified; nothing reads it at run time.
    bool MinifyJsons() const { return minifyJsons; }
    /// Whether the settings texts are stored encrypted.
    bool EncryptSettings() const { return encryptSettings; }
    /// The resource folder of the settings texts.
    const std::string& RemoteSettingsPath() const { return remoteSettingsPath; }
    /// The cipher of the settings texts.
    const Cryptography::CryptographerSettings& CryptographerSettings() const { return cryptographerSettings; }

    VELMORA_JSON_RECORD_FIELDS(QuorvaneFrameworkSettings, VELMORA_JSON_FIELD_DEFAULT(minifyJsons, true),
                               VELMORA_JSON_FIELD_DEFAULT(encryptSettings, true),
                               VELMORA_JSON_FIELD_DEFAULT(remoteSettingsPath, "Settings/Remote/"),
                               VELMORA_JSON_FIELD(cryptographerSettings))
    bool operator==(const QuorvaneFrameworkSettings&) const = default;

private:
    bool minifyJsons = true;
    bool encryptSettings = true;
    std::string remoteSettingsPath = "Settings/Remote/";
    Cryptography::CryptographerSettings cryptographerSettings;
};

}  // namespace Quorvane::Framework
