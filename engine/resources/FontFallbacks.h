#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The text renderer's default font and the ordered fonts it falls back to for missing glyphs.
class FontFallbacks {
public:
    static std::vector<std::string>& Default() {
        static std::vector<std::string> fonts;
        return fonts;
    }
};

}  // namespace Engine
