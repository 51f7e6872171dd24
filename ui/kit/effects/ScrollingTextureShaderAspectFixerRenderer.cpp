/*
 * Derives the vertical scale from the horizontal one: with x = 2 on a 1000 by 2000 screen, y
 * becomes 4. Since x is left unchanged, repeated enables do not compound.
 */
#include "ui/kit/effects/ScrollingTextureShaderAspectFixerRenderer.h"

#include "engine/scene/GameObject.h"

#include "engine/app/Screen.h"
#include "engine/render/Renderer.h"

namespace Quorvane {

void ScrollingTextureShaderAspectFixerRenderer::OnEnable() {
    auto* rend = GetComponent<Engine::Renderer>();
    if (!rend || Engine::Screen::width() <= 0)
        return;
    // This is the shared material, so the new scale shows on the other renderers that use it too.
    Engine::Material& material = rend->SharedMaterial();
    const float x = material.GetTextureScale("_ScrollTex").x;
    material.SetTextureScale("_ScrollTex",
                             {x, x * static_cast<float>(Engine::Screen::height()) / Engine::Screen::width()});
}

}  // namespace Quorvane
