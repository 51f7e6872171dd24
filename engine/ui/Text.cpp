/*
 * Turns rich text into glyphs, breaks them into lines and finds the link under a screen point.
 * Parsing is lazy: new text only clears a flag, and the next query that needs glyphs or links
 * rebuilds both lists. Line breaking yields one cell per glyph in the same order, so one index
 * serves for the glyph, its cell and its rectangle, and link hit testing relies on that. Drawn
 * rectangles use the font's own widths, while the preferred sizes count half the font size per
 * character.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"

namespace Engine {
namespace {

constexpr const char* kSpriteCharacter = "\xEF\xBF\xBC";

// A bracketed name that is not listed here stays in the parsed text as ordinary characters. Of the
// listed ones, only sprite, nobr and link affect the glyphs; the others are just dropped from
// them.
bool IsKnownTag(const std::string& name) {
    static const char* const names[] = {"b", "i", "size", "color", "sprite", "nobr", "rotate", "link"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
}

// The tag's name: letters after an optional '/', lower-cased.
std::string TagName(const std::string& body) {
    std::size_t i = body.empty() || body[0] != '/' ? 0 : 1;
    std::string name;
    while (i < body.size() && std::isalpha(static_cast<unsigned char>(body[i]))) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(body[i])));
        ++i;
    }
    return name;
}

// The value after '=' with surrounding quotes removed.
std::string TagValue(const std::string& body) {
    auto eq = body.find('=');
    if (eq == std::string::npos)
        return {};
    std::string v = body.substr(eq + 1);
    // Only a matching pair is removed, and the size check keeps a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// Reads the sequence length from the high bits of the UTF-8 lead byte: 0xC3 >> 5 is 6, so two
// bytes. A stray continuation byte counts as one, so the parser always moves forward.
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1;
}

}  // namespace

void Text::SetText(std::string value) {
    // Labels set theirs every frame; the same text keeps its parse and its layout.
    if (value == text)
        return;
    text = std::move(value);
    parsed = false;
    MarkLayoutChanged();
}

// Counts without building glyphs. A closed pair of angle brackets is skipped whatever name it
// holds, so "Hi" inside a bold tag gives 2; a less-than sign that is never closed counts as a
// character.
int Text::VisibleLength(const std::string& richText) {
    int count = 0;
    for (std::size_t i = 0; i < richText.size(); ++i) {
        // A tag runs from a less-than sign to the next greater-than sign.
        if (richText[i] == '<') {
            const std::size_t close = richText.find('>', i);
            if (close != std::string::npos) {
                // An inline icon shows as one character.
                if (!SpriteTagName(richText.substr(i + 1, close - i - 1)).empty())
                    ++count;
                i = close;
                continue;
            }
        }
        // UTF-8 continuation bytes have 10 as their top bits, so only the first byte of a
        // character adds to the count.
        if ((static_cast<unsigned char>(richText[i]) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string Text::SpriteTagName(const std::string& tag) {
    // The size check comes before tag[6] is read, and the test of that character rejects longer
    // words such as "sprites".
    if (tag.rfind("sprite", 0) != 0 || tag.size() <= 6 || (tag[6] != ' ' && tag[6] != '='))
        return {};
    // A name= part wins over a value right after the tag's equals sign: sprite="set" name="icon"
    // gives icon, and sprite=icon gives icon too.
    std::size_t at = tag.find("name=", 6);
    if (at != std::string::npos)
        at += 5;
    else if (tag[6] == '=')
        at = 7;
    else
        return {};
    // A quoted name may contain spaces and, without its closing quote, runs to the end of the tag;
    // an unquoted one ends at the first space.
    if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
        const std::size_t end = tag.find(tag[at], at + 1);
        return tag.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    }
    const std::size_t end = tag.find(' ', at);
    return tag.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

int Text::CodePointCount(const std::string& text) {
    int count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// Fills the glyph and link lists in one walk, then adds up each link's text from its glyphs. For
// "A" followed by "BC" inside a link with the value x, the glyphs are A, B and C, and the link
// gets id x, first index 1, text BC and count 2.
void Text::Parse() const {
    if (parsed)
        return;
    parsed = true;
    glyphs.clear();
    links.clear();
    int openLink = -1;
    int noBreak = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i + 1);
            if (close != std::string::npos) {
                const std::string body = text.substr(i + 1, close - i - 1);
                const std::string name = TagName(body);
                if (IsKnownTag(name)) {
                    const bool closing = !body.empty() && body[0] == '/';
                    if (name == "sprite" && !closing) {
                        glyphs.push_back({kSpriteCharacter, openLink, false, true, noBreak > 0});
                    } else if (name == "nobr") {
                        // Counting the depth lets nobr tags nest. Stopping at zero keeps a stray
                        // closing tag from cancelling the next opening one.
                        noBreak = closing ? std::max(noBreak - 1, 0) : noBreak + 1;
                    } else if (name == "link") {
                        if (closing) {
                            openLink = -1;
                        } else {
                            TextLinkInfo info;
                            info.id = TagValue(body);
                            // The current glyph count is the index that the link's first character
                            // will get.
                            info.firstCharacterIndex = static_cast<int>(glyphs.size());
                            links.push_back(info);
                            // Kept as an index, since growing the vector may move its elements. A
                            // link opened inside another takes over from it, and one closing tag
                            // ends linking altogether.
                            openLink = static_cast<int>(links.size()) - 1;
                        }
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // Limited to the bytes left, so a character cut off at the end of the text still makes one
        // glyph.
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const bool lineBreak = text[i] == '\n';
        // A line break is never marked as unbreakable, so it ends the line even inside a nobr run.
        glyphs.push_back({text.substr(i, n), openLink, lineBreak, false, noBreak > 0 && !lineBreak});
        i += n;
    }
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        if (glyphs[g].link < 0)
            continue;
        TextLinkInfo& info = links[static_cast<std::size_t>(glyphs[g].link)];
        info.text += glyphs[g].text;
        ++info.characterCount;
    }
}

std::string Text::GetParsedText() const {
    Parse();
    std::string out;
    for (const Glyph& g : glyphs)
        out += g.text;
    return out;
}

int Text::CharacterCount() const {
    Parse();
    return static_cast<int>(glyphs.size());
}

const std::vector<TextLinkInfo>& Text::LinkInfo() const {
    Parse();
    return links;
}

// Places words one after another and starts a new line when the next one does not fit. At size 10,
// unmeasured, each character is 5 wide: in a width of 30, "aaa bbb" puts "aaa " at 0 to 20, and
// "bbb" would reach 35, so it goes to the second line. The first line then has width 20 and ink
// width 15.
Text::CellLayout Text::BreakIntoCells(float size, float width, bool wrap, bool measured) const {
    Parse();
    // Without a positive width there is nothing to wrap against, so only the text's own line
    // breaks count.
    wrap = wrap && width > 0;
    // A character's width: the drawn font's (an icon's as drawn), or half the size.
    const auto advanceOf = [&](const Glyph& glyph) {
        if (!measured)
            return size * 0.5f;
        return glyph.sprite ? TextMetrics::IconAdvance(size) : TextMetrics::Advance(glyph.text, size);
    };
    CellLayout layout;
    layout.lineHeight = size;
    layout.cells.reserve(glyphs.size());
    layout.lines.assign(1, CellLine{});
    float x = 0;
    const auto newLine = [&] {
        layout.lines.push_back(CellLine{});
        x = 0;
    };
    const auto place = [&](float cellWidth, bool space) {
        const int line = static_cast<int>(layout.lines.size()) - 1;
        layout.cells.push_back({x, cellWidth, line});
        x += cellWidth;
        CellLine& current = layout.lines.back();
        current.width = x;
        // A line's trailing space does not count towards where it is aligned.
        if (!space)
            current.inkWidth = x;
    };
    std::size_t g = 0;
    while (g < glyphs.size()) {
        if (glyphs[g].lineBreak) {
            // The line break gets a cell of no width at the end of its line, which keeps cells and
            // glyphs matched by index.
            place(0, true);
            newLine();
            ++g;
            continue;
        }
        // A word runs to its first space, which it takes along, or to a line break; a run inside
        // <nobr> is one word, spaces and all, and so starts a word of its own.
        const bool noBreak = glyphs[g].noBreak;
        std::size_t end = g;
        while (end < glyphs.size() && !glyphs[end].lineBreak && glyphs[end].noBreak == noBreak) {
            if (glyphs[end++].text == " " && !noBreak)
                break;
        }
        float wordWidth = 0;
        for (std::size_t c = g; c < end; ++c)
            wordWidth += advanceOf(glyphs[c]);
        // The x > 0 test avoids an empty line before a word that is too wide even at the start of
        // one. The small tolerance keeps a word that fits exactly from wrapping through float
        // rounding.
        if (wrap && x > 0 && x + wordWidth > width + 1e-3f)
            newLine();
        // A word wider than a whole line breaks between its characters; a <nobr> run stays whole.
        const bool breaksInside = wrap && !noBreak && wordWidth > width + 1e-3f;
        for (; g < end; ++g) {
            const float advance = advanceOf(glyphs[g]);
            // At least one character goes on each line, however narrow: with characters 5 wide and
            // a width of 12, "abcde" becomes "ab", "cd" and "e".
            if (breaksInside && x > 0 && x + advance > width + 1e-3f)
                newLine();
            place(advance, glyphs[g].text == " ");
        }
    }
    // A trailing empty line after a final line break takes no room.
    if (layout.lines.size() > 1 && layout.lines.back().width == 0)
        layout.lines.pop_back();
    return layout;
}

float Text::CellLayout::Width() const {
    float widest = 0;
    for (const CellLine& line : lines)
        widest = std::max(widest, line.inkWidth);
    return widest;
}

float Text::CellLayout::Height() const {
    return static_cast<float>(lines.size()) * lineHeight;
}

std::vector<Engine::Rect> Text::LayoutCells() const {
    const RectTransform* rect = GetRectTransform();
    const Engine::Rect area = rect ? rect->Rect() : Engine::Rect();
    // The size and the line breaks drawing uses, every character as wide as the drawn font makes it.
    float size = fontSize;
    if (autoSizing) {
        // Each candidate size is broken into lines anew, because the size changes where the lines
        // break and so the height. The fit uses the ink width, so a trailing space cannot make a
        // size fail.
        size = TextLayout::AutoSize(fontSizeMin, fontSizeMax, [&](float candidate) {
            const CellLayout fitted = BreakIntoCells(candidate, area.width, wordWrapping, true);
            return fitted.Width() <= area.width + 1e-3f && fitted.Height() <= area.height + 1e-3f;
        });
    }
    const CellLayout layout = BreakIntoCells(size, area.width, wordWrapping, true);
    const float top = area.YMax() - TextLayout::BlockTop(vertical, area.height, layout.Height());
    std::vector<Engine::Rect> cells;
    cells.reserve(layout.cells.size());
    for (const Cell& cell : layout.cells) {
        const CellLine& line = layout.lines[static_cast<std::size_t>(cell.line)];
        const float left = area.XMin() + TextLayout::LineStart(horizontal, area.width, line.inkWidth);
        cells.push_back({left + cell.x, top - static_cast<float>(cell.line + 1) * layout.lineHeight,
                         cell.width, layout.lineHeight});
    }
    return cells;
}

// Returns an index into LinkInfo, or -1 when the point meets no link character.
int Text::FindIntersectingLink(const Vector3& screenPosition, const Camera* camera) const {
    Parse();
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr || links.empty())
        return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {screenPosition.x, screenPosition.y},
                                                                  camera, local))
        return -1;
    // Truncated text shows nothing beyond its rectangle.
    const Engine::Rect area = rect->Rect();
    if (overflow == TextOverflow::Truncate && !(local.x >= area.XMin() && local.x <= area.XMax() &&
                                                local.y >= area.YMin() && local.y <= area.YMax()))
        return -1;
    const auto cells = LayoutCells();
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        if (glyphs[g].link < 0)
            continue;
        const Engine::Rect& c = cells[g];
        // Edges are inclusive, so a point on the border between two link characters goes to the
        // earlier one.
        if (local.x >= c.XMin() && local.x <= c.XMax() && local.y >= c.YMin() && local.y <= c.YMax())
            return glyphs[g].link;
    }
    return -1;
}

// Measures unwrapped lines with their trailing spaces: at size 10, "ab " gives 15.
float Text::PreferredWidth() const {
    float widest = 0;
    for (const CellLine& line : BreakIntoCells(fontSize, 0, false, false).lines)
        widest = std::max(widest, line.width);
    return widest;
}

float Text::PreferredHeight() const {
    // Breaking empty text still yields one line, so without this check the height would be one
    // line rather than zero.
    if (CharacterCount() == 0)
        return 0;
    const RectTransform* rect = GetRectTransform();
    return BreakIntoCells(fontSize, rect ? rect->Rect().width : 0, wordWrapping, false).Height();
}

}  // namespace Engine
