/*
 * Declares the screen that the menu's controller drives through IUpgradeManagerUIView, built on a
 * closeable UI that can run coroutines. SetParts supplies the template's pieces, Awake derives the
 * close button's rectangle from them, and Open, SnapTo and the button setters then work on those
 * pieces. Sections are referenced, not owned.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "economy/upgrades/UpgradeCategoryUIView.h"
#include "economy/upgrades/UpgradePurchasePopup.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "ui/shell/CloseButton.h"
#include "ui/shell/CloseableUI.h"

/// The upgrade menu's screen (template "UpgradeManagerUIPopup").
class UpgradeManagerUIView final : public CoroutineRunnerOn<CloseableUI>, public IUpgradeManagerUIView {
public:
    static constexpr const char* UI_ID = "UpgradeManagerUIView";
    /// What SnapTo leaves between a target and the top edge, and between its footer and the bottom edge.
    static constexpr float TOP_MARGIN = 66;
    static constexpr float BOTTOM_MARGIN = 41;

    /// Template data.
    struct Parts {
        // AddCategory places each section under this transform.
        Engine::Transform* categoriesContainer = nullptr;
        CloseButton* closeButton = nullptr;
        // May be null; Open then places the screen without animation.
        Engine::Animator* animator = nullptr;
        UpgradePurchasePopup* purchasePopup = nullptr;
        Engine::ScrollRect* scrollRect = nullptr;
        // The part that scrolls: SnapTo moves it and Open returns it to its first position.
        Engine::RectTransform* contentPanel = nullptr;
    };
    void SetParts(const Parts& value) { parts = value; }

    std::string UIId() const override { return UI_ID; }
    const std::vector<UpgradeCategoryUIView*>& Categories() const override { return categories; }
    Engine::RectTransform* CloseButtonRectTransform() const override { return closeButtonRect; }
    // The template must supply the popup, since a reference cannot stand for a missing one.
    UpgradePurchasePopup& PurchasePopup() const override { return *parts.purchasePopup; }
    CloseButton* GetCloseButton() const override { return parts.closeButton; }
    // The closeable base's own close event serves here, so a close of the screen needs no second
    // event.
    Engine::Event<>& OnViewClosed() override { return OnClose(); }
    void AddCategory(UpgradeCategoryUIView& category) override;
    // Forgets the sections without destroying them; whoever made them disposes of them. The next
    // one added gets index 0.
    void ClearCategories() override { categories.clear(); }
    // The qualified name is needed: a plain SetActive would call this override again without end.
    // The same holds for IsOpen and Close below.
    void SetActive(bool active) override { CoroutineRunnerOn<CloseableUI>::SetActive(active); }
    void Open(bool animate) override;
    bool IsOpen() const override { return CloseableUI::IsOpen(); }
    void Close() override { CloseableUI::Close(); }
    void SetCloseButtonActive(bool active) override;
    void SnapTo(Engine::RectTransform& target, float footerSize) override;
    UpgradeCategoryUIView& GetCategory(int index) const override;
    void SetButtonsInteractable(bool interactable) override;
    void SetUpdateButtonsNotificationActive(bool active) override;
    Engine::RectTransform* ContentPanel() const { return parts.contentPanel; }
    Engine::ScrollRect* ScrollRect() const { return parts.scrollRect; }

protected:
    void Awake() override;

private:
    Parts parts;
    // Null until Awake has run, and afterwards too if there is no close button or its transform is
    // not a RectTransform.
    Engine::RectTransform* closeButtonRect = nullptr;
    std::vector<UpgradeCategoryUIView*> categories;
    /// Where the list stands at its top: the content's position when the screen first opened.
    std::optional<Engine::Vector2> contentHome;
};
