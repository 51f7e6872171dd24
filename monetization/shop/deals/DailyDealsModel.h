#pragma once

#include <memory>
#include <vector>

#include "monetization/shop/deals/IDailyDealsItemModel.h"
#include "monetization/shop/deals/IDailyDealsItemModelFactory.h"
#include "monetization/shop/deals/IDailyDealsModel.h"

class IAnalyticsManager;
class IDailyDealsSettings;
class IHardCurrencyWalletModel;
class IItemEarnedModel;
class IRewardManagerModel;
class ISoftCurrencyWalletModel;
struct DailyDealsData;

/// The deals of the day: every configured deal is put on sale with a stock of one at each local midnight;
/// a deal is paid in coins, gems, a watched ad or nothing, and grants coins, gems or energy.
class DailyDealsModel final : public IDailyDealsModel {
public:
    static constexpr int DAILY_ITEM_AMOUNT = 1;

    /// Every reference must outlive the model.
    DailyDealsModel(DailyDealsData& data, IDailyDealsSettings& settings, IRewardManagerModel& rewardManager,
                    ISoftCurrencyWalletModel& softWallet, IHardCurrencyWalletModel& hardWallet,
                    IItemEarnedModel& itemEarnedFeedback, std::unique_ptr<IResetProvider> dailyReset,
                    std::unique_ptr<IDailyDealsItemModelFactory> dailyDealsFactory,
                    IAnalyticsManager& analytics);
    ~DailyDealsModel() override;
    DailyDealsModel(const DailyDealsModel&) = delete;
    DailyDealsModel& operator=(const DailyDealsModel&) = delete;

    Engine::Event<TimeSpan>& OnTimeLeftChanged() override { return timeLeftChanged; }
    Engine::Event<>& OnProductsRefreshed() override { return productsRefreshed; }
    Engine::Event<>& OnCurrencyChanged() override { return currencyChanged; }
    Engine::Event<>& OnTransactionFinished() override { return transactionFinished; }
    const std::vector<IDailyDealsItemModel*>& Products() const override { return productViews; }
    TimeSpan TimeLeftUntilRefresh() const override { return dailyReset->TimeLeft(); }
    IResetProvider& ResetProvider() override { return *dailyReset; }
    IDailyDealRewardAdModel* RewardAdModel() const override { return rewardAdModel; }
    void Initialize(IRewardedAdManagerModel& rewardAdManager) override;
    /// Stops listening and disposes the deals; the reset timer keeps running.
    void Dispose() override;

private:
    void RefreshData();
    void SetupProducts();
    void ClearProducts();
    void HandleResetTimeReached();
    void HandleTimeLeftChanged(TimeSpan timeLeft) { timeLeftChanged.Invoke(timeLeft); }
    void HandleWalletChanged(int) { currencyChanged.Invoke(); }
    void HandleDealPurchased(IDailyDealsItemModel& product);
    void FinishTransaction(IDailyDealsItemModel& product);

    Engine::Event<TimeSpan> timeLeftChanged;
    Engine::Event<> productsRefreshed;
    Engine::Event<> currencyChanged;
    Engine::Event<> transactionFinished;
    DailyDealsData& data;
    IDailyDealsSettings& settings;
    IRewardManagerModel& rewardManager;
    ISoftCurrencyWalletModel& softWallet;
    IHardCurrencyWalletModel& hardWallet;
    IItemEarnedModel& itemEarnedFeedback;
    std::unique_ptr<IResetProvider> dailyReset;
    std::unique_ptr<IDailyDealsItemModelFactory> dailyDealsFactory;
    IAnalyticsManager& analytics;
    IDailyDealRewardAdModel* rewardAdModel = nullptr;
    std::vector<std::unique_ptr<IDailyDealsItemModel>> products;
    std::vector<IDailyDealsItemModel*> productViews;
    /// Shared with the ad callbacks, so a reward that arrives after disposal pays nothing.
    std::shared_ptr<DailyDealsModel*> self;
    /// Counts the rebuilds of the deals.
    int generation = 0;
    bool disposed = false;
};
