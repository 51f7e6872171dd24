#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine
class CloseButton;
class UpgradeCategoryUIView;
class UpgradePurchasePopup;

/// The upgrade menu's screen: one scroll view holding the order-product and the cook sections, a
/// close button and the purchase popup.
class IUpgradeManagerUIView {
public:
    virtual ~IUpgradeManagerUIView() = default;
    /// The sections in the order added: 0 the order products, 1 the cooks.
    virtual const std::vector<UpgradeCategoryUIView*>& Categories() const = 0;
    virtual Engine::RectTransform* CloseButtonRectTransform() const = 0;
    virtual UpgradePurchasePopup& PurchasePopup() const = 0;
    virtual CloseButton* GetCloseButton() const = 0;
    /// Raised after the screen closed (its close button, the back key or the stack).
    virtual Engine::Event<>& OnViewClosed() = 0;
    /// Appends the section and reparents it under the sections' container.
    virtual void AddCategory(UpgradeCategoryUIView& category) = 0;
    /// Forgets every section (their objects are being destroyed).
    virtual void ClearCategories() = 0;
    /// Switches the screen's object; switching it on opens it on the screen stack.
    virtual void SetActive(bool active) = 0;
    /// Plays "Enter", or without animation puts the screen at its local origin with the animator off.
    virtual void Open(bool animate) = 0;
    /// Whether the screen is open.
    virtual bool IsOpen() const = 0;
    /// Closes the screen through the screen stack.
    virtual void Close() = 0;
    virtual void SetCloseButtonActive(bool active) = 0;
    /// Scrolls the content so that the target and the footer below it are in view: a target sticking
    /// out at the top ends 66 units below the top edge, one whose footer sticks out at the bottom 41
    /// units above the bottom edge; otherwise nothing moves.
    virtual void SnapTo(Engine::RectTransform& target, float footerSize) = 0;
    /// Section 0 (the order products) or 1 (the cooks); an ArgumentOutOfRangeException otherwise.
    virtual UpgradeCategoryUIView& GetCategory(int index) const = 0;
    /// The close button and every card.
    virtual void SetButtonsInteractable(bool interactable) = 0;
    virtual void SetUpdateButtonsNotificationActive(bool active) = 0;
};
