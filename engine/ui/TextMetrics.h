#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

/// How wide the drawn font makes a piece of text and an inline icon, for the hit tests of texts (their
/// links). The renderer that draws the texts installs its fonts' measures while it lives; with none
/// installed (a headless run that draws nothing) a character or an icon counts as half the size wide.
class TextMetrics {
public:
    /// The width of `text` drawn at `size`, in the units of the size.
    using Measure = std::function<float(std::string_view text, float size)>;
    /// The width an inline icon (`<sprite ...>`) takes in a line drawn at `size`, in the units of the size.
    using IconMeasure = std::function<float(float size)>;

    /// Installs the measures on behalf of `owner`, over any installed before.
    static void Install(const void* owner, Measure measure, IconMeasure icon) {
        measures.push_back({owner, std::move(measure), std::move(icon)});
    }
    /// Removes the measure `owner` installed; the one installed before it is in place again.
    static void Uninstall(const void* owner) {
        std::erase_if(measures, [owner](const Installed& m) { return m.owner == owner; });
    }
    /// The width of one character (a UTF-8 code point) drawn at `size`.
    static float Advance(std::string_view character, float size) {
        return measures.empty() ? size * 0.5f : measures.back().measure(character, size);
    }
    /// The width of an inline icon in a line drawn at `size`.
    static float IconAdvance(float size) {
        return measures.empty() ? size * 0.5f : measures.back().icon(size);
    }

    /// An inline icon is a square nearly as high as its line, with a little room on either side: its side
    /// and the width it takes for a line `lineHeight` pixels high. The renderer draws icons by these.
    static int IconSide(int lineHeight) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(lineHeight) * 0.9f)));
    }
    static int IconAdvanceOfSide(int side) { return side + side / 8; }

private:
    struct Installed {
        const void* owner;
        Measure measure;
        IconMeasure icon;
    };
    static inline std::vector<Installed> measures;
};

}  // namespace Engine
