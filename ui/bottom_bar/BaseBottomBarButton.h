#pragma once

#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/controls/IInteractable.h"
#include "ui/shell/BaseTaggedUI.h"

/// A bottom-bar button on an authored screen: tagged "EssentialTutorialDisabled" and "BottomBar" so the
/// tag registry can hide it, with an optional notification badge.
class BaseBottomBarButton : public BaseTaggedUI, public IInteractable {
public:
    ~BaseBottomBarButton() override;

    /// Raised when the button is clicked.
    Engine::Event<>& OnClick() { return click; }
    const std::set<std::string>* UITags() const override { return &uiTags; }

    /// The button's own flag.
    bool Interactable() const override;
    void SetInteractable(bool value) override;
    /// Shows or hides the badge, when there is one.
    virtual void SetNotificationActive(bool active);

    /// Template data, set before the object wakes; the badge may be null.
    void SetParts(ButtonBehaviourUI* button, Engine::Image* notification);

protected:
    /// Joins the tag registry, then binds the button's click to OnClick.
    void Awake() override;

private:
    void HandleClick() { click.Invoke(); }

    inline static const std::set<std::string> uiTags = {"EssentialTutorialDisabled", "BottomBar"};
    Engine::Event<> click;
    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Weak<Engine::Image> notification;
};
