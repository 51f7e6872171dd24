/*
 * Keeps weak handles to a row of tabs and passes their clicks on through Relay. A click does not
 * change which tab looks active: the listener has to call SetTabAsActive for that. Calls that
 * address one tab go through GetTabById and throw on an unknown id, while calls on the whole strip
 * skip absent tabs.
 */
#include "ui/controls/TabSelectionUI.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

TabSelectionUI::~TabSelectionUI() {
    Unsubscribe();
}

void TabSelectionUI::Unsubscribe() {
    for (auto& handle : tabs) {
        if (TabButtonUI* tab = handle.Get())
            tab->OnSelected().Remove(this, &TabSelectionUI::Relay);
    }
}

void TabSelectionUI::SetTabs(const std::vector<TabButtonUI*>& value) {
    // Must run before the clear, because the handles are the only way back to the tabs that still
    // call Relay.
    Unsubscribe();
    tabs.clear();
    for (TabButtonUI* tab : value) {
        // A null tab keeps its slot, so the positions still match the ids given to Setup.
        tabs.emplace_back(tab);
        if (tab != nullptr)
            tab->OnSelected().Add(this, &TabSelectionUI::Relay);
    }
}

void TabSelectionUI::Relay(int tabId) {
    if (!tabSelected.HasListeners()) {
        Engine::Debug::LogWarning("No listeners for OnTabSelected", this);
        return;
    }
    tabSelected.Invoke(tabId);
}

void TabSelectionUI::Setup(const std::vector<int>& tabIds) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Checked before the tab is looked up, so an absent tab needs an id too. With three tabs
        // and two ids, tabs 0 and 1 get theirs before index 2 throws; surplus ids are ignored.
        if (i >= tabIds.size()) {
            throw Engine::ArgumentOutOfRangeException("Index was out of range: no tab id for tab " +
                                                      std::to_string(i) + ". (Parameter 'index')");
        }
        if (TabButtonUI* tab = tabs[i].Get())
            tab->Setup(tabIds[i]);
    }
}

// An unknown id does not throw here but leaves every tab inactive.
void TabSelectionUI::SetTabAsActive(int tabId) {
    for (auto& handle : tabs) {
        TabButtonUI* tab = handle.Get();
        if (tab == nullptr)
            continue;
        if (tab->TabId() == tabId)
            tab->SetAsActive();
        else
            tab->SetAsInactive();
    }
}

TabButtonUI* TabSelectionUI::GetTabById(int id) const {
    for (const auto& handle : tabs) {
        TabButtonUI* tab = handle.Get();
        if (tab != nullptr && tab->TabId() == id)
            return tab;
    }
    throw Engine::InvalidOperationException("Sequence contains no matching element: no tab with id " +
                                            std::to_string(id));
}

void TabSelectionUI::HideTab(int tabId) {
    GetTabById(tabId)->Hide();
}
void TabSelectionUI::ShowTab(int tabId) {
    GetTabById(tabId)->Show();
}
void TabSelectionUI::SetTabInteractable(int tabId, bool interactable) {
    GetTabById(tabId)->SetInteractable(interactable);
}

void TabSelectionUI::SetColors(const Engine::Color& activeColor, const Engine::Color& inactiveColor,
                               const Engine::Color& textColor) {
    for (auto& handle : tabs) {
        if (TabButtonUI* tab = handle.Get())
            tab->SetColors(activeColor, inactiveColor, textColor);
    }
}

// An empty strip is not interactable.
bool TabSelectionUI::Interactable() const {
    for (const auto& handle : tabs) {
        const TabButtonUI* tab = handle.Get();
        if (tab != nullptr && tab->Interactable())
            return true;
    }
    return false;
}

void TabSelectionUI::SetInteractable(bool value) {
    for (auto& handle : tabs) {
        if (TabButtonUI* tab = handle.Get())
            tab->SetInteractable(value);
    }
}
