#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// The deepest nesting of arrays and objects accepted in a JSON text that comes from outside the
/// program (saves, preferences, downloaded or cached settings). Every file the game writes stays far
/// below it; a deeper text is refused before it is parsed, so no file can make a reader recurse
/// without bound.
class JsonDepthLimit {
public:
    static constexpr std::size_t MaxDepth = 256;

    /// The deepest nesting of the text's arrays and objects, found in one pass without recursion;
    /// brackets inside strings do not count. A malformed text gives a number all the same (the parser
    /// refuses it later).
    static std::size_t DepthOf(std::string_view text);
    /// Throws FormatException when the text nests deeper than MaxDepth; `what` names the text in the
    /// message ("prefs.json", "the save").
    static void Check(std::string_view text, std::string_view what);
};

}  // namespace Engine
