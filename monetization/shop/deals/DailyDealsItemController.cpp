/*
 * Binds one entry of the daily deals section to a deal and passes its purchases on. SetupModel
 * stores the deal and Synchronize copies its reward, price and availability into the view; a deal
 * that cannot be shown hides its entry instead of stopping the rest. A purchase comes either from
 * the entry's own button or from the rewarded ad's callback, and both check that the deal is still
 * available before buying. The entry outlives its deals, so the deal pointer may be null between
 * bindings.
 */
#include "monetization/shop/deals/DailyDealsItemController.h"

#include "economy/rewards/DailyDealsDatabase.h"
#include "economy/wallets/CurrencyInfo.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"
#include "monetization/ads/placements/IDailyDealRewardAdModel.h"
#include "monetization/shop/deals/DailyDealsItemRewardAdController.h"
#include "monetization/shop/deals/DailyDealsItemView.h"
#include "monetization/shop/deals/IDailyDealsItemModel.h"

namespace {

// Gives the text for the price label: an amount with its currency for soft and hard costs, the
// given text for a free deal. A rewarded-ad deal gets an empty string because Synchronize enables
// the ad button for it.
std::string DealPrice(const IDailyDealsItemModel& deal, const std::string& freeText) {
    switch (deal.CostType()) {
        case DealType::SoftCurrency:
            return CurrencyInfo(deal.CostAmount(), CurrencyType::Soft, MapId::Restaurant1).ToEmojiString();
        case DealType::HardCurrency:
            return CurrencyInfo(deal.CostAmount(), CurrencyType::Hard, MapId::Restaurant1).ToEmojiString();
        case DealType::RewardedAd:
            return "";
        case DealType::Free:
            return freeText;
    }
    // Reached when the stored number matches no enumerator, which a value cast from saved data can
    // do. Synchronize catches this and hides the entry.
    throw Quorvane::InvalidOperationException("Invalid cost type: " +
                                              std::to_string(static_cast<int>(deal.CostType())));
}

}  // namespace

DailyDealsItemController::DailyDealsItemController(DailyDealsItemView& view,
                                                   IDailyDealRewardAdModel* rewardAdModel)
    : view(&view), rewardAdModel(rewardAdModel) {
    if (rewardAdModel != nullptr) {
        rewardAdController =
            std::make_unique<DailyDealsItemRewardAdController>(*rewardAdModel, view.RewardAdView(), [this] {
                // The deal is looked up when the ad pays out, not when this callback is made, so
                // the one bound at that moment is bought. With none bound, or one already sold,
                // nothing happens.
                if (model != nullptr && model->ProductAvailable())
                    model->PurchaseDeal();
            });
        rewardAdController->Initialize();
        // The placement outlives the deals, which are rebuilt at every refresh: listening to it rather
        // than to the bound deal leaves nothing to remove from a deal already gone.
        rewardAdModel->OnInteractabilityChanged().Add(
            this, &DailyDealsItemController::HandleInteractabilityChanged);
        // The placement's button shows and hides itself with the ad; the entry decides whether it has one.
        rewardAdModel->OnVisibilityChanged().Add(this,
                                                 &DailyDealsItemController::HandleInteractabilityChanged);
    }
    view.OnPurchaseRequest().Add(this, &DailyDealsItemController::HandlePurchaseRequest);
}

DailyDealsItemController::~DailyDealsItemController() {
    Dispose();
}

// Only the address is kept: the deal must stay alive until another is set or ClearModel is called.
void DailyDealsItemController::SetupModel(IDailyDealsItemModel& value) {
    model = &value;
    Synchronize();
}

void DailyDealsItemController::ClearModel() {
    // The view keeps the old deal's texts, but purchase requests are ignored until a new deal is
    // bound.
    model = nullptr;
}

void DailyDealsItemController::SetActive(bool active) {
    if (DailyDealsItemView* target = view.Get())
        target->GetGameObject()->SetActive(active);
}

void DailyDealsItemController::Synchronize() {
    DailyDealsItemView* target = view.Get();
    if (target == nullptr || model == nullptr)
        return;
    try {
        // The id goes in first, before anything that can throw. A failure further down leaves the
        // entry partly filled, which does not show because the handler below hides it.
        target->SetItemId(model->Id());
        const DailyDealsDatabase* database = DailyDealsDatabase::Instance();
        if (database == nullptr)
            throw Quorvane::InvalidOperationException("The daily deals' database is missing.");
        const DailyDealsDatabaseEntry& entry = database->GetByRewardType(model->RewardType());
        target->SetIcon(entry.icon);
        target->SetItemName(entry.Name());
        target->SetAmountText(std::to_string(model->RewardAmount()));
        target->SetPriceText(DealPrice(*model, freeCost.Value()));
        target->SetAdButtonEnabled(model->CostType() == DealType::RewardedAd);
        target->SetInteractable(model->IsAvailable());
    } catch (const std::exception& error) {
        // A saved deal the game cannot show (an unknown reward or cost) is left out of the section.
        Engine::Debug::LogWarning(std::string("[DailyDeals] Deal ") + model->Id() +
                                  " is not shown: " + error.what());
        // Nothing in Synchronize shows the entry again, so after a failed deal a valid one also
        // needs SetActive(true).
        target->GetGameObject()->SetActive(false);
    }
}

// The id sent by the view is ignored; the purchase goes to the bound deal.
void DailyDealsItemController::HandlePurchaseRequest(const std::string&) {
    if (model == nullptr)
        return;
    // A stale tap on a sold deal (its entry greys out as it sells) buys nothing.
    if (!model->ProductAvailable())
        return;
    model->PurchaseDeal();
}

void DailyDealsItemController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Cleared before the ad's controller is disposed, so a late ad callback finds no deal to buy.
    ClearModel();
    if (rewardAdController)
        rewardAdController->Dispose();
    if (rewardAdModel != nullptr) {
        rewardAdModel->OnInteractabilityChanged().Remove(
            this, &DailyDealsItemController::HandleInteractabilityChanged);
        rewardAdModel->OnVisibilityChanged().Remove(this,
                                                    &DailyDealsItemController::HandleInteractabilityChanged);
    }
    // The view may already be gone with its scene, so it is looked up again before the handler is
    // removed.
    if (DailyDealsItemView* target = view.Get())
        target->OnPurchaseRequest().Remove(this, &DailyDealsItemController::HandlePurchaseRequest);
}
