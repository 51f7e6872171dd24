/*
 * Keeps a click listener on the current button and switches between two icon objects. SetParts may
 * run before or after Awake, and the awake flag decides which of the two subscribes. Missing icons
 * or a missing button are skipped.
 */
#include "common/shell/SettingsButtonUIView.h"

void SettingsButtonUIView::SetParts(Engine::Button* interactButton, Engine::GameObject* cog,
                                    Engine::GameObject* pause) {
    // The view may already be awake (made outside a scene build): it moves its listener to the new button.
    Listen(false);
    button = interactButton;
    cogIcon = cog;
    pauseIcon = pause;
    // Before Awake this does nothing and Awake subscribes later; afterwards the new button gets
    // its listener here.
    Listen(awake);
}

void SettingsButtonUIView::Listen(bool listen) {
    Engine::Button* b = button.Get();
    // A repeated request stops here, so the handler isn't added twice; without a button the flag
    // keeps its value.
    if (b == nullptr || listen == listening)
        return;
    listening = listen;
    if (listen)
        b->OnClick().Add(this, &SettingsButtonUIView::HandleButtonClick);
    else
        b->OnClick().Remove(this, &SettingsButtonUIView::HandleButtonClick);
}

void SettingsButtonUIView::Awake() {
    BaseTaggedUI::Awake();
    // A template without parts uses the button on its own object.
    if (!button)
        button = GetComponent<Engine::Button>();
    awake = true;
    Listen(true);
}

void SettingsButtonUIView::OnDestroy() {
    Listen(false);
    // From now on SetParts stores parts without subscribing.
    awake = false;
    BaseTaggedUI::OnDestroy();
}

void SettingsButtonUIView::EnableCogIcon() {
    if (auto* cog = cogIcon.Get())
        cog->SetActive(true);
    if (auto* pause = pauseIcon.Get())
        pause->SetActive(false);
}

void SettingsButtonUIView::EnablePauseIcon() {
    if (auto* cog = cogIcon.Get())
        cog->SetActive(false);
    if (auto* pause = pauseIcon.Get())
        pause->SetActive(true);
}

void SettingsButtonUIView::SetButtonActive(bool active) {
    if (auto* b = button.Get())
        b->GetGameObject()->SetActive(active);
}

void SettingsButtonUIView::EnableInteractButton(bool interactable) {
    if (auto* b = button.Get())
        b->SetInteractable(interactable);
}

bool SettingsButtonUIView::CogIconShown() const {
    auto* cog = cogIcon.Get();
    // Reads the icon's own flag, so the result can be true while a parent is inactive; a missing
    // icon counts as not shown.
    return cog != nullptr && cog->ActiveSelf();
}

bool SettingsButtonUIView::PauseIconShown() const {
    auto* pause = pauseIcon.Get();
    return pause != nullptr && pause->ActiveSelf();
}
