/*
 * Vets bundle names and builds or splits the addresses made from them. Refusal holds the rules and
 * words the reason; IsSafeName asks it for a yes or no. The other helpers work on plain text
 * without checking it, so a name from outside has to pass Refusal before it is joined.
 */
#include "foundation/asset_bundles/AssetBundlePaths.h"

namespace Quorvane::AssetBundles {

std::optional<std::string> AssetBundlePaths::Refusal(std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.empty())
        return "An asset bundle name must not be empty";
    if (name.front() == '/')
        return "The asset bundle name " + quoted + " is an absolute path";
    for (char c : name) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // count as control characters.
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "The asset bundle name " + quoted + " holds a backslash or a control character";
    }
    // Catches drive prefixes such as "C:/x".
    if (name.size() >= 2 && name[1] == ':')
        return "The asset bundle name " + quoted + " is an absolute path";
    size_t start = 0;
    // The bound includes the size so that a trailing slash is caught: for "a/" start reaches 2,
    // the size, and the part there is empty.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return "The asset bundle name " + quoted + " leaves its folder or has an empty part";
        start = end + 1;
    }
    return std::nullopt;
}

bool AssetBundlePaths::IsSafeName(std::string_view name) {
    return !Refusal(name).has_value();
}

std::string AssetBundlePaths::Join(std::string_view directory, std::string_view name) {
    std::string joined(directory);
    if (!joined.empty() && joined.back() != '/')
        joined += '/';
    joined += name;
    return joined;
}

std::string AssetBundlePaths::FileName(std::string_view url) {
    const size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::optional<std::filesystem::path> AssetBundlePaths::LocalPath(std::string_view url) {
    if (!url.starts_with(FileScheme))
        return std::nullopt;
    return std::filesystem::path(std::string(url.substr(FileScheme.size())));
}

}  // namespace Quorvane::AssetBundles
