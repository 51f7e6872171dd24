/*
 * Joins the four parts of the tracking popup into one string when the object is constructed, so
 * later reads only return the finished text.
 */
#include "monetization/consent/AppTrackingTransparencyPopupText.h"

#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "foundation/data/CompositeFormatter.h"

namespace Quorvane::ATT {

namespace {

std::string FirstPart(const std::string& format, const std::string& gameName) {
    try {
        // The name is the only argument, so {0} is the placeholder it fills: "Welcome to {0}" with
        // "Farm" gives "Welcome to Farm".
        return CompositeFormatter::Format(format, std::vector<std::string>{gameName});
    } catch (const std::exception& e) {
        // A broken translation must not stop the start: the text is shown without the name.
        Engine::Debug::LogWarning("[ATT] The first part of the tracking popup text is not a format text: " +
                                  std::string(e.what()));
        return format;
    }
}

}  // namespace

// Only the first part is formatted, so braces in the other three stay as written. An empty part
// keeps its separators: "A", "", "C", "D" gives "A\n\n\n\nC\n\nD".
AppTrackingTransparencyPopupText::AppTrackingTransparencyPopupText(const std::string& gameName,
                                                                   const std::string& firstPart,
                                                                   const std::string& secondPart,
                                                                   const std::string& thirdPart,
                                                                   const std::string& fourthPart)
    : fullText(FirstPart(firstPart, gameName) + "\n\n" + secondPart + "\n\n" + thirdPart + "\n\n" +
               fourthPart) {}

}  // namespace Quorvane::ATT
