#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/controls/IInteractable.h"

/// One tab of a tab strip: an active and an inactive look, optional notification badges, and an id
/// raised when its button's delayed click comes.
class TabButtonUI : public Engine::Behaviour, public IInteractable {
public:
    ~TabButtonUI() override;

    /// Raised with TabId when the tab's button is clicked.
    Engine::Event<int>& OnSelected() { return selected; }
    int TabId() const { return tabId; }
    void SetTabId(int value) { tabId = value; }

    /// Sets TabId.
    void Setup(int id) { tabId = id; }
    /// Shows the active look and hides the inactive one.
    void SetAsActive();
    /// Shows the inactive look and hides the active one.
    void SetAsInactive();
    /// Shows or hides both badges (each only if present).
    void SetNotificationActive(bool active);
    void Show();
    void Hide();
    /// Colours the first text under the inactive look (hidden ones included) with `textColor`; the
    /// other two colours are not applied.
    void SetColors(const Engine::Color& activeColor, const Engine::Color& inactiveColor,
                   const Engine::Color& textColor);

    bool Interactable() const override;
    void SetInteractable(bool value) override;

    /// Template data.
    void SetParts(ButtonBehaviourUI* tabButton, Engine::GameObject* active, Engine::GameObject* inactive,
                  Engine::GameObject* activeNotification, Engine::GameObject* inactiveNotification);

private:
    void HandleClick() { selected.Invoke(tabId); }

    Engine::Event<int> selected;
    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Weak<Engine::GameObject> activeTab, inactiveTab, activeTabNotification, inactiveTabNotification;
    int tabId = 0;
};
