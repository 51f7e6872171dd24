#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/SpriteStyles.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class SpriteRenderer;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Engine::Render {

/// One stretch of a rich text drawn in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    /// Whether the run carries its own colour rather than the text's.
    bool hasColor = false;
    Color color = Color::White();
    float size = 0;
    /// Whether the run ends its line.
    bool lineBreak = false;
};

/// Draws every loaded scene, and the objects kept alive across loads, into a 32-bit surface in
/// software: first the world (sprite renderers and canvases drawn by a camera, seen through that
/// camera, by sorting order), then the overlay canvases by sort order; within a canvas, its active
/// images and texts in hierarchy order.
class SoftwareRenderer {
public:
    /// Reads the sprite styles from `<resources>/Sprites/styles.json`.
    explicit SoftwareRenderer(const std::filesystem::path& resourcesRoot);
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    /// Clears the surface to black and draws the current scene state over it. The surface is taken
    /// as the whole screen; canvas units map to its pixels with y pointing up.
    void Draw(SDL_Surface* target);

    /// The folder the DejaVu fonts are read from.
    void SetFontFolder(std::filesystem::path folder) { fontFolder = std::move(folder); }
    const SpriteStyles& Styles() const { return styles; }

    /// Splits a rich text into runs: `<b>`, `<color=#RRGGBB[AA]>` and `<size=n|n%>` (with their
    /// closing tags) change the style, other tags are dropped, line breaks end runs.
    static std::vector<TextRun> ParseRichText(const std::string& text, float baseSize);

    /// A rectangle of pixels, x from the left and y from the top.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };

private:
    void DrawCanvas(SDL_Surface* target, const Canvas* canvas);
    void DrawObject(SDL_Surface* target, const GameObject* object, const Canvas* group, const Camera* camera);
    void DrawSprite(SDL_Surface* target, const SpriteRenderer& sprite, const Camera* camera);
    void DrawShape(SDL_Surface* target, const std::string& sprite, const Color& tint, float fillAmount,
                   const PixelRect& rect, float alpha);
    void DrawText(SDL_Surface* target, const Text& text, const PixelRect& rect, float scale, float alpha);
    void DrawLabel(SDL_Surface* target, const std::string& label, const PixelRect& rect, float alpha);
    PixelRect ScreenRect(const Transform* transform, int screenHeight, const Camera* camera,
                         float& scale) const;
    TTF_Font* Font(int size, bool bold);
    /// A word drawn in one font and colour, rendered once and kept while it keeps being drawn.
    struct RenderedText {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, nullptr};
        int width = 0;
        int height = 0;
        std::uint64_t lastDrawn = 0;
    };
    const RenderedText* Rendered(TTF_Font* font, int size, bool bold, std::uint32_t rgb,
                                 std::string_view text);
    void Blit(SDL_Surface* target, const RenderedText& text, int x, int y, float alpha);

    SpriteStyles styles;
    std::unordered_map<std::string, RenderedText> textCache;
    std::string keyBuffer;
    std::string wordBuffer;
    std::uint64_t drawCount = 0;
    std::filesystem::path fontFolder = "/usr/share/fonts/truetype/dejavu";
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
    bool fontMissingLogged = false;
};

}  // namespace Engine::Render
