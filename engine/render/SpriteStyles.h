#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/math/Vector.h"

namespace Engine::Render {

/// The outline a sprite is drawn as.
enum class SpriteShape { Rect, RoundRect, Circle };

/// How one sprite name is drawn: a shape in a colour, with an optional label inside it, or a colour
/// glyph (an emoji) scaled into the sprite's rectangle, alone or over the shape, in its own colours or
/// tinted with the style's colour. Without the glyph font the shape and label are drawn.
struct SpriteStyle {
    SpriteShape shape = SpriteShape::Rect;
    Color color = Color::White();
    std::string label;
    /// UTF-8 text of the glyph; empty for none.
    std::string glyph;
    /// Whether the shape is drawn beneath the glyph.
    bool overShape = false;
    /// Whether the glyph is tinted with the style's colour.
    bool tinted = false;
};

/// The table of sprite styles, read from a JSON object mapping names to
/// `{shape, color, label, glyph, overShape, tinted}`.
class SpriteStyles {
public:
    /// Reads the table; a missing or malformed file leaves it empty (logged), bad entries are skipped.
    void Load(const std::filesystem::path& file);
    /// The style of the name; an unknown name gets a grey rectangle labelled with the name.
    SpriteStyle Find(const std::string& name) const;
    /// Parses "#RRGGBB" or "#RRGGBBAA"; false when the text is no such colour.
    static bool ParseColor(const std::string& text, Color& out);

private:
    std::map<std::string, SpriteStyle> styles;
};

}  // namespace Engine::Render
