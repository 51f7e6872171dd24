#pragma once

#include "engine/core/Event.h"

class IRewardedAdManagerModel;

/// The shop: the gem offers and the daily deals.
class IShopModel {
public:
    virtual ~IShopModel() = default;
    virtual void Initialize(IRewardedAdManagerModel& rewardAdManager) = 0;
    /// Whether the shop is open: the highest stage reached is at least the shop's unlock stage.
    virtual bool IsUnlocked() const = 0;
    /// Opens the shop screen (reported to analytics).
    virtual void Open() = 0;
    /// Reports that the player confirmed the popup about missing gems, then opens the shop.
    virtual void OpenByInsufficientHCPopup() = 0;
    /// Raised when the shop screen closes.
    virtual Engine::Event<>& OnClose() = 0;
    virtual void Dispose() = 0;
};
