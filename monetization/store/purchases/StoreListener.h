#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "common/analytics/IIAPLocalAnalytics.h"
#include "common/analytics/IIAPRemoteAnalytics.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "monetization/store/purchases/IIAPLogger.h"
#include "monetization/store/purchases/IIAPWalletsProvider.h"
#include "persistence/records/UserIAPData.h"

/// The store's listener: keeps the purchase records of the save up to date and raises the pipeline's
/// events. The store calls it on the main thread.
class StoreListener final : public IQuorvaneStoreListener {
public:
    /// What the listener needs beyond the purchase ports: the save's flush (a task that faults when the
    /// save was not written) and the integer preference of a key.
    struct Services {
        std::function<Engine::Task<>()> flushSave;
        std::function<int(const std::string& key, int fallback)> preference;
    };

    /// Every reference must outlive the listener.
    StoreListener(IIAPWalletsProvider& wallets, IIAPRemoteAnalytics& remoteAnalytics,
                  IIAPLocalAnalytics& localAnalytics, UserIAPData& data, IIAPLogger& logger,
                  Services services);
    ~StoreListener() override;

    void OnInitialized(Platform::Store::IStoreController& controller,
                       Platform::Store::IExtensionProvider& extensions) override;
    void OnInitializeFailed(Platform::Store::InitializationFailureReason reason) override;
    void OnPurchaseFailed(const Platform::Store::Product& product,
                          Platform::Store::PurchaseFailureReason reason) override;
    Platform::Store::PurchaseProcessingResult ProcessPurchase(
        const Platform::Store::PurchaseEventArgs& purchase) override;

    Engine::Event<const Platform::Store::PurchaseEventArgs&>& OnProcessPurchase() override {
        return processPurchase;
    }
    Engine::Event<const Platform::Store::PurchaseEventArgs&>& OnProcessRestorePurchase() override {
        return processRestorePurchase;
    }
    Engine::Event<>& OnRestorePurchaseComplete() override { return restorePurchaseComplete; }
    Engine::Event<const std::string&>& OnPurchaseComplete() override { return purchaseComplete; }
    Engine::Event<Platform::Store::PurchaseFailureReason>& OnPurchaseError() override {
        return purchaseError;
    }
    Engine::Event<>& OnInitializationFinished() override { return initializationFinished; }
    bool Initialized() const override { return initialized; }
    Platform::Store::IStoreController* StoreController() const override { return controller; }
    void RestorePurchase() override;
    void InitiatePurchase(const std::string& productId) override;
    Engine::Task<bool> ConfirmPendingPurchase(const Platform::Store::Product& product) override;
    void Close() override { open->store(false); }

private:
    Engine::Task<bool> FlushThenClose(Platform::Store::Product product);

    IIAPWalletsProvider& wallets;
    IIAPRemoteAnalytics& remoteAnalytics;
    IIAPLocalAnalytics& localAnalytics;
    UserIAPData& data;
    IIAPLogger& logger;
    Services services;
    Platform::Store::IStoreController* controller = nullptr;
    Platform::Store::IExtensionProvider* extensions = nullptr;
    bool initialized = false;
    /// False once closed or destroyed; read by a purchase whose save is still being written.
    std::shared_ptr<std::atomic<bool>> open = std::make_shared<std::atomic<bool>>(true);
    Engine::Event<const Platform::Store::PurchaseEventArgs&> processPurchase;
    Engine::Event<const Platform::Store::PurchaseEventArgs&> processRestorePurchase;
    Engine::Event<> restorePurchaseComplete;
    Engine::Event<const std::string&> purchaseComplete;
    Engine::Event<Platform::Store::PurchaseFailureReason> purchaseError;
    Engine::Event<> initializationFinished;
};
