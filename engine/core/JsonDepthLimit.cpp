/*
 * Measures how deep a JSON text nests in one pass that tracks only strings and brackets, and
 * throws when the limit is passed.
 */
#include "engine/core/JsonDepthLimit.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"

namespace Engine {

std::size_t JsonDepthLimit::DepthOf(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escape covers one character, so the quote in \" does not end the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // For "[{}]" depth goes 1, 2, 1, 0 and deepest stays 2.
                deepest = std::max(deepest, ++depth);
                break;
            case ']':
            case '}':
                // An unmatched closer must not wrap the unsigned depth.
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

void JsonDepthLimit::Check(std::string_view text, std::string_view what) {
    // Exactly 256 levels pass; 257 throw.
    if (DepthOf(text) > MaxDepth) {
        throw FormatException(std::string(what) + " nests arrays and objects deeper than " +
                              std::to_string(MaxDepth) + " levels; it is refused as damaged.");
    }
}

}  // namespace Engine
