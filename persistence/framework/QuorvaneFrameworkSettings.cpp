/*
 * Reads the framework settings from the resource asset and tests whether a path belongs to the
 * settings folder.
 */
#include "persistence/framework/QuorvaneFrameworkSettings.h"

#include "engine/resources/Resources.h"

namespace Quorvane::Framework {

bool QuorvaneFrameworkSettings::TryLoad(QuorvaneFrameworkSettings& settings) {
    return TryLoadFromResources(settings);
}

bool QuorvaneFrameworkSettings::TryLoadFromResources(QuorvaneFrameworkSettings& settings) {
    std::optional<std::string> text = Engine::Resources::LoadText(ResourcePath);
    if (!text)
        return false;
    settings = Quorvane::Json::Deserialize<QuorvaneFrameworkSettings>(*text);
    return true;
}

bool QuorvaneFrameworkSettings::IsPathFromRemoteSettings(std::string_view path) const {
    // A match counts anywhere in the path, so with the default folder both "Settings/Remote/a" and
    // "Assets/Settings/Remote/a" pass.
    return path.find(remoteSettingsPath) != std::string_view::npos;
}

}  // namespace Quorvane::Framework
