/*
 * Forwards clicks and shows state without changing it: a click leaves selected alone until the
 * owner calls SetSelected. Awake gathers the button and graphics that the other methods work on.
 */
#include "ui/controls/Checkbox.h"
#include "engine/scene/GameObject.h"

void Checkbox::Awake() {
    button = GetComponent<Engine::Button>();
    if (Engine::Button* b = button.Get())
        b->OnClick().Add(this, &Checkbox::HandleClick);
    graphics.clear();
    // Collected once, so graphics added or activated later are not dimmed by SetInteractable.
    for (Engine::Graphic* g : GetGameObject()->GetComponentsInChildren<Engine::Graphic>(false))
        graphics.emplace_back(g);
}

void Checkbox::OnDestroy() {
    if (Engine::Button* b = button.Get())
        b->OnClick().Remove(this, &Checkbox::HandleClick);
}

void Checkbox::SetSelected(bool value) {
    selected = value;
    for (const ToggleableAsset& target : targets)
        target.Toggle(value);
}

bool Checkbox::Interactable() const {
    const Engine::Button* b = button.Get();
    // Without a button, which includes the time before Awake, the answer is false.
    return b != nullptr && b->Interactable();
}

void Checkbox::SetInteractable(bool value) {
    if (Engine::Button* b = button.Get())
        b->SetInteractable(value);
    // Replaces each graphic's colour outright, so a tint set elsewhere is lost.
    const Engine::Color colour = value ? Engine::Color(1, 1, 1, 1) : Engine::Color(1, 1, 1, 0.66f);
    for (auto& handle : graphics) {
        if (Engine::Graphic* g = handle.Get())
            g->SetColor(colour);
    }
}
