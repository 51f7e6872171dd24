/*
 * Forwards clicks of the Button on the same object as its own event, listening from Awake to
 * OnDestroy and doing nothing if there is no button.
 */
#include "settings/screen/SettingsButtonUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void SettingsButtonUIView::Awake() {
    button = GetComponent<Engine::Button>();
    if (auto* b = button.Get())
        b->OnClick().Add(this, &SettingsButtonUIView::HandleButtonClick);
}
void SettingsButtonUIView::OnDestroy() {
    if (auto* b = button.Get())
        b->OnClick().Remove(this, &SettingsButtonUIView::HandleButtonClick);
}

void SettingsButtonUIView::SetButtonActive(bool active) {
    GetGameObject()->SetActive(active);
}
