#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class Camera;

/// A link of a rich text: `<link="id">shown text</link>`.
struct TextLinkInfo {
    std::string id;
    std::string text;
    /// Index of its first character in the parsed text, and how many characters it spans.
    int firstCharacterIndex = 0;
    int characterCount = 0;
    const std::string& GetLinkID() const { return id; }
    const std::string& GetLinkText() const { return text; }
};

/// A rich text drawn inside the rectangle.
///
/// The text keeps its tags as written (`<b> <i> <size=n|n%> <color=#RRGGBBAA> <sprite name=X> <nobr>
/// <rotate=n> <link=…>`). For layout and hit tests every character (and every sprite) is a cell of
/// half the font size wide and the font size high; lines run from the rectangle's top-left corner
/// and wrap at its width or at a line break.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    /// The font material's name; empty for the font's default.
    const std::string& FontMaterial() const { return fontMaterial; }
    void SetFontMaterial(std::string value) { fontMaterial = std::move(value); }

    /// The text without its tags; a sprite stands as one character (U+FFFC).
    std::string GetParsedText() const;
    /// The number of characters of the parsed text.
    int CharacterCount() const;
    /// The links of the text, in order.
    const std::vector<TextLinkInfo>& LinkInfo() const;
    /// The index in LinkInfo of the link under the screen point seen through the camera (null:
    /// overlay), or −1 when there is none.
    int FindIntersectingLink(const Vector3& screenPosition, const Camera* camera) const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    struct Glyph {
        std::string text;
        int link = -1;
        bool lineBreak = false;
    };
    void Parse() const;
    // The glyph's cell in local space, for a layout of the given width (0: no wrapping).
    std::vector<Engine::Rect> LayoutCells(float width) const;

    std::string text;
    float fontSize = 36;
    std::string fontMaterial;
    mutable bool parsed = false;
    mutable std::vector<Glyph> glyphs;
    mutable std::vector<TextLinkInfo> links;
};

}  // namespace Engine
