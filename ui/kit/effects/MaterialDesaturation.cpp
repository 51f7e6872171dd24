/*
 * Runs once, on waking, so a material given to the renderer later keeps its own saturation.
 */
#include "ui/kit/effects/MaterialDesaturation.h"

#include "engine/scene/GameObject.h"

#include "engine/render/Renderer.h"

void MaterialDesaturation::Awake() {
    if (auto* renderer = GetComponent<Engine::Renderer>())
        renderer->GetMaterial().SetFloat("_Saturation", 0);
}
