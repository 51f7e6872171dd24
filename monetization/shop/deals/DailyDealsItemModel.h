#pragma once

#include "monetization/shop/deals/IDailyDealsItemModel.h"

class IDailyDealRewardAdModel;
class IHardCurrencyWalletModel;
class ISoftCurrencyWalletModel;
struct DailyDealsItemData;

/// One deal of the day over its saved record, which must hold a deal entry.
class DailyDealsItemModel final : public IDailyDealsItemModel {
public:
    /// Everything must outlive the model; the placement may be null, and an ad deal is then not buyable.
    DailyDealsItemModel(DailyDealsItemData& data, IDailyDealRewardAdModel* rewardAdModel,
                        ISoftCurrencyWalletModel& softWallet, IHardCurrencyWalletModel& hardWallet);
    ~DailyDealsItemModel() override;
    DailyDealsItemModel(const DailyDealsItemModel&) = delete;
    DailyDealsItemModel& operator=(const DailyDealsItemModel&) = delete;

    Engine::Event<IDailyDealsItemModel&>& OnDealPurchased() override { return dealPurchased; }
    Engine::Event<>& OnStockUpdated() override { return stockUpdated; }
    Engine::Event<>& OnAdInteractabilityChanged() override { return adInteractabilityChanged; }
    std::string Id() const override;
    const GenericRewardSettings& Reward() const override;
    DealType CostType() const override;
    int CostAmount() const override;
    ::RewardType RewardType() const override;
    int RewardAmount() const override;
    bool ProductAvailable() const override;
    bool IsAvailable() const override { return ProductAvailable() && CanAfford(); }
    /// By the cost type: coins the soft wallet covers, gems and free always, an ad while the placement is
    /// interactable; an InvalidOperationException for another cost type.
    bool CanAfford() const;
    void PurchaseDeal() override;
    void DecrementStock() override;
    /// Stops listening to the placement; once.
    void Dispose() override;

private:
    const IDailyDealsEntrySettings& Entry() const;
    void HandleInteractabilityChanged(bool) { adInteractabilityChanged.Invoke(); }

    Engine::Event<IDailyDealsItemModel&> dealPurchased;
    Engine::Event<> stockUpdated;
    Engine::Event<> adInteractabilityChanged;
    DailyDealsItemData& data;
    IDailyDealRewardAdModel* rewardAdModel;
    ISoftCurrencyWalletModel& softWallet;
    IHardCurrencyWalletModel& hardWallet;
    bool disposed = false;
};
