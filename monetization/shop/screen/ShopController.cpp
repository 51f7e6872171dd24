/*
 * Connects the shop model, the screen and three section controllers through events. An open
 * request gives the sections their views, starts them and opens the screen; closing the screen
 * stops them and then tells the model. Dispose takes back the constructor's subscriptions.
 */
#include "monetization/shop/screen/ShopController.h"

#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "monetization/IShopModel.h"
#include "monetization/shop/bundles/ShopBundleOfferController.h"
#include "monetization/shop/deals/ShopDailyDealsController.h"
#include "monetization/shop/gems/ShopBaseCurrencyController.h"
#include "monetization/shop/gems/ShopHardCurrencyView.h"
#include "monetization/shop/screen/ShopView.h"

ShopController::ShopController(IShopModel& shopModel, ShopView& view,
                               std::unique_ptr<ShopBaseCurrencyController> hardCurrency,
                               std::unique_ptr<ShopDailyDealsController> dailyDeals,
                               std::unique_ptr<ShopBundleOfferController> bundleOffers,
                               Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback)
    : shopModel(shopModel),
      view(&view),
      hardCurrency(std::move(hardCurrency)),
      dailyDeals(std::move(dailyDeals)),
      bundleOffers(std::move(bundleOffers)),
      waitingFeedback(waitingFeedback) {
    shopModel.OnOpen().Add(this, &ShopController::HandleOpen);
    shopModel.OnPurchaseStarted().Add(this, &ShopController::HandlePurchaseStarted);
    // `this->` is needed: the parameter of the same name has been moved from and is null here.
    this->bundleOffers->OnPurchaseStarted().Add(this, &ShopController::HandlePurchaseStarted);
    view.OnClose().Add(this, &ShopController::HandleViewClosed);
}

ShopController::~ShopController() {
    Dispose();
}

void ShopController::HandleOpen() {
    ShopView* screen = view.Get();
    if (screen == nullptr)
        return;
    // Views are taken from the live screen on each opening and set before Enable, so no section
    // starts without one.
    hardCurrency->SetView(screen->HardCurrencyCategory());
    dailyDeals->SetView(screen->DailyDeals());
    bundleOffers->SetView(screen->BundleOffers());
    hardCurrency->Enable();
    dailyDeals->Enable();
    bundleOffers->Enable();
    // Opening again while open keeps the one screen on the stack.
    if (!screen->IsOpen())
        screen->Open();
}

void ShopController::HandleViewClosed() {
    // Sections stop first, because ShopModel::Close triggers popups.
    hardCurrency->Disable();
    dailyDeals->Disable();
    bundleOffers->Disable();
    shopModel.Close();
}

void ShopController::HandlePurchaseStarted() {
    // Serves the model's and the bundles' purchase events. The overlay is optional and its lazy
    // value is not requested before a purchase starts.
    if (waitingFeedback != nullptr)
        waitingFeedback->Value().Show();
}

void ShopController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    hardCurrency->Disable();
    dailyDeals->Dispose();
    bundleOffers->Dispose();
    shopModel.OnOpen().Remove(this, &ShopController::HandleOpen);
    shopModel.OnPurchaseStarted().Remove(this, &ShopController::HandlePurchaseStarted);
    // The disposed section is still owned here, so its event can be reached.
    bundleOffers->OnPurchaseStarted().Remove(this, &ShopController::HandlePurchaseStarted);
    if (ShopView* screen = view.Get())
        screen->OnClose().Remove(this, &ShopController::HandleViewClosed);
}
