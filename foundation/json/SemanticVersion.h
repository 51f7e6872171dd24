#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// A three-part application or save version, "major.minor.patch", ordered part by part.
class SemanticVersion {
public:
    /// 0.0.0, also what an empty text or a JSON null reads as.
    static const SemanticVersion ZeroVersion;

    constexpr SemanticVersion() = default;
    constexpr SemanticVersion(int major, int minor, int patch) : major{major}, minor{minor}, patch{patch} {}
    /// Parses "major.minor.patch"; an empty text is 0.0.0 and parts after the third are ignored. Throws
    /// FormatException "Invalid version format. " + the text for fewer than three parts or a part that is
    /// not a 32-bit integer (white space around a part and a leading sign are accepted).
    explicit SemanticVersion(std::string_view version);

    constexpr int Major() const { return major; }
    constexpr int Minor() const { return minor; }
    constexpr int Patch() const { return patch; }

    /// The parts in decimal joined by ".".
    std::string ToString() const;
    /// Negative, zero or positive as this version is below, equal to or above `other`.
    constexpr int CompareTo(const SemanticVersion& other) const {
        if (major != other.major)
            return major < other.major ? -1 : 1;
        if (minor != other.minor)
            return minor < other.minor ? -1 : 1;
        if (patch != other.patch)
            return patch < other.patch ? -1 : 1;
        return 0;
    }
    constexpr bool Equals(const SemanticVersion& other) const { return CompareTo(other) == 0; }
    std::size_t GetHashCode() const;

    friend constexpr bool operator==(const SemanticVersion& a, const SemanticVersion& b) {
        return a.Equals(b);
    }
    friend constexpr std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b) {
        return a.CompareTo(b) <=> 0;
    }

private:
    int major = 0;
    int minor = 0;
    int patch = 0;
};

inline constexpr SemanticVersion SemanticVersion::ZeroVersion{0, 0, 0};

template <>
struct std::hash<SemanticVersion> {
    std::size_t operator()(const SemanticVersion& version) const noexcept { return version.GetHashCode(); }
};
