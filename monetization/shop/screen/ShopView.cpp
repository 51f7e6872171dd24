/*
 * Connects the shop screen's parts and listens to its close button while the screen is enabled.
 * SetParts has to run before Initialize, which builds the section list from the stored parts and
 * skips missing ones.
 */
#include "monetization/shop/screen/ShopView.h"

#include "monetization/shop/bundles/ShopBundleOfferView.h"
#include "monetization/shop/deals/ShopDailyDealsView.h"
#include "monetization/shop/gems/ShopHardCurrencyView.h"
#include "ui/controls/ButtonBehaviourUI.h"

void ShopView::SetParts(const Parts& value) {
    closeButton = value.closeButton;
    hardCurrencyCategory = value.hardCurrencyCategory;
    dailyDeals = value.dailyDeals;
    bundleOffers = value.bundleOffers;
}

void ShopView::Initialize() {
    SetCloseEverythingOnTop(false);
    categories.clear();
    for (IShopCategoryView* view :
         std::vector<IShopCategoryView*>{dailyDeals.Get(), hardCurrencyCategory.Get(), bundleOffers.Get()}) {
        if (view != nullptr)
            categories.push_back(view);
    }
}

void ShopView::OnEnable() {
    BaseFullscreenUI::OnEnable();
    // The flag keeps a repeated enable from adding the handler twice; without a button it stays
    // false, so a later enable tries again.
    if (listening)
        return;
    if (ButtonBehaviourUI* button = closeButton.Get()) {
        listening = true;
        button->OnDelayedClick().Add(this, &ShopView::HandleClose);
    }
}

void ShopView::OnDisable() {
    if (listening) {
        listening = false;
        // The button is held weakly and may be gone by now.
        if (ButtonBehaviourUI* button = closeButton.Get())
            button->OnDelayedClick().Remove(this, &ShopView::HandleClose);
    }
    BaseFullscreenUI::OnDisable();
}
