#pragma once

#include <string>

#include "economy/rewards/RewardType.h"
#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/DailyDealsSettings.h"

/// One deal of the day, read through the deal saved with it at the moment of each question.
class IDailyDealsItemModel : public IDisposable {
public:
    /// PurchaseDeal found the deal on sale: the deals model pays for it.
    virtual Engine::Event<IDailyDealsItemModel&>& OnDealPurchased() = 0;
    virtual Engine::Event<>& OnStockUpdated() = 0;
    /// The ad placement's interactability changed.
    virtual Engine::Event<>& OnAdInteractabilityChanged() = 0;
    /// The deal's id in decimal.
    virtual std::string Id() const = 0;
    virtual const GenericRewardSettings& Reward() const = 0;
    virtual DealType CostType() const = 0;
    virtual int CostAmount() const = 0;
    /// The currency of a currency reward, else Energy for an energy reward, else Invalid.
    virtual ::RewardType RewardType() const = 0;
    /// The currency or energy amount; an InvalidOperationException for an Invalid reward type.
    virtual int RewardAmount() const = 0;
    /// The stock is above 0.
    virtual bool ProductAvailable() const = 0;
    /// On sale and affordable.
    virtual bool IsAvailable() const = 0;
    /// Raises OnDealPurchased; an InvalidOperationException when sold out.
    virtual void PurchaseDeal() = 0;
    /// One less in stock, never below 0; then OnStockUpdated.
    virtual void DecrementStock() = 0;
};
