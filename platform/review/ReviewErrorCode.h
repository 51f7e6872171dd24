#pragma once

#include <optional>
#include <string_view>

namespace Platform::Review {

/// The in-app review service's answer to a request or a launch.
enum class ReviewErrorCode {
    NoError = 0,
    PlayStoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3
};

/// The code's name, as logged and scripted ("NoError" …).
std::string_view NameOf(ReviewErrorCode code);
/// The code of a name; none for an unknown one.
std::optional<ReviewErrorCode> ParseReviewErrorCode(std::string_view name);

}  // namespace Platform::Review
