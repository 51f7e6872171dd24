#pragma once

struct SDL_Surface;
union SDL_Event;

namespace Engine::Render {

/// Something drawn over the game in the desktop window (a developer console), which sees the window's
/// events before the game does.
class IWindowOverlay {
public:
    virtual ~IWindowOverlay() = default;
    /// True when the overlay took the input event, which then never reaches the game.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    /// Draws over the frame just drawn into the window's surface.
    virtual void Draw(SDL_Surface& surface) = 0;
};

}  // namespace Engine::Render
