#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {

/// How wide the drawn font makes a piece of text, for the hit tests of texts (their links). The renderer
/// that draws the texts installs its fonts' measure while it lives; with none installed (a headless run
/// that draws nothing) a character counts as half the size wide.
class TextMetrics {
public:
    /// The width of `text` drawn at `size`, in the units of the size.
    using Measure = std::function<float(std::string_view text, float size)>;

    /// Installs the measure on behalf of `owner`, over any installed before.
    static void Install(const void* owner, Measure measure) {
        measures.push_back({owner, std::move(measure)});
    }
    /// Removes the measure `owner` installed; the one installed before it is in place again.
    static void Uninstall(const void* owner) {
        std::erase_if(measures, [owner](const Installed& m) { return m.owner == owner; });
    }
    /// The width of one character (a UTF-8 code point) drawn at `size`.
    static float Advance(std::string_view character, float size) {
        return measures.empty() ? size * 0.5f : measures.back().measure(character, size);
    }

private:
    struct Installed {
        const void* owner;
        Measure measure;
    };
    static inline std::vector<Installed> measures;
};

}  // namespace Engine
