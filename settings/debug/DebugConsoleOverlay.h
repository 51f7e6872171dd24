#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/IWindowOverlay.h"

/// The debug console over the desktop window, drawn with Dear ImGui: the registry's options by
/// category, each property with its editor and each button pressable. It draws and takes input only
/// while the console is open; builds without the debug panel have none.
class DebugConsoleOverlay final : public Engine::Render::IWindowOverlay {
public:
    ~DebugConsoleOverlay() override;
    /// Puts the console over every desktop window of the process; nothing without the debug panel.
    static void Install();

    bool HandleEvent(const SDL_Event& event) override;
    void Draw(SDL_Surface& surface) override;

    /// Where an option's editor or button was drawn in the last frame, in window pixels from the top
    /// left; empty when it was not drawn (its category folded, the console closed).
    struct ItemRect {
        float left, top, right, bottom;
    };
    std::optional<ItemRect> OptionRect(const std::string& name) const;

private:
    void EnsureContext();
    void BuildWindow();

    std::map<std::string, ItemRect> drawnOptions;
    bool contextMade = false;
    bool mouseDown = false;
};
