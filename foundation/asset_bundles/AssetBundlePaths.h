#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::AssetBundles {

/// Bundle names and the addresses built from them. Names come from outside (a downloaded manifest,
/// a caller), so only names that stay inside the host folder are accepted.
class AssetBundlePaths {
public:
    static constexpr std::string_view FileScheme = "file://";

    /// True for a relative name of "/"-separated parts, none empty, "." or "..", without "\\" or
    /// control characters, that is not absolute ("season/winter" yes; "/etc", "../x", "a//b" no).
    static bool IsSafeName(std::string_view name);
    /// Why the name is refused, or nothing when it is safe.
    static std::optional<std::string> Refusal(std::string_view name);

    /// The directory joined with the name by one "/".
    static std::string Join(std::string_view directory, std::string_view name);
    /// The last "/"-separated part of the address ("…/season/winter" → "winter").
    static std::string FileName(std::string_view url);
    /// The local path of a "file://" address, or nothing for another address.
    static std::optional<std::filesystem::path> LocalPath(std::string_view url);
};

}  // namespace Quorvane::AssetBundles
