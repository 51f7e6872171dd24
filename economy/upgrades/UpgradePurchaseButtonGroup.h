#pragma once

#include "economy/upgrades/UpgradePurchaseButton.h"
#include "engine/ui/RectTransform.h"

/// The coin, gem and ad buttons of an upgrade card; its height is the footer the menu keeps in view.
class UpgradePurchaseButtonGroup final : public Engine::Behaviour {
public:
    /// The group's height without the coin button, and what the coin, gem and ad buttons add.
    static constexpr float BASE_HEIGHT = 90;
    static constexpr float SOFT_CURRENCY_HEIGHT = 100;
    static constexpr float BUTTON_HEIGHT = 100;

    /// Template data.
    void SetParts(Engine::RectTransform* rect, UpgradePurchaseButton* soft, UpgradePurchaseButton* hard,
                  UpgradePurchaseButton* rewardedAd) {
        rectTransform = rect;
        softCurrencyButton = soft;
        hardCurrencyButton = hard;
        rewardedAdButton = rewardedAd;
    }
    UpgradePurchaseButton* SoftCurrencyButton() const { return softCurrencyButton.Get(); }
    UpgradePurchaseButton* HardCurrencyButton() const { return hardCurrencyButton.Get(); }
    UpgradePurchaseButton* RewardedAdButton() const { return rewardedAdButton.Get(); }
    float FooterHeight() const { return rectTransform ? rectTransform->SizeDelta().y : 0.0f; }
    /// 90 without the coin button, 190 with it, plus 100 for each of the gem and ad buttons shown; the
    /// width stays.
    void UpdateHeight() {
        float height = BASE_HEIGHT;
        if (Shown(softCurrencyButton))
            height += SOFT_CURRENCY_HEIGHT;
        if (Shown(hardCurrencyButton))
            height += BUTTON_HEIGHT;
        if (Shown(rewardedAdButton))
            height += BUTTON_HEIGHT;
        if (auto* rect = rectTransform.Get())
            rect->SetSizeDelta({rect->SizeDelta().x, height});
    }

private:
    static bool Shown(const Engine::Weak<UpgradePurchaseButton>& button) {
        return button && button->IsActive();
    }

    Engine::Weak<Engine::RectTransform> rectTransform;
    Engine::Weak<UpgradePurchaseButton> softCurrencyButton;
    Engine::Weak<UpgradePurchaseButton> hardCurrencyButton;
    Engine::Weak<UpgradePurchaseButton> rewardedAdButton;
};
