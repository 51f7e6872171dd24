#pragma once

#include <string>

namespace Quorvane::ATT {

/// The pre-prompt's text: the first part with the game name in its placeholder, then the other three
/// parts, each after a blank line.
class AppTrackingTransparencyPopupText {
public:
    /// A first part that is not a valid format text is used as it stands (with a warning).
    AppTrackingTransparencyPopupText(const std::string& gameName, const std::string& firstPart,
                                     const std::string& secondPart, const std::string& thirdPart,
                                     const std::string& fourthPart);

    const std::string& FullText() const { return fullText; }

private:
    std::string fullText;
};

}  // namespace Quorvane::ATT
