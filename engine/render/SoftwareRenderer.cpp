#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/render/ColorUtility.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"

namespace Engine::Render {

namespace {

std::size_t SurfaceBytes(const SDL_Surface& surface) {
    return static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
}

// Drops the cached pictures the frame did not draw, keeping the count of their bytes.
template <class Cache>
void DropUndrawn(Cache& cache, std::size_t& bytes, std::uint64_t frame) {
    std::erase_if(cache, [&](const auto& entry) {
        if (entry.second.lastDrawn == frame)
            return false;
        if (entry.second.surface)
            bytes -= SurfaceBytes(*entry.second.surface);
        return true;
    });
}

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Blends the colour over one pixel of a 32-bit surface.
void BlendPixel(SDL_Surface* s, int x, int y, const Color& c) {
    auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
    Uint8 r, g, b, a;
    Sdl().SDL_GetRGBA(*pixel, s->format, &r, &g, &b, &a);
    const float k = std::clamp(c.a, 0.0f, 1.0f);
    const auto mix = [k](Uint8 under, float over) {
        return static_cast<Uint8>(std::lround(under * (1 - k) + std::clamp(over, 0.0f, 1.0f) * 255.0f * k));
    };
    *pixel = Sdl().SDL_MapRGBA(s->format, mix(r, c.r), mix(g, c.g), mix(b, c.b),
                               static_cast<Uint8>(std::lround(a + (255 - a) * k)));
}

// Blends one colour over a run of pixels of a row. 32-bit surfaces with 8-bit channels (every surface
// the renderer is given in practice) are blended in integers; other formats go pixel by pixel.
class SpanBlender {
public:
    SpanBlender(SDL_Surface* target, const Color& c) : target(target), color(c) {
        const SDL_PixelFormat* f = target->format;
        fast = f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
               (f->Amask == 0 || f->Aloss == 0);
        k = Channel(c.a);
        r = Channel(c.r);
        g = Channel(c.g);
        b = Channel(c.b);
        rShift = f->Rshift;
        gShift = f->Gshift;
        bShift = f->Bshift;
        aShift = f->Ashift;
        hasAlpha = f->Amask != 0;
        opaque = (static_cast<Uint32>(r) << rShift) | (static_cast<Uint32>(g) << gShift) |
                 (static_cast<Uint32>(b) << bShift) | (hasAlpha ? 255u << aShift : 0u);
    }

    void Blend(int y, int xBegin, int xEnd) const {
        if (xBegin >= xEnd)
            return;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        if (!fast) {
            for (int x = xBegin; x < xEnd; ++x)
                BlendPixel(target, x, y, color);
            return;
        }
        if (k == 255) {
            std::fill(row + xBegin, row + xEnd, opaque);
            return;
        }
        const Uint32 keep = 255 - k;
        for (Uint32* pixel = row + xBegin; pixel != row + xEnd; ++pixel) {
            const Uint32 under = *pixel;
            const auto mix = [&](int shift, Uint32 over) {
                return ((((under >> shift) & 0xFF) * keep + over * k + 127) / 255) << shift;
            };
            Uint32 out = mix(rShift, r) | mix(gShift, g) | mix(bShift, b);
            if (hasAlpha) {
                const Uint32 a = (under >> aShift) & 0xFF;
                out |= (a + ((255 - a) * k + 127) / 255) << aShift;
            }
            *pixel = out;
        }
    }

private:
    SDL_Surface* target;
    Color color;
    bool fast = false;
    bool hasAlpha = false;
    Uint32 k = 0, r = 0, g = 0, b = 0;
    int rShift = 0, gShift = 0, bShift = 0, aShift = 0;
    Uint32 opaque = 0;
};

// The alpha the canvas groups on the object and above it give it.
float GroupAlpha(const GameObject* object) {
    float alpha = 1;
    for (const Transform* t = object->GetTransform(); t; t = t->Parent()) {
        const auto* group = t->GetGameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled())
            continue;
        alpha *= group->Alpha();
        if (group->IgnoreParentGroups())
            break;
    }
    return alpha;
}

// Whether the canvas starts a draw group of its own: a root, or a nested canvas sorting itself.
bool IsSortGroup(const Canvas* canvas) {
    return canvas->IsRootCanvas() || canvas->OverrideSorting();
}

}  // namespace

void SoftwareRenderer::FontCloser::operator()(TTF_Font* font) const {
    if (font)
        Sdl().TTF_CloseFont(font);
}

SoftwareRenderer::SoftwareRenderer(const std::filesystem::path& resourcesRoot) {
    styles.Load(resourcesRoot / "Sprites" / "styles.json");
    if (!SdlLibrary::Available("Text rendering unavailable"))
        return;
    if (Sdl().TTF_Init() != 0) {
        Debug::LogError(std::string("Text rendering unavailable: ") + Sdl().SDL_GetError());
        return;
    }
    // Taps on a text's links find its characters where this renderer draws them.
    TextMetrics::Install(
        this, [this](std::string_view text, float size) { return MeasuredWidth(text, size); },
        [this](float size) { return MeasuredIconWidth(size); });
}

float SoftwareRenderer::MeasuredIconWidth(float size) {
    // At the reference size of the texts' measures, scaled as they are.
    constexpr int kReferenceSize = 64;
    if (measuredIconWidth < 0) {
        const int skip = LineSkip(kReferenceSize, false);
        if (skip < 0)
            return size * 0.5f;
        measuredIconWidth = TextMetrics::IconAdvanceOfSide(TextMetrics::IconSide(skip));
    }
    return static_cast<float>(measuredIconWidth) * size / static_cast<float>(kReferenceSize);
}

float SoftwareRenderer::MeasuredWidth(std::string_view text, float size) {
    // Widths grow with the size; one reference size measures every size, so few fonts are opened.
    constexpr int kReferenceSize = 64;
    auto found = measuredWidths.find(std::string(text));
    if (found == measuredWidths.end()) {
        int width = -1, height = 0;
        if (TTF_Font* font = Font(kReferenceSize, false)) {
            const std::string characters(text);
            if (Sdl().TTF_SizeUTF8(font, characters.c_str(), &width, &height) != 0)
                width = -1;
        }
        found = measuredWidths.emplace(std::string(text), width).first;
    }
    if (found->second < 0)
        return size * 0.5f;
    return static_cast<float>(found->second) * size / static_cast<float>(kReferenceSize);
}

SoftwareRenderer::~SoftwareRenderer() {
    TextMetrics::Uninstall(this);
    textCache.clear();
    textCacheBytes = 0;
    scaledGlyphs.clear();
    scaledGlyphBytes = 0;
    glyphRenders.clear();
    glyphRenderBytes = 0;
    for (SizedFont& font : fonts)
        font.font.reset();
    glyphFont.reset();
    if (SdlLibrary::IsLoaded())
        Sdl().TTF_Quit();
}

std::size_t SoftwareRenderer::CachedBytes() const {
    const std::size_t bytes = scaledGlyphBytes + textCacheBytes;
    return bytes + glyphRenderBytes;
}

std::size_t SoftwareRenderer::OpenFontCount() const {
    std::size_t count = 0;
    for (const SizedFont& font : fonts)
        count += font.font ? 1 : 0;
    return count;
}

void SoftwareRenderer::SetGlyphFontFile(std::filesystem::path file) {
    glyphFontFile = std::move(file);
    glyphFont.reset();
    glyphFontTried = false;
    scaledGlyphs.clear();
    scaledGlyphBytes = 0;
    glyphRenders.clear();
    glyphRenderBytes = 0;
}

TTF_Font* SoftwareRenderer::GlyphFont() {
    if (!glyphFontTried) {
        glyphFontTried = true;
        // A colour emoji font holds bitmaps of one size; the nearest is picked and scaled on drawing.
        constexpr int kRenderSize = 109;
        glyphFont.reset(Sdl().TTF_OpenFont(glyphFontFile.string().c_str(), kRenderSize));
        if (!glyphFont)
            Debug::LogWarning("Glyph font not loaded, sprites are drawn as shapes: " +
                              glyphFontFile.string() + ": " + Sdl().SDL_GetError());
    }
    return glyphFont.get();
}

bool SoftwareRenderer::DrawGlyph(SDL_Surface* target, const SpriteStyle& style, const Color& color,
                                 const ShapeFill& fill, const PixelRect& rect) {
    TTF_Font* font = GlyphFont();
    if (font == nullptr)
        return false;
    auto render = glyphRenders.find(style.glyph);
    if (render == glyphRenders.end()) {
        render = glyphRenders.emplace(style.glyph, GlyphRender{}).first;
        RenderGlyph(font, style.glyph, render->second);
    }
    GlyphRender& glyphRender = render->second;
    if (glyphRender.width <= 0 || glyphRender.height <= 0)
        return true;
    // The font's picture, rendered again when it was let go.
    const auto source = [&]() -> SDL_Surface* {
        if (!glyphRender.surface)
            RenderGlyph(font, style.glyph, glyphRender);
        glyphRender.lastDrawn = drawCount;
        ++glyphRender.scalings;
        return glyphRender.surface.get();
    };
    // Most glyphs are scaled to one size and drawn at it from then on: their picture is let go at once,
    // so a screen showing many new glyphs never holds all their pictures together. One scaled again (a
    // glyph that grows or pulses) keeps it.
    const auto doneScaling = [&] {
        if (glyphRender.scalings <= 1 && glyphRender.surface) {
            glyphRenderBytes -= SurfaceBytes(*glyphRender.surface);
            glyphRender.surface.reset();
        }
    };
    // Fitted into the rectangle keeping its proportions; over a shape it leaves a margin.
    const float box = style.overShape ? 0.8f : 1.0f;
    const float fit = std::min(rect.w * box / glyphRender.width, rect.h * box / glyphRender.height);
    const int w = static_cast<int>(std::lround(glyphRender.width * fit));
    const int h = static_cast<int>(std::lround(glyphRender.height * fit));
    if (w <= 0 || h <= 0)
        return true;
    const SDL_Rect at{rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
    int shownWidth = w;
    if (fill.method == FillMethod::Horizontal && fill.amount < 1) {
        // A meter drawn as a glyph empties as its shape would: only the rectangle's left share shows.
        const int filledRight = rect.x + static_cast<int>(std::lround(rect.w * std::max(fill.amount, 0.0f)));
        shownWidth = std::clamp(filledRight - at.x, 0, w);
    } else if (fill.method == FillMethod::Radial360 && fill.amount <= 0) {
        shownWidth = 0;
    }
    // What of the glyph the surface's clip rectangle lets through, in the glyph's own pixels. A glyph
    // wholly outside it is neither scaled nor kept: scaled to a rectangle far off the screen it would
    // cost its whole size in memory for nothing seen.
    const SDL_Rect& clip = target->clip_rect;
    const PixelRect visible =
        Intersect({0, 0, shownWidth, h}, {clip.x - at.x, clip.y - at.y, clip.w, clip.h});
    if (visible.w <= 0 || visible.h <= 0)
        return true;
    if (w > target->w || h > target->h) {
        if (SDL_Surface* picture = source())
            DrawGlyphPart(target, *picture, color, at, visible);
        doneScaling();
        return true;
    }
    keyBuffer.assign(style.glyph);
    keyBuffer.append(reinterpret_cast<const char*>(&w), sizeof w);
    keyBuffer.append(reinterpret_cast<const char*>(&h), sizeof h);
    auto scaled = scaledGlyphs.find(keyBuffer);
    if (scaled == scaledGlyphs.end()) {
        SDL_Surface* picture = source();
        if (picture == nullptr)
            return true;
        ScaledGlyph made{ScaledCopy(*picture, nullptr, w, h)};
        doneScaling();
        if (made.surface)
            scaledGlyphBytes += SurfaceBytes(*made.surface);
        scaled = scaledGlyphs.emplace(keyBuffer, std::move(made)).first;
    }
    scaled->second.lastDrawn = drawCount;
    SDL_Surface* glyph = scaled->second.surface.get();
    if (glyph == nullptr)
        return true;
    SDL_Rect shown{0, 0, shownWidth, h};
    SDL_Rect to{at.x, at.y, shownWidth, h};
    Blend(glyph, color, shown, to, target);
    return true;
}

void SoftwareRenderer::RenderGlyph(TTF_Font* font, const std::string& glyph, GlyphRender& render) {
    SDL_Surface* made = Sdl().TTF_RenderUTF8_Blended(font, glyph.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* converted =
        made ? Sdl().SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    Sdl().SDL_FreeSurface(made);
    render.surface = Surface(converted, Sdl().SDL_FreeSurface);
    render.width = converted != nullptr ? converted->w : 0;
    render.height = converted != nullptr ? converted->h : 0;
    if (converted != nullptr)
        glyphRenderBytes += SurfaceBytes(*converted);
}

void SoftwareRenderer::DrawGlyphPart(SDL_Surface* target, SDL_Surface& source, const Color& color,
                                     const SDL_Rect& at, const PixelRect& visible) {
    // Larger than the screen: only the source pixels under the visible part are scaled, once, and not
    // kept; a glyph zoomed over the whole screen then costs about a screen's worth of memory.
    const double sx = static_cast<double>(at.w) / source.w, sy = static_cast<double>(at.h) / source.h;
    const int left = std::max(static_cast<int>(std::floor(visible.x / sx)), 0);
    const int top = std::max(static_cast<int>(std::floor(visible.y / sy)), 0);
    const int right = std::min(static_cast<int>(std::ceil((visible.x + visible.w) / sx)), source.w);
    const int bottom = std::min(static_cast<int>(std::ceil((visible.y + visible.h) / sy)), source.h);
    if (right <= left || bottom <= top)
        return;
    const SDL_Rect from{left, top, right - left, bottom - top};
    // The part's place in the glyph, in whole pixels.
    const int x0 = static_cast<int>(std::lround(left * sx)), x1 = static_cast<int>(std::lround(right * sx));
    const int y0 = static_cast<int>(std::lround(top * sy)), y1 = static_cast<int>(std::lround(bottom * sy));
    if (x1 <= x0 || y1 <= y0)
        return;
    const Surface part = ScaledCopy(source, &from, x1 - x0, y1 - y0);
    if (!part)
        return;
    // Cut to the visible part, so a meter's fill still ends where it should.
    const int cutLeft = std::max(visible.x - x0, 0), cutTop = std::max(visible.y - y0, 0);
    SDL_Rect shown{cutLeft, cutTop, std::min(visible.x + visible.w - x0, x1 - x0) - cutLeft,
                   std::min(visible.y + visible.h - y0, y1 - y0) - cutTop};
    SDL_Rect to{at.x + x0 + cutLeft, at.y + y0 + cutTop, shown.w, shown.h};
    Blend(part.get(), color, shown, to, target);
}

SoftwareRenderer::Surface SoftwareRenderer::ScaledCopy(SDL_Surface& source, const SDL_Rect* from, int w,
                                                       int h) {
    Surface made(Sdl().SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                 Sdl().SDL_FreeSurface);
    if (!made)
        return made;
    SDL_Rect sourceRect{};
    SDL_Rect* part = nullptr;
    if (from != nullptr) {
        sourceRect = *from;
        part = &sourceRect;
    }
    if (Sdl().SDL_SoftStretchLinear(&source, part, made.get(), nullptr) != 0)
        Sdl().SDL_UpperBlitScaled(&source, part, made.get(), nullptr);
    Sdl().SDL_SetSurfaceBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    return made;
}

void SoftwareRenderer::Blend(SDL_Surface* glyph, const Color& color, SDL_Rect& shown, SDL_Rect& to,
                             SDL_Surface* target) {
    Sdl().SDL_SetSurfaceColorMod(glyph, Channel(color.r), Channel(color.g), Channel(color.b));
    Sdl().SDL_SetSurfaceAlphaMod(glyph, Channel(color.a));
    Sdl().SDL_UpperBlit(glyph, &shown, target, &to);
}

TTF_Font* SoftwareRenderer::Font(int size, bool bold) {
    // One font of each weight, set to the size asked: a font opened for each size a text is drawn or tried
    // at (the saga map's nodes alone are drawn at dozens) would hold its own face and shaping tables.
    // What is measured at a size is kept (words, line heights), so the size changes when something new
    // is measured or first rendered.
    size = std::clamp(size, 1, 512);
    SizedFont& slot = fonts[bold ? 1 : 0];
    if (!slot.font) {
        const auto file = fontFolder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        slot.font.reset(Sdl().TTF_OpenFont(file.string().c_str(), size));
        slot.size = size;
        if (!slot.font && !fontMissingLogged) {
            fontMissingLogged = true;
            Debug::LogError("Font not loaded: " + file.string() + ": " + Sdl().SDL_GetError());
        }
    } else if (slot.size != size) {
        if (Sdl().TTF_SetFontSize(slot.font.get(), size) != 0) {
            // The font stays at a size it had, which no longer tells which: it is opened afresh.
            slot.font.reset();
            return Font(size, bold);
        }
        slot.size = size;
    }
    return slot.font.get();
}

int SoftwareRenderer::LineSkip(int size, bool bold) {
    if (const auto found = lineSkips.find({size, bold}); found != lineSkips.end())
        return found->second;
    TTF_Font* font = Font(size, bold);
    if (font == nullptr)
        return -1;
    const int skip = Sdl().TTF_FontLineSkip(font);
    lineSkips.emplace(std::pair{size, bold}, skip);
    return skip;
}

void SoftwareRenderer::KeepVisibleCharacters(std::vector<TextRun>& runs, int limit) {
    int left = limit;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (!runs[r].sprite.empty()) {
            if (left == 0) {
                runs.resize(r);
                return;
            }
            --left;
            continue;
        }
        std::string& run = runs[r].text;
        std::size_t end = 0;
        while (end < run.size() && left > 0) {
            // One code point: its lead byte and the continuation bytes after it.
            ++end;
            while (end < run.size() && (static_cast<unsigned char>(run[end]) & 0xC0) == 0x80)
                ++end;
            --left;
        }
        if (end < run.size()) {
            run.resize(end);
            runs[r].lineBreak = false;
            runs.resize(r + 1);
            return;
        }
        if (runs[r].lineBreak) {
            if (left == 0) {
                runs[r].lineBreak = false;
                runs.resize(r + 1);
                return;
            }
            --left;
        }
    }
}

std::vector<TextRun> SoftwareRenderer::ParseRichText(const std::string& text, float baseSize) {
    std::vector<TextRun> runs;
    std::vector<bool> bold{false};
    std::vector<std::pair<bool, Color>> colors{{false, Color::White()}};
    std::vector<float> sizes{baseSize};
    int noBreak = 0;
    TextRun current;
    const auto style = [&] {
        current.noBreak = noBreak > 0;
        current.bold = bold.back();
        current.hasColor = colors.back().first;
        current.color = colors.back().second;
        current.size = sizes.back();
    };
    const auto flush = [&](bool lineBreak) {
        if (!current.text.empty() || lineBreak) {
            current.lineBreak = lineBreak;
            runs.push_back(current);
        }
        current = TextRun();
        style();
    };
    style();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            flush(true);
            continue;
        }
        const std::size_t close = c == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            current.text += c;
            continue;
        }
        const std::string tag = text.substr(i + 1, close - i - 1);
        i = close;
        flush(false);
        if (tag == "b") {
            bold.push_back(true);
        } else if (tag == "/b") {
            if (bold.size() > 1)
                bold.pop_back();
        } else if (tag.rfind("color=", 0) == 0) {
            Color parsed;
            std::string value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (SpriteStyles::ParseColor(value, parsed))
                colors.push_back({true, parsed});
            else
                colors.push_back(colors.back());
        } else if (tag == "/color") {
            if (colors.size() > 1)
                colors.pop_back();
        } else if (tag.rfind("size=", 0) == 0) {
            const std::string value = tag.substr(5);
            char* end = nullptr;
            const float number = std::strtof(value.c_str(), &end);
            const bool percent = end && *end == '%';
            sizes.push_back(number > 0 ? (percent ? baseSize * number / 100.0f : number) : sizes.back());
        } else if (tag == "/size") {
            if (sizes.size() > 1)
                sizes.pop_back();
        } else if (tag == "nobr") {
            ++noBreak;
        } else if (tag == "/nobr") {
            noBreak = std::max(noBreak - 1, 0);
        } else if (std::string name = Text::SpriteTagName(tag); !name.empty()) {
            style();
            current.sprite = std::move(name);
            runs.push_back(current);
            current = TextRun();
        }
        style();
    }
    flush(false);
    return runs;
}

namespace {

constexpr const char* kSaturation = "_Saturation";

// A world point as a screen pixel with y up: as it stands on an overlay canvas, else seen through the camera.
Vector3 OnScreen(const Vector3& world, const Camera* camera) {
    return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

SoftwareRenderer::PixelRect Bounds(const std::array<Vector3, 4>& corners, int screenHeight) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    const int x0 = static_cast<int>(std::lround(minX));
    const int x1 = static_cast<int>(std::lround(maxX));
    const int top = static_cast<int>(std::lround(screenHeight - maxY));
    const int bottom = static_cast<int>(std::lround(screenHeight - minY));
    return {x0, top, x1 - x0, bottom - top};
}

}  // namespace

SoftwareRenderer::PixelRect SoftwareRenderer::ScreenRect(const Transform* transform, int screenHeight,
                                                         const Camera* camera, float& scale) const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform);
    if (!rect)
        return {};
    auto corners = rect->GetWorldCorners();
    for (auto& corner : corners)
        corner = OnScreen(corner, camera);
    const PixelRect pixels = Bounds(corners, screenHeight);
    const float localHeight = rect->Rect().height;
    scale = localHeight > 0 ? pixels.h / localHeight : std::abs(rect->LossyScale().y);
    return pixels;
}

void SoftwareRenderer::Draw(SDL_Surface* target) {
    maskArea.reset();
    panelColor.reset();
    Sdl().SDL_SetClipRect(target, nullptr);
    Sdl().SDL_FillRect(target, nullptr, Sdl().SDL_MapRGBA(target->format, 0, 0, 0, 255));
    // What the world's cameras see comes first, by sorting order; the overlay canvases draw over it. A
    // scene with cameras of its own (an additive scene such as the saga map) is drawn by those cameras,
    // each taking the layers of its culling mask, after the main camera and in the order of their
    // depths; the main camera draws every other scene. Within a camera's share the screens bound to it
    // (screen-camera canvases) cover its sprites, whatever the sprites' own orders: a popup or a screen is
    // never drawn under the floor it opens over. A world canvas sorted on a canvas layer (order 0 up, as
    // the layers' list gives) is drawn among those screens by its order, so the tutorial's hand moved to
    // a popup's layer points over it; one given a negative order stays among the sprites.
    const Camera* mainCamera = Camera::main();
    std::vector<const Camera*> sceneCameras;
    for (const Camera* camera : Camera::allCameras())
        if (camera != mainCamera && camera->IsActiveAndEnabled())
            sceneCameras.push_back(camera);
    std::stable_sort(sceneCameras.begin(), sceneCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    struct WorldItem {
        int pass;
        bool withScreens;  // drawn after the sprites, among the screens
        int order;
        const Canvas* canvas;
        const SpriteRenderer* sprite;
    };
    std::vector<WorldItem> world;
    std::vector<const Canvas*> overlays;
    auto spritePass = [&](const SpriteRenderer* sprite, bool& drawn) {
        const GameObject* go = sprite->GetGameObject();
        bool sceneHasCamera = false;
        for (std::size_t i = 0; i < sceneCameras.size(); ++i) {
            if (sceneCameras[i]->GetGameObject()->GetScene() != go->GetScene())
                continue;
            sceneHasCamera = true;
            if ((sceneCameras[i]->CullingMask() & (1 << go->Layer())) != 0) {
                drawn = true;
                return static_cast<int>(i) + 1;
            }
        }
        drawn = !sceneHasCamera && mainCamera != nullptr;
        return 0;
    };
    auto canvasPass = [&](const Canvas* canvas) {
        const Camera* camera = canvas->RootCanvas()->EventCamera();
        for (std::size_t i = 0; i < sceneCameras.size(); ++i)
            if (sceneCameras[i] == camera)
                return static_cast<int>(i) + 1;
        return 0;
    };
    std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    scenes.push_back(SceneManager::DontDestroyOnLoadScene());
    for (const Scene* scene : scenes) {
        for (const GameObject* root : scene->GetRootGameObjects()) {
            if (!root->ActiveInHierarchy())
                continue;
            for (const Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
                if (!canvas->IsActiveAndEnabled() || !IsSortGroup(canvas))
                    continue;
                if (canvas->RootCanvas()->IsOverlay())
                    overlays.push_back(canvas);
                else
                    world.push_back({canvasPass(canvas),
                                     canvas->RootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceCamera ||
                                         canvas->SortingOrder() >= 0,
                                     canvas->SortingOrder(), canvas, nullptr});
            }
            for (const SpriteRenderer* sprite : root->GetComponentsInChildren<SpriteRenderer>()) {
                if (!sprite->IsActiveAndEnabled())
                    continue;
                bool drawn = false;
                const int pass = spritePass(sprite, drawn);
                if (drawn)
                    world.push_back({pass, false, sprite->SortingOrder(), nullptr, sprite});
            }
        }
    }
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.pass != b.pass)
            return a.pass < b.pass;
        return a.withScreens != b.withScreens ? b.withScreens : a.order < b.order;
    });
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    ++drawCount;
    for (const WorldItem& item : world) {
        if (item.canvas != nullptr) {
            if (const Camera* camera = item.canvas->RootCanvas()->EventCamera())
                DrawObject(target, item.canvas->GetGameObject(), item.canvas, camera);
        } else {
            DrawSprite(target, *item.sprite, item.pass == 0 ? mainCamera : sceneCameras[item.pass - 1]);
        }
    }
    for (const Canvas* canvas : overlays)
        DrawCanvas(target, canvas);
    // Words that change every frame (counters, timers) would pile up; past a bound, only what this frame
    // drew is kept.
    constexpr std::size_t kMaxCachedTexts = 2048;
    constexpr std::size_t kMaxCachedTextBytes = 1u << 20;
    if (textCache.size() > kMaxCachedTexts || textCacheBytes > kMaxCachedTextBytes)
        DropUndrawn(textCache, textCacheBytes, drawCount);
    // So do the glyphs scaled to sizes an animation passes through (a pulse, a pop-in): past a bound in
    // bytes, the sizes this frame did not draw are scaled again when they next show.
    constexpr std::size_t kMaxScaledGlyphBytes = 4u << 20;
    if (scaledGlyphBytes > kMaxScaledGlyphBytes)
        DropUndrawn(scaledGlyphs, scaledGlyphBytes, drawCount);
    // The font's pictures of the glyphs are needed only to scale a glyph to a new size; past a bound, those
    // this frame did not scale from are let go (their sizes kept) and rendered again when next needed.
    constexpr std::size_t kMaxGlyphRenderBytes = 1u << 20;
    if (glyphRenderBytes > kMaxGlyphRenderBytes)
        for (auto& [glyph, render] : glyphRenders)
            if (render.surface && render.lastDrawn != drawCount) {
                glyphRenderBytes -= SurfaceBytes(*render.surface);
                render.surface.reset();
            }
}

void SoftwareRenderer::DrawCanvas(SDL_Surface* target, const Canvas* canvas) {
    DrawObject(target, canvas->GetGameObject(), canvas, nullptr);
}

void SoftwareRenderer::DrawSprite(SDL_Surface* target, const SpriteRenderer& sprite, const Camera* camera) {
    // A sprite is one world unit square, sized by its transform's scale.
    const Transform* t = sprite.GetTransform();
    const Vector3 scale = t->LossyScale();
    const Vector3 right = t->Right() * (scale.x / 2), up = t->Up() * (scale.y / 2), centre = t->Position();
    const std::array<Vector3, 4> corners = {
        OnScreen(centre - right - up, camera), OnScreen(centre - right + up, camera),
        OnScreen(centre + right + up, camera), OnScreen(centre + right - up, camera)};
    for (const Vector3& corner : corners)
        if (corner.z <= 0)
            return;
    const Material* material = sprite.MaterialIfAny();
    const float saturation =
        material != nullptr && material->HasFloat(kSaturation) ? material->GetFloat(kSaturation) : 1.0f;
    DrawShape(target, sprite.Sprite(), sprite.GetColor(), ShapeFill{}, Bounds(corners, target->h),
              GroupAlpha(sprite.GetGameObject()), saturation);
}

void SoftwareRenderer::DrawObject(SDL_Surface* target, const GameObject* object, const Canvas* group,
                                  const Camera* camera) {
    if (!object->ActiveInHierarchy())
        return;
    if (const auto* canvas = object->GetComponent<Canvas>(); canvas && canvas != group) {
        // A nested canvas that sorts itself is drawn with its own group; a disabled one hides its tree.
        if (!canvas->Enabled() || IsSortGroup(canvas))
            return;
    }
    // A mask clips its whole subtree to its rectangle, within the masks above it.
    const std::optional<PixelRect> outerMask = maskArea;
    const auto* mask = object->GetComponent<RectMask2D>();
    const bool masks = mask != nullptr && mask->Enabled();
    if (masks) {
        float unused = 1;
        const PixelRect area = ScreenRect(object->GetTransform(), target->h, camera, unused);
        maskArea = outerMask ? Intersect(*outerMask, area) : area;
        ApplyClip(target, nullptr);
    }
    const auto* image = object->GetComponent<Image>();
    const auto* text = object->GetComponent<Text>();
    const std::optional<Color> outerPanel = panelColor;
    if ((image && image->IsActiveAndEnabled()) || (text && text->IsActiveAndEnabled())) {
        float scale = 1;
        const PixelRect rect = ScreenRect(object->GetTransform(), target->h, camera, scale);
        const float alpha = GroupAlpha(object);
        if (image && image->IsActiveAndEnabled())
            NotePanel(*image, alpha);
        if (image && image->IsActiveAndEnabled())
            DrawShape(target, image->Sprite(), image->GetColor(),
                      ShapeFill{image->FillAmount(), image->FillMethod()}, rect, alpha);
        if (text && text->IsActiveAndEnabled())
            DrawText(target, *text, rect, scale, alpha);
    }
    for (const Transform* child : object->GetTransform()->Children())
        DrawObject(target, child->GetGameObject(), group, camera);
    if (masks) {
        maskArea = outerMask;
        ApplyClip(target, nullptr);
    }
    panelColor = outerPanel;
}

void SoftwareRenderer::NotePanel(const Image& image, float alpha) {
    // A mostly opaque shape is what the texts on it and below it are read against; an icon or a faint
    // shade is not.
    const SpriteStyle style = image.Sprite().empty() ? SpriteStyle{} : styles.Find(image.Sprite());
    if (!style.glyph.empty() && !style.overShape)
        return;
    const Color tint = image.GetColor();
    const Color color(style.color.r * tint.r, style.color.g * tint.g, style.color.b * tint.b,
                      style.color.a * tint.a * alpha);
    if (color.a >= 0.5f)
        panelColor = color;
}

SoftwareRenderer::PixelRect SoftwareRenderer::Intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void SoftwareRenderer::ApplyClip(SDL_Surface* target, const PixelRect* inner) {
    std::optional<PixelRect> area = maskArea;
    if (inner != nullptr)
        area = area ? Intersect(*area, *inner) : *inner;
    if (!area) {
        Sdl().SDL_SetClipRect(target, nullptr);
        return;
    }
    const SDL_Rect clip{area->x, area->y, area->w, area->h};
    Sdl().SDL_SetClipRect(target, &clip);
}

void SoftwareRenderer::DrawShape(SDL_Surface* target, const std::string& sprite, const Color& tint,
                                 const ShapeFill& fill, const PixelRect& rect, float alpha,
                                 float saturation) {
    if (rect.w <= 0 || rect.h <= 0)
        return;
    SpriteStyle style;
    if (!sprite.empty())
        style = styles.Find(sprite);
    Color color(style.color.r * tint.r, style.color.g * tint.g, style.color.b * tint.b,
                style.color.a * tint.a * alpha);
    if (saturation < 1) {
        // A material's "_Saturation" blends the colour towards its own grey.
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        const float s = std::clamp(saturation, 0.0f, 1.0f);
        color = Color(grey + (color.r - grey) * s, grey + (color.g - grey) * s, grey + (color.b - grey) * s,
                      color.a);
    }
    if (color.a <= 0)
        return;
    if (!style.glyph.empty() && GlyphFont() != nullptr) {
        if (style.overShape)
            FillShape(target, style.shape, color, fill, rect);
        const Color glyphColor = style.tinted ? color : Color(tint.r, tint.g, tint.b, tint.a * alpha);
        DrawGlyph(target, style, glyphColor, fill, rect);
        return;
    }
    FillShape(target, style.shape, color, fill, rect);
    if (!style.label.empty())
        DrawLabel(target, style.label, rect, color.a);
}

namespace {

/// Blends the pixels of the row's span whose centres lie within `sweep` radians clockwise from straight up
/// around (cx, cy), in runs.
void BlendSector(const SpanBlender& blender, int y, int begin, int end, float cx, float cy, float sweep) {
    const float dy = y + 0.5f - cy;
    int runBegin = -1;
    for (int x = begin; x < end; ++x) {
        // Screen y grows downward: straight up is -dy, and clockwise turns toward +x.
        float angle = std::atan2(x + 0.5f - cx, -dy);
        if (angle < 0)
            angle += 2 * std::numbers::pi_v<float>;
        const bool inside = angle < sweep;
        if (inside && runBegin < 0)
            runBegin = x;
        if (!inside && runBegin >= 0) {
            blender.Blend(y, runBegin, x);
            runBegin = -1;
        }
    }
    if (runBegin >= 0)
        blender.Blend(y, runBegin, end);
}

}  // namespace

void SoftwareRenderer::FillShape(SDL_Surface* target, SpriteShape shape, const Color& color,
                                 const ShapeFill& fill, const PixelRect& rect) {
    // A partly filled image shows its left share, or its sector from the top running clockwise.
    const bool radial = fill.method == FillMethod::Radial360;
    if (radial && fill.amount <= 0)
        return;
    const float sweep = radial ? fill.amount * 2 * std::numbers::pi_v<float> : 0;
    const int filledRight =
        radial ? rect.x + rect.w : rect.x + static_cast<int>(std::lround(rect.w * fill.amount));
    // The surface's clip rectangle (the whole surface, or a mask's area) bounds what is filled.
    const SDL_Rect& area = target->clip_rect;
    const int xBegin = std::max(rect.x, area.x);
    const int xEnd = std::min(filledRight, area.x + area.w);
    const int yBegin = std::max(rect.y, area.y);
    const int yEnd = std::min(rect.y + rect.h, area.y + area.h);
    const float cx = rect.x + rect.w / 2.0f, cy = rect.y + rect.h / 2.0f;
    const float rx = rect.w / 2.0f, ry = rect.h / 2.0f;
    const float radius = std::min(rect.w, rect.h) * 0.2f;
    if (SDL_MUSTLOCK(target))
        Sdl().SDL_LockSurface(target);
    const SpanBlender blender(target, color);
    for (int y = yBegin; y < yEnd; ++y) {
        int spanBegin = xBegin, spanEnd = xEnd;
        if (shape != SpriteShape::Rect) {
            // The half width of the shape on this row's pixel centres; pixels whose centre lies within it
            // are inside.
            const float py = y + 0.5f;
            float halfWidth;
            if (shape == SpriteShape::Circle) {
                const float dy = (py - cy) / ry;
                if (dy * dy > 1.0f)
                    continue;
                halfWidth = rx * std::sqrt(1.0f - dy * dy);
            } else {
                const float qy = std::max(std::abs(py - cy) - (ry - radius), 0.0f);
                if (qy > radius)
                    continue;
                halfWidth = (rx - radius) + std::sqrt(radius * radius - qy * qy);
            }
            spanBegin = std::max(spanBegin, static_cast<int>(std::ceil(cx - halfWidth - 0.5f)));
            spanEnd = std::min(spanEnd, static_cast<int>(std::floor(cx + halfWidth - 0.5f)) + 1);
        }
        if (radial && fill.amount < 1) {
            BlendSector(blender, y, spanBegin, spanEnd, cx, cy, sweep);
            continue;
        }
        blender.Blend(y, spanBegin, spanEnd);
    }
    if (SDL_MUSTLOCK(target))
        Sdl().SDL_UnlockSurface(target);
}

SoftwareRenderer::RenderedText* SoftwareRenderer::Rendered(int size, bool bold, std::uint32_t rgb,
                                                           std::string_view text) {
    // The key is the style's bytes followed by the text; the buffer is reused, so a hit allocates nothing.
    keyBuffer.clear();
    keyBuffer.append(reinterpret_cast<const char*>(&size), sizeof size);
    keyBuffer.append(reinterpret_cast<const char*>(&rgb), sizeof rgb);
    keyBuffer.push_back(bold ? 'b' : 'r');
    const std::size_t styleBytes = keyBuffer.size();
    keyBuffer.append(text);
    auto found = textCache.find(keyBuffer);
    if (found == textCache.end()) {
        // Only measured here: a word is rendered when it is first drawn where it can be seen, so the sizes
        // a text is fitted at and the words off the screen cost no pictures.
        RenderedText rendered;
        wordBuffer.assign(text);
        if (TTF_Font* font = Font(size, bold))
            Sdl().TTF_SizeUTF8(font, wordBuffer.c_str(), &rendered.width, &rendered.height);
        rendered.size = size;
        rendered.bold = bold;
        rendered.rgb = rgb;
        found = textCache.emplace(keyBuffer, std::move(rendered)).first;
        // The map's keys stay where they are while their entries live.
        found->second.text = std::string_view(found->first).substr(styleBytes);
    }
    found->second.lastDrawn = drawCount;
    return &found->second;
}

SDL_Surface* SoftwareRenderer::Picture(RenderedText& text) {
    if (!text.renderTried) {
        text.renderTried = true;
        TTF_Font* font = text.text.empty() ? nullptr : Font(text.size, text.bold);
        if (font != nullptr) {
            wordBuffer.assign(text.text);
            const SDL_Color color{static_cast<Uint8>(text.rgb >> 16), static_cast<Uint8>(text.rgb >> 8),
                                  static_cast<Uint8>(text.rgb), 255};
            text.surface = {Sdl().TTF_RenderUTF8_Blended(font, wordBuffer.c_str(), color),
                            Sdl().SDL_FreeSurface};
            if (text.surface)
                textCacheBytes += SurfaceBytes(*text.surface);
        }
    }
    return text.surface.get();
}

void SoftwareRenderer::Blit(SDL_Surface* target, RenderedText& text, int x, int y, float alpha) {
    // A word wholly off the surface's clip area is not rendered; its measured box, widened by a line's
    // height for what a glyph may stick out of it, decides.
    const SDL_Rect& clip = target->clip_rect;
    const int margin = std::max(text.height, 1);
    const PixelRect reach{x - margin, y - margin, text.width + 2 * margin, text.height + 2 * margin};
    const PixelRect seen = Intersect(reach, {clip.x, clip.y, clip.w, clip.h});
    if (seen.w <= 0 || seen.h <= 0)
        return;
    SDL_Surface* glyphs = Picture(text);
    if (!glyphs)
        return;
    Sdl().SDL_SetSurfaceAlphaMod(glyphs, Channel(alpha));
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    Sdl().SDL_UpperBlit(glyphs, nullptr, target, &at);
}

void SoftwareRenderer::DrawLabel(SDL_Surface* target, const std::string& label, const PixelRect& rect,
                                 float alpha) {
    constexpr std::uint32_t kLabelColor = 0x202020;
    int size = std::min(rect.h / 2, 48);
    if (size < 6)
        return;
    // Drawn only within its rectangle: one off the screen is not even measured.
    const SDL_Rect& clip = target->clip_rect;
    const PixelRect seen = Intersect(rect, {clip.x, clip.y, clip.w, clip.h});
    if (seen.w <= 0 || seen.h <= 0)
        return;
    if (!Font(size, true))
        return;
    RenderedText* text = Rendered(size, true, kLabelColor, label);
    // A long label shrinks to fit the width.
    if (text->width > rect.w * 0.9f && text->width > 0) {
        size = static_cast<int>(static_cast<float>(size) * rect.w * 0.9f / static_cast<float>(text->width));
        if (size < 6)
            return;
        text = Rendered(size, true, kLabelColor, label);
    }
    const SDL_Surface* picture = Picture(*text);
    if (!picture)
        return;
    ApplyClip(target, &rect);
    Blit(target, *text, rect.x + (rect.w - picture->w) / 2, rect.y + (rect.h - picture->h) / 2, alpha);
    ApplyClip(target, nullptr);
}

bool SoftwareRenderer::LayOutText(const std::vector<TextRun>& runs, float sizeScale, const Color& base,
                                  int width, bool wrap) {
    layoutWords.clear();
    layoutLines.assign(1, TextLine{});
    int x = 0;
    const auto newLine = [&](int fallbackHeight) {
        TextLine& line = layoutLines.back();
        if (line.height == 0)
            line.height = fallbackHeight;
        layoutLines.push_back(TextLine{});
        x = 0;
    };
    for (const TextRun& run : runs) {
        const int size = std::max(1, static_cast<int>(std::lround(run.size * sizeScale)));
        const int lineSkip = LineSkip(size, run.bold);
        if (lineSkip < 0)
            return false;
        Color c = run.hasColor ? run.color : base;
        if (panelColor)
            c = ColorUtility::ReadableOn(c, *panelColor);
        const std::uint32_t rgb = (static_cast<std::uint32_t>(Channel(c.r)) << 16) |
                                  (static_cast<std::uint32_t>(Channel(c.g)) << 8) | Channel(c.b);
        if (!run.sprite.empty()) {
            const int side = TextMetrics::IconSide(lineSkip);
            const int advance = TextMetrics::IconAdvanceOfSide(side);
            if (wrap && x > 0 && x + advance > width)
                newLine(lineSkip);
            TextLine& line = layoutLines.back();
            line.height = std::max(line.height, lineSkip);
            line.width = line.inkWidth = x + advance;
            layoutWords.push_back(
                {nullptr, x, static_cast<int>(layoutLines.size() - 1), c.a, &run.sprite, side});
            x += advance;
            continue;
        }
        // Words wrap at the rectangle's width; a word wider than a line stays whole, and so does a run
        // that must not break (`<nobr>`), which moves to a new line as one piece.
        const std::string_view all(run.text);
        if (run.noBreak && wrap && x > 0 && !all.empty() &&
            x + Rendered(size, run.bold, rgb, all)->width > width)
            newLine(lineSkip);
        std::size_t start = 0;
        while (start < all.size()) {
            std::size_t end = all.find(' ', start);
            end = end == std::string_view::npos ? all.size() : end + 1;
            const std::string_view text = all.substr(start, end - start);
            RenderedText* word = Rendered(size, run.bold, rgb, text);
            start = end;
            if (wrap && !run.noBreak && x > 0 && x + word->width > width)
                newLine(word->height);
            TextLine& line = layoutLines.back();
            line.height = std::max(line.height, lineSkip);
            // A line's trailing space does not count towards where it is aligned.
            line.width = x + word->width;
            line.inkWidth = text.back() == ' '
                                ? x + Rendered(size, run.bold, rgb, text.substr(0, text.size() - 1))->width
                                : line.width;
            layoutWords.push_back({word, x, static_cast<int>(layoutLines.size() - 1), c.a});
            x += word->width;
        }
        if (run.lineBreak)
            newLine(lineSkip);
    }
    return true;
}

void SoftwareRenderer::DrawText(SDL_Surface* target, const Text& text, const PixelRect& rect, float scale,
                                float alpha) {
    if (rect.w <= 0 || rect.h <= 0 || text.GetText().empty() || text.FontSize() <= 0)
        return;
    const Color base = text.GetColor();
    std::vector<TextRun> runs = ParseRichText(text.GetText(), text.FontSize());
    if (text.MaxVisibleCharacters() >= 0)
        KeepVisibleCharacters(runs, text.MaxVisibleCharacters());
    const auto blockHeight = [this] {
        int h = 0;
        for (const TextLine& line : layoutLines)
            h += line.height;
        return h;
    };
    const auto blockWidth = [this] {
        int w = 0;
        for (const TextLine& line : layoutLines)
            w = std::max(w, line.inkWidth);
        return w;
    };
    float size = text.FontSize();
    if (text.AutoSizing()) {
        // The size that fits depends only on the text, its sizes and its rectangle: found once.
        fitKey.assign(text.GetText());
        const auto addBytes = [this](const auto& value) {
            fitKey.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        addBytes(text.FontSize());
        addBytes(text.FontSizeMin());
        addBytes(text.FontSizeMax());
        addBytes(text.MaxVisibleCharacters());
        addBytes(rect.w);
        addBytes(rect.h);
        addBytes(scale);
        addBytes(text.WordWrapping());
        if (const auto fitted = fittedSizes.find(fitKey); fitted != fittedSizes.end()) {
            size = fitted->second;
        } else {
            bool fontMissing = false;
            size = TextLayout::AutoSize(text.FontSizeMin(), text.FontSizeMax(), [&](float candidate) {
                if (!LayOutText(runs, candidate / text.FontSize() * scale, base, rect.w,
                                text.WordWrapping())) {
                    fontMissing = true;
                    return false;
                }
                return blockWidth() <= rect.w && blockHeight() <= rect.h;
            });
            if (fontMissing)
                return;
            constexpr std::size_t kMaxFittedSizes = 1024;
            if (fittedSizes.size() >= kMaxFittedSizes)
                fittedSizes.clear();
            fittedSizes.emplace(fitKey, size);
        }
    }
    if (!LayOutText(runs, size / text.FontSize() * scale, base, rect.w, text.WordWrapping()))
        return;
    // Trailing empty line from a final line break takes no room.
    if (layoutLines.size() > 1 && layoutLines.back().width == 0 && layoutLines.back().height == 0)
        layoutLines.pop_back();
    const int height = blockHeight();
    int y = rect.y + TextLayout::BlockTop(text.GetVerticalAlignment(), rect.h, height);
    for (TextLine& line : layoutLines) {
        line.y = y;
        y += line.height;
        line.x = rect.x + TextLayout::LineStart(text.GetHorizontalAlignment(), rect.w, line.inkWidth);
    }
    const bool clip = text.Overflow() == TextOverflow::Truncate;
    if (clip)
        ApplyClip(target, &rect);
    for (const PlacedWord& word : layoutWords) {
        const TextLine& line = layoutLines[static_cast<std::size_t>(word.line)];
        // Each word sits on its line's baseline region: words of a smaller size keep to the line's top.
        if (word.sprite != nullptr) {
            const PixelRect icon{line.x + word.x + word.iconSize / 16,
                                 line.y + (line.height - word.iconSize) / 2, word.iconSize, word.iconSize};
            DrawShape(target, *word.sprite, Color(1, 1, 1, word.alpha), ShapeFill{}, icon, alpha);
            continue;
        }
        Blit(target, *word.text, line.x + word.x, line.y, word.alpha * alpha);
    }
    if (clip)
        ApplyClip(target, nullptr);
}

}  // namespace Engine::Render
