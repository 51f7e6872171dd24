#pragma once

#include <optional>
#include <string>

/// The build's version record, read from the text resource "GameData/VersionInfo".
struct VersionInfo {
    std::string buildNumber;
    /// The parsed record, or one with an empty build number when the resource is missing; a damaged
    /// record throws a FormatException that names it (the start-up stops on it).
    static VersionInfo RequireVersionInfo();
    /// As RequireVersionInfo, but a damaged record gives an empty build number and a warning naming it.
    static VersionInfo LoadVersionInfo();
};

/// The store's details page of this application.
struct StoreUrlUtils {
    /// The store page address; a setting, overridable with VELMORA_STORE_PAGE.
    static std::string StorePageAddress();
    static std::string GetStoreUrl();
    static std::string GetStoreRateUrl() { return GetStoreUrl(); }
};

/// The build manifest as "key: value" lines.
struct CloudBuildMetadataInfo {
    /// Empty (no text at all) without the manifest resource; "" after an error.
    static std::optional<std::string> GetMetadata();
};
