/*
 * Answers each question about one deal straight from its saved record, so a change of stock shows
 * in the next answer and in the save data alike. Buying is split in two: PurchaseDeal only checks
 * the stock and raises an event carrying the deal, and the handler of that event takes the payment
 * and then calls DecrementStock. Changes of the ad placement's interactability are passed on as
 * the deal's own event until Dispose.
 */
#include "monetization/shop/deals/DailyDealsItemModel.h"

#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "foundation/core/Exceptions.h"
#include "monetization/ads/placements/IDailyDealRewardAdModel.h"
#include "persistence/records/ShopData.h"

DailyDealsItemModel::DailyDealsItemModel(DailyDealsItemData& data, IDailyDealRewardAdModel* rewardAdModel,
                                         ISoftCurrencyWalletModel& softWallet,
                                         IHardCurrencyWalletModel& hardWallet)
    : data(data), rewardAdModel(rewardAdModel), softWallet(softWallet), hardWallet(hardWallet) {
    // Entry() dereferences this pointer without a check, so a record without an entry is refused
    // here, before any getter can run.
    if (data.ActiveProduct == nullptr)
        throw Quorvane::InvalidOperationException("A daily deal needs its saved deal entry.");
    if (rewardAdModel != nullptr)
        rewardAdModel->OnInteractabilityChanged().Add(this,
                                                      &DailyDealsItemModel::HandleInteractabilityChanged);
}

DailyDealsItemModel::~DailyDealsItemModel() {
    Dispose();
}

const IDailyDealsEntrySettings& DailyDealsItemModel::Entry() const {
    return *data.ActiveProduct;
}

std::string DailyDealsItemModel::Id() const {
    return std::to_string(Entry().Id());
}

const GenericRewardSettings& DailyDealsItemModel::Reward() const {
    return Entry().Reward();
}

DealType DailyDealsItemModel::CostType() const {
    return Entry().CostType();
}

int DailyDealsItemModel::CostAmount() const {
    return Entry().CostAmount();
}

// A currency reward wins over an energy reward when both are set, and a currency other than soft
// or hard gives Invalid even if energy is present.
RewardType DailyDealsItemModel::RewardType() const {
    const GenericRewardSettings& reward = Reward();
    if (reward.CurrencyReward()) {
        switch (reward.CurrencyReward()->CurrencyType()) {
            case CurrencyType::Soft:
                return RewardType::SoftCurrency;
            case CurrencyType::Hard:
                return RewardType::HardCurrency;
            default:
                return RewardType::Invalid;
        }
    }
    return reward.EnergyReward() ? RewardType::Energy : RewardType::Invalid;
}

// Switching on RewardType() guarantees that the reward part read in each case is present.
int DailyDealsItemModel::RewardAmount() const {
    switch (RewardType()) {
        case RewardType::SoftCurrency:
        case RewardType::HardCurrency:
            return Reward().CurrencyReward()->CurrencyAmount();
        case RewardType::Energy:
            return Reward().EnergyReward()->Amount();
        default:
            throw Quorvane::InvalidOperationException("Invalid reward type");
    }
}

bool DailyDealsItemModel::ProductAvailable() const {
    return data.ItemsAvailable > 0;
}

// Only a coin price is compared with a balance here. A gem deal counts as affordable even with 0
// gems, and its balance is tested when the deals model calls Spend.
bool DailyDealsItemModel::CanAfford() const {
    switch (CostType()) {
        case DealType::SoftCurrency:
            return softWallet.CanSpend(CostAmount());
        case DealType::HardCurrency:
        case DealType::Free:
            return true;
        case DealType::RewardedAd:
            return rewardAdModel != nullptr && rewardAdModel->IsInteractable();
    }
    throw Quorvane::InvalidOperationException("Invalid cost type");
}

// Affordability is not checked here: the handler of the event decides whether the payment goes
// through.
void DailyDealsItemModel::PurchaseDeal() {
    if (data.ItemsAvailable < 1)
        throw Quorvane::InvalidOperationException("Product not available!");
    dealPurchased.Invoke(*this);
}

void DailyDealsItemModel::DecrementStock() {
    // A stock of 1 becomes 0 and a further call leaves it at 0, but the event is raised both
    // times.
    if (data.ItemsAvailable > 0)
        --data.ItemsAvailable;
    stockUpdated.Invoke();
}

void DailyDealsItemModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Mirrors the constructor's subscription, so the placement, which outlives this model, keeps
    // no handler into a destroyed object.
    if (rewardAdModel != nullptr)
        rewardAdModel->OnInteractabilityChanged().Remove(this,
                                                         &DailyDealsItemModel::HandleInteractabilityChanged);
}
