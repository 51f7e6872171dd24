#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/controls/TabSelectionUI.h"
#include "ui/shell/BaseFullscreenUI.h"
#include "ui/shell/FullscreenUIColors.h"

/// A full-screen screen painted in one of the full-screen colour themes.
class ColoredFullscreenUI : public BaseFullscreenUI {
public:
    /// Paints the background, the pattern and the tabs (when there are tabs) in the theme; a theme
    /// the database lacks is an InvalidOperationException.
    void SetColor(FullscreenUIColors color);
    /// Switches every tab on or off.
    void SetTabsInteractable(bool interactable);

    /// Template data: the background and pattern images and the optional tab strip.
    void SetParts(Engine::Image* backgroundImage, Engine::Image* patternImage, TabSelectionUI* tabStrip);

private:
    Engine::Weak<Engine::Image> background;
    Engine::Weak<Engine::Image> pattern;
    Engine::Weak<TabSelectionUI> tabs;
};
