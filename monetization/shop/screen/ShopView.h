#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "monetization/shop/bundles/ShopBundleOfferView.h"
#include "monetization/shop/deals/ShopDailyDealsView.h"
#include "monetization/shop/gems/ShopHardCurrencyView.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/BaseFullscreenUI.h"

class ButtonBehaviourUI;
class IShopCategoryView;
class ShopBundleOfferView;
class ShopDailyDealsView;
class ShopHardCurrencyView;

/// The shop screen: the gem packs, the daily deals and the live bundle offer, and its close button.
class ShopView final : public BaseFullscreenUI {
public:
    static constexpr const char* UI_ID = "shop";

    /// Template data.
    struct Parts {
        ButtonBehaviourUI* closeButton = nullptr;
        ShopHardCurrencyView* hardCurrencyCategory = nullptr;
        ShopDailyDealsView* dailyDeals = nullptr;
        ShopBundleOfferView* bundleOffers = nullptr;
    };
    void SetParts(const Parts& value);

    std::string UIId() const override { return UI_ID; }
    ShopHardCurrencyView* HardCurrencyCategory() const { return hardCurrencyCategory.Get(); }
    ShopDailyDealsView* DailyDeals() const { return dailyDeals.Get(); }
    ShopBundleOfferView* BundleOffers() const { return bundleOffers.Get(); }
    ButtonBehaviourUI* CloseButton() const { return closeButton.Get(); }
    /// Keeps the screens above open when it closes and lists its sections: deals, gems, bundle.
    void Initialize();
    const std::vector<IShopCategoryView*>& Categories() const { return categories; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClose() { Close(); }

    Engine::Weak<ButtonBehaviourUI> closeButton;
    Engine::Weak<ShopHardCurrencyView> hardCurrencyCategory;
    Engine::Weak<ShopDailyDealsView> dailyDeals;
    Engine::Weak<ShopBundleOfferView> bundleOffers;
    std::vector<IShopCategoryView*> categories;
    bool listening = false;
};
