#pragma once

#include <optional>
#include <string>

#include "economy/upgrades/IUpgradableEntityInfo.h"
#include "economy/upgrades/UpgradeFillground.h"
#include "economy/upgrades/UpgradePurchaseButton.h"
#include "economy/upgrades/UpgradeRewardAdView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/remote_config/records/SettingsEnums.h"
#include "ui/shell/CloseButton.h"
#include "ui/shell/CloseableUI.h"

/// The upgrade menu's confirmation of one purchase: the entity before and after, the bonus change, the
/// level bar, and either the purchase button with the price or the rewarded-ad button.
class UpgradePurchasePopup final : public CoroutineRunnerOn<CloseableUI> {
public:
    static constexpr const char* UI_ID = "UpgradePurchasePopup";

    /// Template data.
    struct Parts {
        Engine::Animator* animator = nullptr;
        Engine::Text* infoText = nullptr;
        CloseButton* closeButton = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* description = nullptr;
        Engine::Image* currentItem = nullptr;
        Engine::Image* upgradedItem = nullptr;
        UpgradePurchaseButton* purchaseButton = nullptr;
        UpgradeFillground* fillground = nullptr;
        UpgradeRewardAdView* upgradeRewardAd = nullptr;
        /// The purchase button's faces for a price in coins and in gems.
        std::string coinFace;
        std::string gemFace;
    };
    void SetParts(const Parts& value) { parts = value; }

    std::string UIId() const override { return UI_ID; }
    /// The purchase button was tapped.
    Engine::Event<>& OnUpgradeClick() { return upgradeClick; }
    /// The opening animation ended.
    Engine::Event<>& OnOpenComplete() { return openComplete; }
    CloseButton* GetCloseButton() const { return parts.closeButton; }
    UpgradePurchaseButton* PurchaseButton() const { return parts.purchaseButton; }
    UpgradeRewardAdView* UpgradeRewardAd() const { return parts.upgradeRewardAd; }
    const Parts& GetParts() const { return parts; }

    /// Switches the popup on (joining the screen stack) and plays "Enter", then raises OnOpenComplete.
    void Open();
    void SetButtonEnable(bool enabled);
    void SetButtonText(const std::string& text);
    /// The purchase button wears the face of the currency its price is in.
    void SetButtonCurrency(CurrencyType currency);
    /// The current and the upgraded image.
    void SetIcons(const IUpgradableEntityInfo& upgrade);
    void SetUpgradeButtonInteractable(bool interactable);
    void SetInfoText(const std::string& text);
    void SetFill(float current, float upgrade);
    /// The title and description show the terms' texts.
    void SetTitleTerm(const std::string& term);
    void SetDescriptionTerm(const std::string& term);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine PlayEnter();

    Parts parts;
    Engine::Event<> upgradeClick;
    Engine::Event<> openComplete;
    Engine::EventToken purchaseToken = 0;
};
