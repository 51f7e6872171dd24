/*
 * Draws the developer console over the game's picture with ImGui and a software rasteriser, and
 * offers input events to it first. Draw creates the ImGui context the first time the console is
 * open, builds one window from the registered options, and blends the resulting triangles into the
 * SDL surface. HandleEvent fills the input state that the next frame reads, and its result tells
 * the caller whether the console took the event. Both work on the single global ImGui context.
 * Builds without the debug panel get empty versions of the same methods.
 */
#include "settings/debug/DebugConsoleOverlay.h"

#ifdef VELMORA_DEBUG_PANEL

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/SdlLibrary.h"
#include "settings/debug/DebugConsole.h"
#include "settings/debug/DebugOptionsRegistry.h"

namespace {

// The font atlas is the only texture the console draws with; solid fills sample its white texel.
struct ConsoleAtlas {
    // One byte of coverage per texel, row by row. The memory belongs to ImGui's font atlas and is
    // not freed here.
    const unsigned char* alpha = nullptr;
    int width = 0;
    int height = 0;
};

// How far each colour channel is shifted inside a pixel; the blending treats each channel as 8
// bits wide.
struct ConsolePixelFormat {
    int rShift, gShift, bShift;
};

// Twice the signed area of the triangle a, b, (x, y); the sign tells on which side of the edge the
// point lies. For a (0, 0), b (4, 0) and the point (0, 3) it gives 12, for an area of 6.
float EdgeFunction(const ImVec2& a, const ImVec2& b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Blends one textured, coloured triangle over 32-bit pixels, inside the clip rectangle.
void FillConsoleTriangle(const ImDrawVert& v0, const ImDrawVert& v1, const ImDrawVert& v2, const ImVec4& clip,
                         const ConsoleAtlas& atlas, SDL_Surface& surface, const ConsolePixelFormat& format) {
    const float area = EdgeFunction(v0.pos, v1.pos, v2.pos.x, v2.pos.y);
    // A triangle this thin covers nothing, and its area is a divisor below.
    if (std::fabs(area) < 1e-6f)
        return;
    // The triangle's bounding box, cut to the clip rectangle and the surface. The upper bounds are
    // exclusive, and this cut is what keeps the pixel writes inside the surface.
    const int minX = std::max(static_cast<int>(std::floor(std::min({v0.pos.x, v1.pos.x, v2.pos.x}))),
                              std::max(0, static_cast<int>(clip.x)));
    const int maxX = std::min(static_cast<int>(std::ceil(std::max({v0.pos.x, v1.pos.x, v2.pos.x}))),
                              std::min(surface.w, static_cast<int>(clip.z)));
    const int minY = std::max(static_cast<int>(std::floor(std::min({v0.pos.y, v1.pos.y, v2.pos.y}))),
                              std::max(0, static_cast<int>(clip.y)));
    const int maxY = std::min(static_cast<int>(std::ceil(std::max({v0.pos.y, v1.pos.y, v2.pos.y}))),
                              std::min(surface.h, static_cast<int>(clip.w)));
    const auto channel = [](ImU32 colour, int shift) { return static_cast<float>((colour >> shift) & 0xFF); };
    for (int y = minY; y < maxY; ++y) {
        // The pitch counts bytes and may include padding, so the row is found through a byte
        // pointer before the cast to pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = minX; x < maxX; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Each weight is 1 at its own corner and 0 on the opposite edge. Dividing by the
            // signed area makes the weights positive inside for either winding order.
            float w0 = EdgeFunction(v1.pos, v2.pos, px, py) / area;
            float w1 = EdgeFunction(v2.pos, v0.pos, px, py) / area;
            float w2 = 1.0f - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const float u = w0 * v0.uv.x + w1 * v1.uv.x + w2 * v2.uv.x;
            const float v = w0 * v0.uv.y + w1 * v1.uv.y + w2 * v2.uv.y;
            // A coordinate of exactly 1 would give the width, one past the last texel, so it is
            // clamped to the last one.
            const int tx =
                std::clamp(static_cast<int>(u * static_cast<float>(atlas.width)), 0, atlas.width - 1);
            const int ty =
                std::clamp(static_cast<int>(v * static_cast<float>(atlas.height)), 0, atlas.height - 1);
            const float texel = atlas.alpha[ty * atlas.width + tx] / 255.0f;
            const auto mix = [&](int shift) {
                return w0 * channel(v0.col, shift) + w1 * channel(v1.col, shift) +
                       w2 * channel(v2.col, shift);
            };
            const float alpha = mix(IM_COL32_A_SHIFT) / 255.0f * texel;
            if (alpha <= 0)
                continue;
            Uint32& pixel = row[x];
            // Mixes one channel with what is already there: 255 over 55 at an alpha of 0.5 gives
            // 127.5 + 27.5 = 155.
            const auto blend = [&](int from, int to) {
                const float dst = static_cast<float>((pixel >> to) & 0xFF);
                const float out = mix(from) * alpha + dst * (1.0f - alpha);
                return static_cast<Uint32>(std::clamp(out, 0.0f, 255.0f)) << to;
            };
            // Bits outside the three colour channels, such as the surface's alpha, are carried
            // over unchanged.
            const Uint32 keep =
                pixel & ~((0xFFu << format.rShift) | (0xFFu << format.gShift) | (0xFFu << format.bShift));
            pixel = keep | blend(IM_COL32_R_SHIFT, format.rShift) | blend(IM_COL32_G_SHIFT, format.gShift) |
                    blend(IM_COL32_B_SHIFT, format.bShift);
        }
    }
}

void RenderConsoleDrawData(const ImDrawData& data, const ConsoleAtlas& atlas, SDL_Surface& surface) {
    // Pixels are written as 32-bit values, so a surface of another depth gets no console.
    if (surface.format == nullptr || surface.format->BytesPerPixel != 4)
        return;
    const ConsolePixelFormat format{surface.format->Rshift, surface.format->Gshift, surface.format->Bshift};
    const Engine::Render::SdlLibrary& sdl = Engine::Render::Sdl();
    if (SDL_MUSTLOCK(&surface) && sdl.SDL_LockSurface(&surface) != 0)
        return;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback != nullptr)
                continue;
            const ImVec4 clip(cmd.ClipRect.x - data.DisplayPos.x, cmd.ClipRect.y - data.DisplayPos.y,
                              cmd.ClipRect.z - data.DisplayPos.x, cmd.ClipRect.w - data.DisplayPos.y);
            // Three indices make a triangle: with six elements, i takes 0 and 3. The indices count
            // from the command's own vertex offset.
            for (unsigned int i = 0; i + 2 < cmd.ElemCount; i += 3) {
                const ImDrawIdx* idx = &list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
                FillConsoleTriangle(list.VtxBuffer[static_cast<int>(cmd.VtxOffset + idx[0])],
                                    list.VtxBuffer[static_cast<int>(cmd.VtxOffset + idx[1])],
                                    list.VtxBuffer[static_cast<int>(cmd.VtxOffset + idx[2])], clip, atlas,
                                    surface, format);
            }
        }
    }
    if (SDL_MUSTLOCK(&surface))
        sdl.SDL_UnlockSurface(&surface);
}

// Runs an option's setter or button, logging what it throws rather than losing the frame.
template <class F>
void RunConsoleAction(const std::string& name, F&& action) {
    // Catching here also lets the caller reach its PopID and End calls, which ImGui needs in
    // balance.
    try {
        action();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(name + " failed: " + e.what());
    }
}

void OptionEditor(const DebugOption& option) {
    ImGui::PushID(option.name.c_str());
    // Buttons leave before the getter is called, since they have no value to show. Each way out of
    // this function pops the id pushed above.
    if (option.kind == DebugOption::Kind::Button) {
        if (ImGui::Button(option.name.c_str()))
            RunConsoleAction(option.name, option.press);
        ImGui::PopID();
        return;
    }
    double value = 0;
    try {
        value = option.get();
    } catch (const std::exception&) {
        // The name goes in as an argument, so a percent sign in it is not read as a format.
        ImGui::TextDisabled("%s: unavailable", option.name.c_str());
        ImGui::PopID();
        return;
    }
    bool changed = false;
    switch (option.kind) {
        case DebugOption::Kind::Bool: {
            bool on = value != 0;
            changed = ImGui::Checkbox(option.name.c_str(), &on);
            value = on ? 1 : 0;
            break;
        }
        case DebugOption::Kind::Int: {
            // The fraction is cut off for display: 2.7 shows as 2. A range's bounds are cut the
            // same way.
            int number = static_cast<int>(value);
            changed = option.range ? ImGui::SliderInt(option.name.c_str(), &number,
                                                      static_cast<int>(option.range->min),
                                                      static_cast<int>(option.range->max))
                                   : ImGui::InputInt(option.name.c_str(), &number);
            value = number;
            break;
        }
        case DebugOption::Kind::Float: {
            float number = static_cast<float>(value);
            changed = option.range ? ImGui::SliderFloat(option.name.c_str(), &number, option.range->min,
                                                        option.range->max)
                                   : ImGui::InputFloat(option.name.c_str(), &number);
            value = number;
            break;
        }
        case DebugOption::Kind::Button:
            break;
    }
    // The setter runs only when the widget reports an edit, so just showing an option never writes
    // the converted value back.
    if (changed)
        RunConsoleAction(option.name, [&] { option.set(value); });
    ImGui::PopID();
}

// Created on the first call and kept until the program ends, so the pointer given to DesktopWindow
// stays valid while the game runs.
DebugConsoleOverlay& ConsoleOverlayInstance() {
    static DebugConsoleOverlay overlay;
    return overlay;
}

}  // namespace

DebugConsoleOverlay::~DebugConsoleOverlay() {
    if (contextMade)
        ImGui::DestroyContext();
}

void DebugConsoleOverlay::Install() {
    Engine::Render::DesktopWindow::SetOverlay(&ConsoleOverlayInstance());
}

void DebugConsoleOverlay::EnsureContext() {
    if (contextMade)
        return;
    // HandleEvent and the destructor read this flag to know whether there is a context to use.
    contextMade = true;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With no file name ImGui neither loads nor saves its window layout.
    io.IniFilename = nullptr;
    // KeyMap holds positions in KeysDown, which HandleEvent fills by scancode, so these entries
    // must be scancodes and not key codes.
    io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
    io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
    io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
    io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
    io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels builds the atlas, which must be done before the first NewFrame.
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
    ImGui::StyleColorsDark();
}

bool DebugConsoleOverlay::HandleEvent(const SDL_Event& event) {
    if (!DebugConsole::IsOpen() || !contextMade)
        return false;
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            io.MousePos = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            // Motion is kept from the game only during a press the console took; otherwise both
            // see it.
            return mouseDown;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT)
                return io.WantCaptureMouse;
            io.MousePos = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A press the console takes keeps its release, so the game never sees half a tap.
            if (down && !ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow))
                return false;
            // A release whose press went to the game belongs to the game as well.
            if (!down && !mouseDown)
                return false;
            io.MouseDown[0] = down;
            mouseDown = down;
            return true;
        }
        case SDL_MOUSEWHEEL:
            // Added up, because several wheel events can arrive between two frames.
            io.MouseWheel += static_cast<float>(event.wheel.y);
            return io.WantCaptureMouse;
        case SDL_TEXTINPUT:
            io.AddInputCharactersUTF8(event.text.text);
            return io.WantTextInput;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = event.key.keysym.scancode;
            // The scancode is used as an array index, so one outside KeysDown is ignored.
            if (code >= 0 && code < IM_ARRAYSIZE(io.KeysDown))
                io.KeysDown[code] = event.type == SDL_KEYDOWN;
            return io.WantCaptureKeyboard;
        }
        default:
            return false;
    }
}

// Answers from the last drawn frame. An option in a collapsed category, or any option once Draw
// has seen the console closed, has no rectangle.
std::optional<DebugConsoleOverlay::ItemRect> DebugConsoleOverlay::OptionRect(const std::string& name) const {
    auto found = drawnOptions.find(name);
    if (found == drawnOptions.end())
        return std::nullopt;
    return found->second;
}

void DebugConsoleOverlay::BuildWindow() {
    drawnOptions.clear();
    // ImGui sets this to false when the window's close button is clicked.
    bool open = true;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 560), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug console", &open)) {
        for (const auto& [category, options] : DebugOptionsRegistry::Instance().ByCategory()) {
            if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
                continue;
            for (const DebugOption* option : options) {
                OptionEditor(*option);
                // These calls describe the last widget submitted, so they must directly follow the
                // option's editor.
                const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax();
                drawnOptions[option->name] = {low.x, low.y, high.x, high.y};
            }
        }
    }
    // End is required even when Begin returns false, as it does for a collapsed window.
    ImGui::End();
    if (!open)
        DebugConsole::Close();
}

void DebugConsoleOverlay::Draw(SDL_Surface& surface) {
    if (!DebugConsole::IsOpen()) {
        drawnOptions.clear();
        return;
    }
    EnsureContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(surface.w), static_cast<float>(surface.h));
    // ImGui needs a time step above zero after its first frame, so a step of 0 becomes 1/240 of a
    // second.
    io.DeltaTime = std::max(Engine::Time::unscaledDeltaTime(), 1.0f / 240.0f);
    // The order is fixed: widgets may be submitted only after NewFrame, and the draw data is ready
    // only after Render.
    ImGui::NewFrame();
    BuildWindow();
    ImGui::Render();
    unsigned char* pixels = nullptr;
    ConsoleAtlas atlas;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &atlas.width, &atlas.height);
    atlas.alpha = pixels;
    RenderConsoleDrawData(*ImGui::GetDrawData(), atlas, surface);
}

#else

// Without the panel nothing from ImGui is used, yet callers still link against the same methods.
DebugConsoleOverlay::~DebugConsoleOverlay() = default;
void DebugConsoleOverlay::Install() {}
// Returning false leaves the event to the game.
bool DebugConsoleOverlay::HandleEvent(const SDL_Event&) {
    return false;
}
void DebugConsoleOverlay::Draw(SDL_Surface&) {}
std::optional<DebugConsoleOverlay::ItemRect> DebugConsoleOverlay::OptionRect(const std::string&) const {
    return std::nullopt;
}

#endif
