#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

constexpr const char* kSpriteCharacter = "\xEF\xBF\xBC";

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
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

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
    text = std::move(value);
    parsed = false;
}

void Text::Parse() const {
    if (parsed)
        return;
    parsed = true;
    glyphs.clear();
    links.clear();
    int openLink = -1;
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
                        glyphs.push_back({kSpriteCharacter, openLink, false});
                    } else if (name == "link") {
                        if (closing) {
                            openLink = -1;
                        } else {
                            TextLinkInfo info;
                            info.id = TagValue(body);
                            info.firstCharacterIndex = static_cast<int>(glyphs.size());
                            links.push_back(info);
                            openLink = static_cast<int>(links.size()) - 1;
                        }
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        glyphs.push_back({text.substr(i, n), openLink, text[i] == '\n'});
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

std::vector<Engine::Rect> Text::LayoutCells(float width) const {
    Parse();
    const float advance = fontSize * 0.5f;
    const float lineHeight = fontSize;
    const RectTransform* rect = GetRectTransform();
    const Engine::Rect area = rect ? rect->Rect() : Engine::Rect();
    std::vector<Engine::Rect> cells;
    cells.reserve(glyphs.size());
    float x = 0;
    int line = 0;
    for (const Glyph& g : glyphs) {
        if (g.lineBreak) {
            cells.push_back({area.XMin() + x, area.YMax() - (line + 1) * lineHeight, 0, lineHeight});
            x = 0;
            ++line;
            continue;
        }
        if (width > 0 && x > 0 && x + advance > width + 1e-3f) {
            x = 0;
            ++line;
        }
        cells.push_back({area.XMin() + x, area.YMax() - (line + 1) * lineHeight, advance, lineHeight});
        x += advance;
    }
    return cells;
}

int Text::FindIntersectingLink(const Vector3& screenPosition, const Camera* camera) const {
    Parse();
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr || links.empty())
        return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {screenPosition.x, screenPosition.y},
                                                                  camera, local))
        return -1;
    const auto cells = LayoutCells(rect->Rect().width);
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        if (glyphs[g].link < 0)
            continue;
        const Engine::Rect& c = cells[g];
        if (local.x >= c.XMin() && local.x <= c.XMax() && local.y >= c.YMin() && local.y <= c.YMax())
            return glyphs[g].link;
    }
    return -1;
}

float Text::PreferredWidth() const {
    const auto cells = LayoutCells(0);
    float widest = 0;
    for (const auto& c : cells)
        widest = std::max(widest, c.XMax());
    const RectTransform* rect = GetRectTransform();
    return cells.empty() ? 0 : widest - (rect ? rect->Rect().XMin() : 0);
}

float Text::PreferredHeight() const {
    const RectTransform* rect = GetRectTransform();
    const auto cells = LayoutCells(rect ? rect->Rect().width : 0);
    float lowest = 0;
    for (const auto& c : cells)
        lowest = std::min(lowest, c.YMin() - (rect ? rect->Rect().YMax() : 0));
    return -lowest;
}

}  // namespace Engine
