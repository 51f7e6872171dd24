#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/SpriteStyles.h"
#include "engine/ui/Image.h"

struct SDL_Surface;
struct SDL_Rect;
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
    /// Whether the run stays on one line (`<nobr>`): it wraps, when it must, as a whole.
    bool noBreak = false;
    /// The sprite of an inline icon (`<sprite name=X>`), drawn one line high in place of text; empty for
    /// a run of text.
    std::string sprite;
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
    /// The colour emoji font the sprites' glyphs are drawn with; when it cannot be read, sprites are
    /// drawn as their shapes (with one warning).
    void SetGlyphFontFile(std::filesystem::path file);
    const SpriteStyles& Styles() const { return styles; }
    /// The bytes of the pictures kept between frames: rendered words, glyphs as the font renders them
    /// and glyphs scaled to the sizes they are drawn at.
    std::size_t CachedBytes() const;
    /// The fonts open: at most one of each weight, whatever the sizes drawn.
    std::size_t OpenFontCount() const;

    /// Splits a rich text into runs: `<b>`, `<color=#RRGGBB[AA]>`, `<size=n|n%>` and `<nobr>` (with
    /// their closing tags) change the style, `<sprite name=X>` (the name quoted or not) is a run of its own
    /// for an inline icon, other tags are dropped, line breaks end runs.
    static std::vector<TextRun> ParseRichText(const std::string& text, float baseSize);
    /// Cuts the runs after their first `limit` characters (a line break and an inline icon count as
    /// one).
    static void KeepVisibleCharacters(std::vector<TextRun>& runs, int limit);

    /// A rectangle of pixels, x from the left and y from the top.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// The shown share of a shape and how it is cut.
    struct ShapeFill {
        float amount = 1;
        FillMethod method = FillMethod::Horizontal;
    };

private:
    void DrawCanvas(SDL_Surface* target, const Canvas* canvas);
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
    void NotePanel(const Image& image, float alpha);
    // Clips drawing to the masks' area, within `inner` when given; the whole surface without either.
    void ApplyClip(SDL_Surface* target, const PixelRect* inner);
    void DrawObject(SDL_Surface* target, const GameObject* object, const Canvas* group, const Camera* camera);
    void DrawSprite(SDL_Surface* target, const SpriteRenderer& sprite, const Camera* camera);
    void DrawShape(SDL_Surface* target, const std::string& sprite, const Color& tint, const ShapeFill& fill,
                   const PixelRect& rect, float alpha, float saturation = 1);
    void FillShape(SDL_Surface* target, SpriteShape shape, const Color& color, const ShapeFill& fill,
                   const PixelRect& rect);
    void DrawText(SDL_Surface* target, const Text& text, const PixelRect& rect, float scale, float alpha);
    // Breaks the runs into lines at the size scale into layoutLines and layoutWords, positions relative
    // to each line; false when a font is missing.
    bool LayOutText(const std::vector<TextRun>& runs, float sizeScale, const Color& base, int width,
                    bool wrap);
    void DrawLabel(SDL_Surface* target, const std::string& label, const PixelRect& rect, float alpha);
    // Draws the style's glyph fitted into the rectangle, cut to the filled share as a shape is; false when
    // there is no glyph font.
    bool DrawGlyph(SDL_Surface* target, const SpriteStyle& style, const Color& color, const ShapeFill& fill,
                   const PixelRect& rect);
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    // Draws the visible part of a glyph larger than the surface, `at` its place on the surface and
    // `visible` the part in its own pixels.
    static void DrawGlyphPart(SDL_Surface* target, SDL_Surface& source, const Color& color,
                              const SDL_Rect& at, const PixelRect& visible);
    // The source (or its `from` part) scaled smoothly to w × h, ready to blend.
    static Surface ScaledCopy(SDL_Surface& source, const SDL_Rect* from, int w, int h);
    static void Blend(SDL_Surface* glyph, const Color& color, SDL_Rect& shown, SDL_Rect& to,
                      SDL_Surface* target);
    TTF_Font* GlyphFont();
    struct GlyphRender;
    void RenderGlyph(TTF_Font* font, const std::string& glyph, GlyphRender& render);
    PixelRect ScreenRect(const Transform* transform, int screenHeight, const Camera* camera,
                         float& scale) const;
    // The font of the weight, set to the size; null when it cannot be read.
    TTF_Font* Font(int size, bool bold);
    // The font's line height at the size, measured once; -1 when the font cannot be read.
    int LineSkip(int size, bool bold);
    // How wide the regular font draws the text at the size, for the texts' hit tests.
    float MeasuredWidth(std::string_view text, float size);
    // How wide an inline icon is drawn in a line of the size, for the texts' hit tests.
    float MeasuredIconWidth(float size);
    /// A word drawn in one font and colour: measured, rendered once it is first seen and kept while it
    /// keeps being drawn.
    struct RenderedText {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, nullptr};
        int width = 0;
        int height = 0;
        std::uint64_t lastDrawn = 0;
        // What it is rendered from: its text (in the cache's key), size, weight and colour.
        std::string_view text;
        int size = 0;
        bool bold = false;
        std::uint32_t rgb = 0;
        bool renderTried = false;
    };
    RenderedText* Rendered(int size, bool bold, std::uint32_t rgb, std::string_view text);
    // The word's picture, rendered on first use; null for an empty word or a missing font.
    SDL_Surface* Picture(RenderedText& text);
    void Blit(SDL_Surface* target, RenderedText& text, int x, int y, float alpha);

    struct TextLine {
        int width = 0;
        int inkWidth = 0;  // without a trailing space
        int height = 0;
        int x = 0, y = 0;
    };
    struct PlacedWord {
        RenderedText* text;
        int x;
        int line;
        float alpha;
        // An inline icon instead of a word: its sprite, and its square's side.
        const std::string* sprite = nullptr;
        int iconSize = 0;
    };

    SpriteStyles styles;
    // The screen area the masks above the object being drawn leave it.
    std::optional<PixelRect> maskArea;
    // The colour of the panel under the object being drawn (the nearest opaque shape on it or above
    // it): a text too pale to read on a light one is darkened.
    std::optional<Color> panelColor;
    std::vector<TextLine> layoutLines;
    std::vector<PlacedWord> layoutWords;
    std::unordered_map<std::string, RenderedText> textCache;
    std::size_t textCacheBytes = 0;
    std::string keyBuffer;
    std::string wordBuffer;
    std::uint64_t drawCount = 0;
    std::filesystem::path fontFolder = "/usr/share/fonts/truetype/dejavu";
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    struct SizedFont {
        std::unique_ptr<TTF_Font, FontCloser> font;
        int size = 0;
    };
    // The regular and the bold font, and their line heights by size.
    SizedFont fonts[2];
    std::map<std::pair<int, bool>, int> lineSkips;
    // The size each auto-sized text was fitted at, by what it depends on.
    std::string fitKey;
    std::unordered_map<std::string, float> fittedSizes;
    bool fontMissingLogged = false;
    // Widths measured at the reference size, by text.
    std::unordered_map<std::string, int> measuredWidths;
    // An inline icon's width at the reference size; negative until measured.
    int measuredIconWidth = -1;
    std::filesystem::path glyphFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::unique_ptr<TTF_Font, FontCloser> glyphFont;
    bool glyphFontTried = false;
    // Each glyph as the font renders it (its size kept when the picture is let go), and scaled to each
    // size it is drawn at.
    struct GlyphRender {
        Surface surface{nullptr, nullptr};
        int width = 0, height = 0;
        std::uint64_t lastDrawn = 0;
        // How often a size was scaled from it.
        int scalings = 0;
    };
    std::unordered_map<std::string, GlyphRender> glyphRenders;
    std::size_t glyphRenderBytes = 0;
    struct ScaledGlyph {
        Surface surface{nullptr, nullptr};
        std::uint64_t lastDrawn = 0;
    };
    std::unordered_map<std::string, ScaledGlyph> scaledGlyphs;
    std::size_t scaledGlyphBytes = 0;
};

}  // namespace Engine::Render
