#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "ui/controls/IInteractable.h"
#include "ui/controls/TabButtonUI.h"

/// A strip of tabs that relays the id of a clicked tab.
class TabSelectionUI : public Engine::Behaviour, public IInteractable {
public:
    ~TabSelectionUI() override;

    /// Raised with the id of a clicked tab; a click with no listener logs a warning instead.
    Engine::Event<int>& OnTabSelected() { return tabSelected; }

    /// Gives tab i the i-th id; fewer ids than tabs is an ArgumentOutOfRangeException at the first
    /// missing one.
    void Setup(const std::vector<int>& tabIds);
    /// Sets every tab of the id active and every other one inactive.
    void SetTabAsActive(int tabId);
    /// The first tab of the id; an unknown id is an InvalidOperationException (as for the three
    /// below).
    TabButtonUI* GetTabById(int id) const;
    void HideTab(int tabId);
    void ShowTab(int tabId);
    void SetTabInteractable(int tabId, bool interactable);
    /// Forwards to every tab.
    void SetColors(const Engine::Color& activeColor, const Engine::Color& inactiveColor,
                   const Engine::Color& textColor);

    /// True when at least one tab is interactable.
    bool Interactable() const override;
    /// Sets every tab.
    void SetInteractable(bool value) override;

    /// Template data: the tabs in strip order; the strip listens to each.
    void SetTabs(const std::vector<TabButtonUI*>& value);

private:
    void Relay(int tabId);
    void Unsubscribe();

    Engine::Event<int> tabSelected;
    std::vector<Engine::Weak<TabButtonUI>> tabs;
};
