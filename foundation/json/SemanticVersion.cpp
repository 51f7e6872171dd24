/*
 * Parses, prints and hashes three-part versions. The text constructor splits at each dot, checks
 * the count, then reads the first three parts into a local array before setting the members.
 */
#include "foundation/json/SemanticVersion.h"

#include <vector>

#include "foundation/core/Exceptions.h"
#include "foundation/numbers/NumberFormatting.h"

SemanticVersion::SemanticVersion(std::string_view version) {
    std::string_view text = version.empty() ? std::string_view("0.0.0") : version;
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        // The text after the last dot is a part too, even when empty: "1.2." gives three parts,
        // the last one empty.
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    auto invalid = [&] {
        return Quorvane::FormatException("Invalid version format. " + std::string(version));
    };
    if (parts.size() < 3)
        throw invalid();
    const Quorvane::CultureInfo& culture = Quorvane::CultureInfo::CurrentCulture();
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!Quorvane::NumberFormatting::TryParseInt32(parts[static_cast<size_t>(i)], culture, values[i])) {
            throw invalid();
        }
    }
    major = values[0];
    minor = values[1];
    patch = values[2];
}

std::string SemanticVersion::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

// Equal versions hash alike because the same three parts feed the hash. The factor 31 makes
// position count: with an identity std::hash<int>, 1.2.0 gives 1023 and 2.1.0 gives 1953.
std::size_t SemanticVersion::GetHashCode() const {
    std::size_t hash = std::hash<int>{}(major);
    hash = hash * 31 + std::hash<int>{}(minor);
    hash = hash * 31 + std::hash<int>{}(patch);
    return hash;
}
