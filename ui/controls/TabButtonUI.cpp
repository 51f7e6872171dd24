/*
 * Turns a button's delayed click into this tab's id and switches the objects that make up its
 * look. A click only raises the event; the look stays as it is until SetAsActive or SetAsInactive
 * is called. Parts are held weakly and checked on each use, so a tab may lack some of them.
 */
#include "ui/controls/TabButtonUI.h"

#include "engine/ui/Text.h"

TabButtonUI::~TabButtonUI() {
    if (ButtonBehaviourUI* b = button.Get())
        b->OnDelayedClick().Remove(this, &TabButtonUI::HandleClick);
}

void TabButtonUI::SetParts(ButtonBehaviourUI* tabButton, Engine::GameObject* active,
                           Engine::GameObject* inactive, Engine::GameObject* activeNotification,
                           Engine::GameObject* inactiveNotification) {
    // The old button is released before its handle is overwritten; otherwise its clicks would go
    // on raising this tab's id.
    if (ButtonBehaviourUI* old = button.Get())
        old->OnDelayedClick().Remove(this, &TabButtonUI::HandleClick);
    button = tabButton;
    if (tabButton != nullptr)
        tabButton->OnDelayedClick().Add(this, &TabButtonUI::HandleClick);
    activeTab = active;
    inactiveTab = inactive;
    activeTabNotification = activeNotification;
    inactiveTabNotification = inactiveNotification;
}

void TabButtonUI::SetAsActive() {
    if (Engine::GameObject* a = activeTab.Get())
        a->SetActive(true);
    if (Engine::GameObject* i = inactiveTab.Get())
        i->SetActive(false);
}

void TabButtonUI::SetAsInactive() {
    if (Engine::GameObject* a = activeTab.Get())
        a->SetActive(false);
    if (Engine::GameObject* i = inactiveTab.Get())
        i->SetActive(true);
}

// Switching the look leaves the badges' own state alone, so it survives a change of tab.
void TabButtonUI::SetNotificationActive(bool active) {
    if (Engine::GameObject* a = activeTabNotification.Get())
        a->SetActive(active);
    if (Engine::GameObject* i = inactiveTabNotification.Get())
        i->SetActive(active);
}

void TabButtonUI::Show() {
    GetGameObject()->SetActive(true);
}
void TabButtonUI::Hide() {
    GetGameObject()->SetActive(false);
}

void TabButtonUI::SetColors(const Engine::Color&, const Engine::Color&, const Engine::Color& textColor) {
    Engine::GameObject* inactive = inactiveTab.Get();
    if (inactive == nullptr)
        return;
    // The inactive look is hidden while the tab is active, so the search has to include hidden
    // objects.
    if (Engine::Text* text = inactive->GetComponentInChildren<Engine::Text>(true))
        text->SetColor(textColor);
}

bool TabButtonUI::Interactable() const {
    const ButtonBehaviourUI* b = button.Get();
    // A tab without a button counts as not interactable.
    return b != nullptr && b->Interactable();
}

void TabButtonUI::SetInteractable(bool value) {
    if (ButtonBehaviourUI* b = button.Get())
        b->SetInteractable(value);
}
