#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/FramePacer.h"
#include "engine/render/IWindowOverlay.h"
#include "engine/render/SoftwareRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace Engine::Render {

/// The game in a desktop window: a resizable portrait window drawn by the software renderer, with
/// the left mouse button as finger 0, Escape as the back key, minimising or losing focus as a pause
/// and closing as a quit. A frame whose picture has not changed is not presented again, and the window
/// paces its frames (FramePacer). The frame goes straight to the window surface: SDL's framebuffer
/// acceleration, which would copy it through an OpenGL texture (a software rasteriser on most desktops
/// without a GPU), is off unless the SDL_FRAMEBUFFER_ACCELERATION environment variable turns it on.
class DesktopWindow {
public:
    /// Sprite styles come from `<resources>/Sprites/styles.json`.
    explicit DesktopWindow(const std::filesystem::path& resourcesRoot);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Opens the window at the size given (the screen takes its size) and hooks it into the frame:
    /// events are read in the input phase and the frame is drawn in the render phase. False (logged)
    /// when no window can be opened.
    bool Open(int width = 540, int height = 960, const char* title = "Velmora");
    /// Whether the window is open.
    bool IsOpen() const { return window != nullptr; }

    /// Reads the pending window events and feeds them to input and the application.
    void PollEvents();
    /// Draws the current scene state into the window; presents it when it differs from the frame shown.
    void Present();
    /// How long the frame now ending should last, from the game's target frame rate and the picture's
    /// stillness.
    std::chrono::microseconds FrameInterval() const;
    /// Whether a link the game opens goes to the desktop's opener: web pages and mail only, in one piece.
    static bool OpensOnTheDesktop(const std::string& url);
    /// A 64-bit digest of the surface's pixels. Two pictures that differ in one aligned run of 8 bytes
    /// (a pixel or two) always differ in it, since each step of the digest is one-to-one; pictures that
    /// differ more agree by chance one time in 2^64.
    static std::uint64_t FrameDigest(const SDL_Surface& surface);
    /// The frames presented since the window opened.
    long PresentedFrames() const { return presentedFrames; }
    /// Turns one window event into input, pause, quit or a screen size change; the overlay sees it
    /// first and may take it.
    void Handle(const SDL_Event& event);
    /// The overlay drawn over every window's frame and every screenshot (null for none); it must
    /// outlive the windows.
    static void SetOverlay(IWindowOverlay* value) { IWindowOverlay::Install(value); }

private:
    void Close();

    SoftwareRenderer renderer;
    struct WindowCloser {
        void operator()(SDL_Window* window) const;
    };
    std::unique_ptr<SDL_Window, WindowCloser> window;
    bool fingerDown = false;
    FramePacer pacer;
    // A digest of the picture last presented (its size and its pixels' FrameDigest), and whether the
    // window must be presented again whatever it shows.
    struct ShownFrame {
        int width = 0, height = 0;
        std::uint64_t digest = 0;
    };
    ShownFrame shownFrame;
    bool presentAnyway = true;
    long presentedFrames = 0;
    EventToken inputToken{};
    EventToken renderToken{};
    EventToken minimizeToken{};
    EventToken urlToken{};
};

}  // namespace Engine::Render
