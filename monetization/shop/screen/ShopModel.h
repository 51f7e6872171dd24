/*
 * Declares the model behind the shop, used through IShopModel. It owns the gem and daily-deal
 * section models, refers to the services it consults and exposes its changes as events without
 * arguments. Initialize starts the tracking of availability; Dispose ends it and is also called by
 * the destructor.
 */
#pragma once

#include <memory>

#include "monetization/IShopModel.h"

class IAnalyticsManager;
class IConnectionVerifier;
class IFeatureUnlockSettings;
class IPopupManagerModel;
class IQuorvaneStoreListener;
class IStageManagerModel;
struct ShopData;

/// The shop's state: availability (a connection and an initialised store), the unlock, the requests to
/// open and close its screen and the start of a gem-pack purchase.
class ShopModel final : public IShopModel {
public:
    /// The references must outlive the model; the connection verifier may be null (no connection).
    ShopModel(ShopData& data, IQuorvaneStoreListener& storeListener,
              std::unique_ptr<IShopHardCurrencyCategoryModel> hardCurrencyCategory,
              std::unique_ptr<IDailyDealsModel> dailyDeals, IAnalyticsManager& analyticsManager,
              IConnectionVerifier* connectionVerifier, IStageManagerModel& stageManager,
              IFeatureUnlockSettings& featureUnlockSettings, IPopupManagerModel& popupManager);
    ~ShopModel() override;
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;

    Engine::Event<>& OnPurchaseStarted() override { return purchaseStarted; }
    Engine::Event<>& OnOpen() override { return open; }
    Engine::Event<>& OnClose() override { return close; }
    Engine::Event<>& OnAvailabilityChanged() override { return availabilityChanged; }
    // The section stays owned until the model is destroyed, so this reference remains valid after
    // Dispose.
    IShopHardCurrencyCategoryModel& HardCurrencyCategory() override { return *hardCurrencyCategory; }
    IDailyDealsModel& DailyDeals() override { return *dailyDeals; }
    bool IsAvailable() const override;
    void Initialize(IRewardedAdManagerModel& rewardAdManager) override;
    void InitiatePurchase(const std::string& id) override;
    void Open(std::optional<ShopCategoryId> category = std::nullopt) override;
    void Close() override;
    bool IsUnlocked() const override;
    void OpenByInsufficientHCPopup() override;
    /// Disposes the sections, then stops listening; once.
    void Dispose() override;

private:
    void EvaluateAvailability();
    // The flag is ignored: a connection is half of the answer, so the whole of it is worked out
    // afresh.
    void HandleConnectionStatusChanged(bool) { EvaluateAvailability(); }

    Engine::Event<> purchaseStarted;
    Engine::Event<> open;
    Engine::Event<> close;
    Engine::Event<> availabilityChanged;
    ShopData& data;
    IQuorvaneStoreListener& storeListener;
    std::unique_ptr<IShopHardCurrencyCategoryModel> hardCurrencyCategory;
    std::unique_ptr<IDailyDealsModel> dailyDeals;
    IAnalyticsManager& analyticsManager;
    IConnectionVerifier* connectionVerifier;
    IStageManagerModel& stageManager;
    IFeatureUnlockSettings& featureUnlockSettings;
    IPopupManagerModel& popupManager;
    // The last answer seen from IsAvailable; OnAvailabilityChanged is raised when a new answer
    // differs from it.
    bool previousIsAvailable = false;
    // Set by the first Initialize to keep a second one from adding the handlers again.
    bool listening = false;
    // Lets the destructor's Dispose do nothing after an explicit one.
    bool disposed = false;
};
