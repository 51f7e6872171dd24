/*
 * Reads the build's identity from bundled JSON text resources and builds the store link. The
 * version record has a strict reader, which throws on damaged content, and a lenient one that
 * wraps it and turns that exception into a warning. The manifest reader logs its own errors and
 * does not throw on bad JSON.
 */
#include "common/version/VersionInfo.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "foundation/extensions/UrlEscaping.h"

namespace {

constexpr const char* VersionInfoPath = "GameData/VersionInfo";

}  // namespace

VersionInfo VersionInfo::RequireVersionInfo() {
    VersionInfo info;
    // Loaded outside the try block, so only faults in the record's text are turned into a
    // FormatException.
    auto text = Engine::Resources::LoadText(VersionInfoPath);
    if (!text)
        return info;
    try {
        auto json = nlohmann::json::parse(*text);
        if (!json.is_object())
            throw std::runtime_error("it is not a JSON object");
        // A record without the key is accepted and leaves the build number empty; only a value of
        // another type counts as damage.
        if (auto it = json.find("buildNumber"); it != json.end()) {
            if (!it->is_string())
                throw std::runtime_error("\"buildNumber\" is not a string");
            info.buildNumber = it->get<std::string>();
        }
    } catch (const std::exception& e) {
        throw Engine::FormatException(std::string("The version record ") + VersionInfoPath +
                                      " could not be read: " + e.what());
    }
    return info;
}

VersionInfo VersionInfo::LoadVersionInfo() {
    try {
        return RequireVersionInfo();
    } catch (const Engine::FormatException& e) {
        Engine::Debug::LogWarning(e.what());
        return {};
    }
}

std::string StoreUrlUtils::StorePageAddress() {
    const char* overridden = std::getenv("VELMORA_STORE_PAGE");
    // A variable that is set but empty counts as not set.
    return overridden && *overridden ? overridden : "https://play.google.com/store/apps/details";
}

std::string StoreUrlUtils::GetStoreUrl() {
    // The query is appended as it is, so an overriding address must not carry a "?" of its own.
    return StorePageAddress() + "?id=" + Quorvane::Utils::EscapeUrl(Engine::Application::identifier());
}

std::optional<std::string> CloudBuildMetadataInfo::GetMetadata() {
    try {
        auto text = Engine::Resources::LoadText("GameData/BuildManifest");
        if (!text)
            return std::nullopt;
        // The ordered variant keeps the keys in the order of the file; plain json would sort them.
        auto json = nlohmann::ordered_json::parse(*text);
        std::string out;
        for (auto& [key, value] : json.items()) {
            if (!out.empty())
                out += "\n";
            // Strings are written without their quotes, other values as JSON:
            // {"branch":"main","build":42} gives "branch: main" and "build: 42" on two lines.
            out += key + ": " + (value.is_string() ? value.get<std::string>() : value.dump());
        }
        return out;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        return std::string();
    }
}
