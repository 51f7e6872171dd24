#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/IWindowOverlay.h"
#include "engine/render/SoftwareRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace Engine::Render {

/// The game in a desktop window: a resizable portrait window drawn by the software renderer, with
/// the left mouse button as finger 0, Escape as the back key, minimising or losing focus as a pause
/// and closing as a quit.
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
    /// Draws the current scene state into the window.
    void Present();
    /// Turns one window event into input, pause, quit or a screen size change; the overlay sees it
    /// first and may take it.
    void Handle(const SDL_Event& event);
    /// The overlay drawn over every window's frame (null for none); it must outlive the windows.
    static void SetOverlay(IWindowOverlay* value) { overlay = value; }

private:
    void Close();

    static inline IWindowOverlay* overlay = nullptr;
    SoftwareRenderer renderer;
    struct WindowCloser {
        void operator()(SDL_Window* window) const;
    };
    std::unique_ptr<SDL_Window, WindowCloser> window;
    bool fingerDown = false;
    EventToken inputToken{};
    EventToken renderToken{};
    EventToken minimizeToken{};
    EventToken urlToken{};
};

}  // namespace Engine::Render
