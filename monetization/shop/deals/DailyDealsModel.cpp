/*
 * Keeps the day's deals in the save data and builds one item model over each usable record. A
 * purchase travels from the item's event to HandleDealPurchased, which takes the payment by cost
 * type, and then to FinishTransaction, which grants the reward and lowers the stock. An ad reward
 * comes back later through a callback, so the shared self pointer and the generation counter
 * decide whether its deal still exists. Initialize must run before there are deals to sell.
 */
#include "monetization/shop/deals/DailyDealsModel.h"

#include "common/analytics/IAnalyticsManager.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "economy/wallets/CurrencyInfo.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"
#include "monetization/ads/IRewardedAdManagerModel.h"
#include "monetization/ads/placements/IDailyDealRewardAdModel.h"
#include "persistence/records/ShopData.h"
#include "persistence/remote_config/interfaces/store/IDailyDealsSettings.h"

DailyDealsModel::DailyDealsModel(DailyDealsData& data, IDailyDealsSettings& settings,
                                 IRewardManagerModel& rewardManager, ISoftCurrencyWalletModel& softWallet,
                                 IHardCurrencyWalletModel& hardWallet, IItemEarnedModel& itemEarnedFeedback,
                                 std::unique_ptr<IResetProvider> dailyReset,
                                 std::unique_ptr<IDailyDealsItemModelFactory> dailyDealsFactory,
                                 IAnalyticsManager& analytics)
    : data(data),
      settings(settings),
      rewardManager(rewardManager),
      softWallet(softWallet),
      hardWallet(hardWallet),
      itemEarnedFeedback(itemEarnedFeedback),
      dailyReset(std::move(dailyReset)),
      dailyDealsFactory(std::move(dailyDealsFactory)),
      analytics(analytics),
      self(std::make_shared<DailyDealsModel*>(this)) {
    // The parameter of the same name was moved into the member and is now null, so this-> is
    // needed to reach the provider.
    this->dailyReset->OnTimeLeftChanged().Add(this, &DailyDealsModel::HandleTimeLeftChanged);
    this->dailyReset->OnResetTimeReached().Add(this, &DailyDealsModel::HandleResetTimeReached);
    softWallet.OnChange().Add(this, &DailyDealsModel::HandleWalletChanged);
    hardWallet.OnChange().Add(this, &DailyDealsModel::HandleWalletChanged);
}

DailyDealsModel::~DailyDealsModel() {
    Dispose();
}

void DailyDealsModel::Initialize(IRewardedAdManagerModel& rewardAdManager) {
    rewardAdModel = rewardAdManager.GetRewardedAd<IDailyDealRewardAdModel>();
    // The provider must know the last refresh before RefreshData asks it for LastReset.
    dailyReset->Initialize(data.LastRefreshTime);
    // Saved deals are kept along with their stock, so a deal sold earlier in the day stays sold
    // after a restart. An empty list is filled from the settings.
    if (data.DealsItems.empty())
        RefreshData();
    SetupProducts();
}

// Item models hold references to the records cleared here, so SetupProducts must follow before an
// old model is read again. Without a configured list the day has no deals, yet the refresh time
// still moves on.
void DailyDealsModel::RefreshData() {
    data.DealsItems.clear();
    const auto deals = settings.Deals();
    if (deals != nullptr) {
        for (const DailyDealsEntrySettings& deal : *deals) {
            DailyDealsItemData item;
            item.ItemsAvailable = DAILY_ITEM_AMOUNT;
            // The record owns a copy of the entry, so its price and reward do not depend on the
            // settings object staying alive.
            item.ActiveProduct = std::make_unique<DailyDealsEntrySettings>(deal);
            data.DealsItems.push_back(std::move(item));
        }
    }
    data.LastRefreshTime = dailyReset->LastReset();
}

// Frees the item models, so pointers taken earlier from Products() are invalid afterwards.
void DailyDealsModel::ClearProducts() {
    for (auto& product : products) {
        product->OnDealPurchased().Remove(this, &DailyDealsModel::HandleDealPurchased);
        product->Dispose();
    }
    products.clear();
    productViews.clear();
}

void DailyDealsModel::SetupProducts() {
    ClearProducts();
    // Marks callbacks of ads started for the previous deals as outdated before the new models
    // exist.
    ++generation;
    for (DailyDealsItemData& item : data.DealsItems) {
        // A deal saved without its entry (a damaged or hand-edited save) cannot be shown or bought.
        if (item.ActiveProduct == nullptr) {
            Engine::Debug::LogWarning("[DailyDeals] A saved deal has no deal entry and is left out.");
            continue;
        }
        // The model refers to this very element of DealsItems, so the list must not change while
        // the model is in use.
        auto product = dailyDealsFactory->Create(item, rewardAdModel);
        product->OnDealPurchased().Add(this, &DailyDealsModel::HandleDealPurchased);
        // The plain pointer is taken before the move, which empties product but leaves the model
        // at the same address.
        productViews.push_back(product.get());
        products.push_back(std::move(product));
    }
    // Raised once both lists are complete, so listeners can read Products() at once.
    productsRefreshed.Invoke();
}

void DailyDealsModel::HandleResetTimeReached() {
    RefreshData();
    SetupProducts();
}

// A failed Spend ends the purchase quietly: nothing is granted and the stock stays.
void DailyDealsModel::HandleDealPurchased(IDailyDealsItemModel& product) {
    switch (product.CostType()) {
        case DealType::SoftCurrency:
            if (softWallet.Spend(product.CostAmount(), CurrencySpendSource::DailyDeal))
                FinishTransaction(product);
            return;
        case DealType::HardCurrency:
            if (hardWallet.Spend(product.CostAmount(), CurrencySpendSource::DailyDeal))
                FinishTransaction(product);
            return;
        case DealType::RewardedAd: {
            if (rewardAdModel == nullptr)
                return;
            // The placement may run the callback after the deals were rebuilt (a midnight while the ad
            // played): the deal is paid only while the same set of deals is on sale.
            std::weak_ptr<DailyDealsModel*> alive = self;
            IDailyDealsItemModel* target = &product;
            const int dealsGeneration = generation;
            // The generation is compared before target is touched, because a rebuild frees the
            // model it points to. An ad started at generation 3 that pays out after a rebuild
            // finds 4 and returns.
            rewardAdModel->SetCallback([alive, target, dealsGeneration] {
                auto model = alive.lock();
                if (!model || (*model)->generation != dealsGeneration)
                    return;
                (*model)->FinishTransaction(*target);
            });
            // The callback is set first, so it is in place however soon the reward arrives.
            rewardAdModel->ShowAd();
            return;
        }
        case DealType::Free:
            FinishTransaction(product);
            return;
    }
    // Each case above returns, so only a value outside the enum's handled ones gets here.
    throw Quorvane::InvalidOperationException("Invalid deal type");
}

void DailyDealsModel::FinishTransaction(IDailyDealsItemModel& product) {
    // A reward that arrives for a deal already sold (an ad watched twice) grants nothing.
    if (!product.ProductAvailable()) {
        Engine::Debug::LogWarning("[DailyDeals] A reward arrived for a sold deal and grants nothing.");
        return;
    }
    const GenericRewardSettings& reward = product.Reward();
    rewardManager.GrantReward(reward);
    // Currency is looked at before energy, the same precedence as the item model's RewardType, so
    // the feedback matches the reported type.
    if (const auto& currency = reward.CurrencyReward()) {
        itemEarnedFeedback.Show(
            CurrencyInfo(currency->CurrencyAmount(), currency->CurrencyType(), currency->MapId()));
    } else if (const auto& energy = reward.EnergyReward()) {
        itemEarnedFeedback.ShowEnergy(energy->Amount());
    }
    // The stock falls before transactionFinished is raised, so listeners that redraw already see
    // the deal as sold.
    product.DecrementStock();
    analytics.DailyDealBuy(RewardTypeName(product.RewardType()), product.CostType());
    transactionFinished.Invoke();
}

void DailyDealsModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Dropping the only lasting owner makes lock() fail in pending ad callbacks, which then return
    // without touching this model.
    self.reset();
    dailyReset->OnTimeLeftChanged().Remove(this, &DailyDealsModel::HandleTimeLeftChanged);
    dailyReset->OnResetTimeReached().Remove(this, &DailyDealsModel::HandleResetTimeReached);
    softWallet.OnChange().Remove(this, &DailyDealsModel::HandleWalletChanged);
    hardWallet.OnChange().Remove(this, &DailyDealsModel::HandleWalletChanged);
    // Only the models go; the saved records and their stock remain for the next start.
    ClearProducts();
}
