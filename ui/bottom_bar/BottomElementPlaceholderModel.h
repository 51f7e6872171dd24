#pragma once

#include "ui/bottom_bar/BaseBottomBarElementModel.h"
#include "ui/bottom_bar/IBottomElementPlaceholderModel.h"

/// The bestiary's slot: reports Bestiary, not interactable and locked whatever is set, takes no
/// notification listeners and so never opens or shows a badge.
class BottomElementPlaceholderModel final : public BaseBottomBarElementModel,
                                            public IBottomElementPlaceholderModel {
public:
    BottomBarElementType Type() const override { return BottomBarElementType::Bestiary; }
    bool Interactable() const override { return false; }
    /// Ignored.
    void SetInteractable(bool) override {}
    bool Locked() const override { return true; }
    /// Ignored.
    void SetLocked(bool) override {}
    /// Ignored; gives 0.
    Engine::EventToken AddOnNotificationAvailable(std::function<void()>) override { return 0; }
    void RemoveOnNotificationAvailable(Engine::EventToken) override {}
    /// Ignored; gives 0.
    Engine::EventToken AddOnNotificationStop(std::function<void()>) override { return 0; }
    void RemoveOnNotificationStop(Engine::EventToken) override {}
    /// Does nothing.
    void EvaluateNotification() override {}
};
