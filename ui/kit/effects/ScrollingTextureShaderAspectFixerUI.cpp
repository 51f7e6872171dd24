/*
 * Recomputes the vertical scale at each enable, so a change of screen size shows only after the
 * next one. With x = 4 on a 1920 by 1080 screen, y becomes 2.25.
 */
#include "ui/kit/effects/ScrollingTextureShaderAspectFixerUI.h"

#include "engine/scene/GameObject.h"

#include "engine/app/Screen.h"
#include "engine/ui/Image.h"

namespace Quorvane {

void ScrollingTextureShaderAspectFixerUI::OnEnable() {
    auto* image = GetComponent<Engine::Image>();
    // A width of 0 would make the division below meaningless, so the scale is then left alone.
    if (!image || Engine::Screen::width() <= 0)
        return;
    Engine::Material& material = image->MaterialInstance();
    const float x = material.GetTextureScale("_ScrollTex").x;
    material.SetTextureScale("_ScrollTex",
                             {x, x * static_cast<float>(Engine::Screen::height()) / Engine::Screen::width()});
}

}  // namespace Quorvane
