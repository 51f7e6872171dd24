#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class Camera;

/// Where lines sit across the rectangle.
enum class HorizontalAlignment { Left, Center, Right };
/// Where the block of lines sits down the rectangle.
enum class VerticalAlignment { Top, Middle, Bottom };
/// What happens to text beyond the rectangle.
enum class TextOverflow {
    /// Cut off at the rectangle's edges.
    Truncate,
    /// Drawn past them.
    Overflow,
};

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
/// <rotate=n> <link=…>`). Lines wrap at words (unless wrapping is off) and at line breaks, are placed
/// by the alignment (TextLayout), and the size can shrink or grow to fit between a minimum and a
/// maximum. For link hit tests every character (and every inline icon) is a cell as wide as the
/// drawing makes it (TextMetrics) and the size high, laid out by the same rules as the drawn text: a run
/// inside `<nobr>` moves to the next line as a whole; another word wider than a whole line breaks
/// between its cells. Preferred sizes count a character as half the size wide, so layouts come out the
/// same with or without a renderer.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { SetLayoutInput(fontSize, value); }
    HorizontalAlignment GetHorizontalAlignment() const { return horizontal; }
    VerticalAlignment GetVerticalAlignment() const { return vertical; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
        SetLayoutInput(horizontal, h);
        SetLayoutInput(vertical, v);
    }
    /// Whether lines break at words that would pass the rectangle's width (on by default).
    bool WordWrapping() const { return wordWrapping; }
    void SetWordWrapping(bool value) { SetLayoutInput(wordWrapping, value); }
    TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow value) { SetLayoutInput(overflow, value); }
    /// Whether the drawn size is the largest between the minimum and the maximum that fits the
    /// rectangle (the minimum when none fits) instead of the font size.
    bool AutoSizing() const { return autoSizing; }
    void SetAutoSizing(bool value) { SetLayoutInput(autoSizing, value); }
    float FontSizeMin() const { return fontSizeMin; }
    float FontSizeMax() const { return fontSizeMax; }
    void SetFontSizeRange(float min, float max) {
        SetLayoutInput(fontSizeMin, min);
        SetLayoutInput(fontSizeMax, max < min ? min : max);
    }
    /// The font material's name; empty for the font's default.
    /// How many visible characters are drawn from the start; tags are not counted, and a negative
    /// limit draws them all.
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int value) { maxVisibleCharacters = value; }
    /// The text's visible characters (UTF-8 code points outside its tags, line breaks included, an inline
    /// icon counted as one).
    static int VisibleLength(const std::string& richText);
    /// The sprite a tag's inside names (`sprite name=X`, `sprite name="X"`, `sprite="X"`), which draws as
    /// an inline icon; empty for any other tag.
    static std::string SpriteTagName(const std::string& tag);
    /// The UTF-8 code points of the text, tags included.
    static int CodePointCount(const std::string& text);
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
        /// An inline icon's place.
        bool sprite = false;
        /// Inside `<nobr>`: the run stays on one line.
        bool noBreak = false;
    };
    /// A glyph's cell: from `x` along its line, `width` wide.
    struct Cell {
        float x = 0;
        float width = 0;
        int line = 0;
    };
    struct CellLine {
        float width = 0;
        /// Without a trailing space.
        float inkWidth = 0;
    };
    /// The glyphs' cells broken into lines, before the alignment places the lines.
    struct CellLayout {
        std::vector<Cell> cells;
        std::vector<CellLine> lines;
        float lineHeight = 0;
        float Width() const;
        float Height() const;
    };
    void Parse() const;
    // The glyphs' cells at the size, wrapped at the width when `wrap` (and the width is positive); each
    // as wide as the drawn font makes it when `measured`, else half the size.
    CellLayout BreakIntoCells(float size, float width, bool wrap, bool measured) const;
    // Each glyph's cell in local space, at the size and in the place drawing gives the text.
    std::vector<Engine::Rect> LayoutCells() const;

    std::string text;
    float fontSize = 36;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wordWrapping = true;
    TextOverflow overflow = TextOverflow::Truncate;
    bool autoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    std::string fontMaterial;
    int maxVisibleCharacters = -1;
    mutable bool parsed = false;
    mutable std::vector<Glyph> glyphs;
    mutable std::vector<TextLinkInfo> links;
};

}  // namespace Engine
