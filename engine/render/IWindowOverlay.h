#pragma once

struct SDL_Surface;
union SDL_Event;

namespace Engine::Render {

/// Something drawn over the game (a developer console): over every frame of the desktop window, whose
/// events it sees before the game does, and over the frames written as screenshots.
class IWindowOverlay {
public:
    virtual ~IWindowOverlay() = default;
    /// The overlay of the process (null for none); it must outlive the windows and screenshots.
    static IWindowOverlay* Installed() { return installed; }
    static void Install(IWindowOverlay* value) { installed = value; }
    /// True when the overlay took the input event, which then never reaches the game.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    /// Draws over the frame just drawn into the window's surface.
    virtual void Draw(SDL_Surface& surface) = 0;

private:
    static inline IWindowOverlay* installed = nullptr;
};

}  // namespace Engine::Render
