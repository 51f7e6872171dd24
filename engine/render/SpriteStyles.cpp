/*
 * Turns a JSON table of sprite looks into styles kept by name, and answers lookups from that
 * table. Load replaces the whole table, passing colour texts through ParseColor and reading
 * booleans through Flag; Find then only reads it. A name looked up before Load gets the fallback
 * style, as an unknown one does.
 */
#include "engine/render/SpriteStyles.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace Engine::Render {

namespace {
// A true or false member; anything else counts as false.
bool Flag(const nlohmann::json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_boolean() && found->get<bool>();
}
}  // namespace

bool SpriteStyles::ParseColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Alpha starts at 1, so a six-digit colour comes out opaque.
    float parts[4] = {0, 0, 0, 1};
    // Each pass reads two hex digits into one channel: "#FF8000" gives 255, 128 (8 * 16 + 0) and
    // 0, so about 1, 0.5 and 0.
    for (std::size_t i = 1, part = 0; i < text.size(); i += 2, ++part) {
        int value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char c = text[j];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            value = value * 16 + digit;
        }
        parts[part] = static_cast<float>(value) / 255.0f;
    }
    // Written only once every digit has parsed, so a failed parse leaves the caller's colour as it
    // was.
    out = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

void SpriteStyles::Load(const std::filesystem::path& file) {
    // Cleared before the file is opened, so a failed reload leaves no styles from the earlier
    // table.
    styles.clear();
    std::ifstream in(file);
    if (!in) {
        Debug::LogWarning("Sprite styles not found: " + file.string());
        return;
    }
    // With exceptions turned off, malformed JSON yields a discarded value, which is no object and
    // so takes the warning branch below.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!table.is_object()) {
        Debug::LogWarning("Sprite styles are not a JSON object: " + file.string());
        return;
    }
    for (const auto& [name, entry] : table.items()) {
        if (!entry.is_object())
            continue;
        SpriteStyle style;
        const std::string shape = entry.value("shape", std::string("rect"));
        // An unrecognised shape name falls back to the rectangle.
        style.shape = shape == "circle"      ? SpriteShape::Circle
                      : shape == "roundrect" ? SpriteShape::RoundRect
                                             : SpriteShape::Rect;
        // A colour that does not parse keeps the style's default white.
        if (entry.contains("color") && entry["color"].is_string())
            ParseColor(entry["color"].get<std::string>(), style.color);
        if (entry.contains("label") && entry["label"].is_string())
            style.label = entry["label"].get<std::string>();
        if (entry.contains("glyph") && entry["glyph"].is_string())
            style.glyph = entry["glyph"].get<std::string>();
        style.overShape = Flag(entry, "overShape");
        style.tinted = Flag(entry, "tinted");
        styles[name] = std::move(style);
    }
}

SpriteStyle SpriteStyles::Find(const std::string& name) const {
    if (const auto found = styles.find(name); found != styles.end())
        return found->second;
    SpriteStyle unknown;
    unknown.color = Color(0.5f, 0.5f, 0.5f, 1);
    unknown.label = name;
    return unknown;
}

}  // namespace Engine::Render
