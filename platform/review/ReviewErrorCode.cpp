/*
 * Converts review error codes to names and back through one table, so a name from a table row
 * parses to the code it came from.
 */
#include "platform/review/ReviewErrorCode.h"

#include <array>
#include <utility>

namespace Platform::Review {

namespace {
constexpr std::array<std::pair<ReviewErrorCode, std::string_view>, 4> kNames{{
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::PlayStoreNotFound, "PlayStoreNotFound"},
    {ReviewErrorCode::ErrorRequestingFlow, "ErrorRequestingFlow"},
    {ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
}};
}  // namespace

std::string_view NameOf(ReviewErrorCode code) {
    for (const auto& [value, name] : kNames)
        if (value == code)
            return name;
    // ParseReviewErrorCode does not accept this name, so it cannot be read back.
    return "Unknown";
}

// The match is exact, including case: "noerror" gives nothing.
std::optional<ReviewErrorCode> ParseReviewErrorCode(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (known == name)
            return value;
    return std::nullopt;
}

}  // namespace Platform::Review
