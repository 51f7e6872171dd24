/*
 * Supplies the surroundings in which the real shop can run without a store, ads or waiting. The
 * store, analytics and popup doubles append to a log owned by the test, which gives one common
 * order of events. The reset provider and the ad do nothing on their own: the test moves the time
 * and calls Tick, or ends an ad with Grant, and the shop reacts through the events and the
 * callback.
 */
#pragma once

// The store, the catalogue, the analytics, the arbiter, the clock and the daily-deal ad of the shop's
// tests, each a plain double that logs what the shop asks of it.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/time/DailyResetProvider.h"
#include "monetization/ads/IRewardedAdManagerModel.h"
#include "monetization/ads/placements/IDailyDealRewardAdModel.h"
#include "monetization/store/products/IIAPProductManagerModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "monetization/tests/AdModelDoubles.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IPopupModel.h"

namespace ShopTesting {

using Log = std::vector<std::string>;

class StoreListener final : public IQuorvaneStoreListener {
public:
    explicit StoreListener(Log& log) : log(log) {}
    void OnInitialized(Platform::Store::IStoreController&, Platform::Store::IExtensionProvider&) override {}
    void OnInitializeFailed(Platform::Store::InitializationFailureReason) override {}
    void OnPurchaseFailed(const Platform::Store::Product&, Platform::Store::PurchaseFailureReason) override {}
    Platform::Store::PurchaseProcessingResult ProcessPurchase(
        const Platform::Store::PurchaseEventArgs&) override {
        return Platform::Store::PurchaseProcessingResult::Pending;
    }
    Engine::Event<const std::string&>& OnPurchaseComplete() override { return purchaseComplete; }
    Engine::Event<const Platform::Store::PurchaseEventArgs&>& OnProcessPurchase() override { return process; }
    // Restored and ordinary purchases share one event, so a handler on either accessor hears both.
    Engine::Event<const Platform::Store::PurchaseEventArgs&>& OnProcessRestorePurchase() override {
        return process;
    }
    Engine::Event<>& OnRestorePurchaseComplete() override { return restored; }
    Engine::Event<Platform::Store::PurchaseFailureReason>& OnPurchaseError() override { return error; }
    Engine::Event<>& OnInitializationFinished() override { return initializationFinished; }
    bool Initialized() const override {
        // Asking is logged as well as answered, which lets a test prove that the shop did not ask.
        // The method can be const because the log is held by reference.
        log.emplace_back("store asked");
        return initialized;
    }
    Platform::Store::IStoreController* StoreController() const override { return nullptr; }
    void RestorePurchase() override {}
    void InitiatePurchase(const std::string& productId) override { log.push_back("buy " + productId); }
    Engine::Task<bool> ConfirmPendingPurchase(const Platform::Store::Product&) override {
        return Engine::Task<bool>::FromResult(true);
    }
    void Close() override {}
    void FinishInitialization() {
        // The flag is set before the event, so a handler that asks Initialized at once gets true.
        initialized = true;
        initializationFinished.Invoke();
    }

    Log& log;
    bool initialized = false;
    Engine::Event<const std::string&> purchaseComplete;
    Engine::Event<const Platform::Store::PurchaseEventArgs&> process;
    Engine::Event<> restored;
    Engine::Event<Platform::Store::PurchaseFailureReason> error;
    Engine::Event<> initializationFinished;
};

class Products final : public IIAPProductManagerModel {
public:
    const std::vector<IIAPProductModel*>& IAPModels() const override { return models; }
    // Points to models owned by the test, in catalogue order; nothing here deletes them.
    std::vector<IIAPProductModel*> models;
};

class Analytics final : public Testing::AnalyticsManagerDouble {
public:
    explicit Analytics(Log& log) : log(log) {}
    void IAPShopOpen() override { log.emplace_back("IAPShopOpen"); }
    void IAPShopClose() override { log.emplace_back("IAPShopClose"); }
    void ConfirmNotEnoughHC() override { log.emplace_back("ConfirmNotEnoughHC"); }
    void DailyDealBuy(const std::string& reward, DealType cost) override {
        // The way of paying is logged as its number, so reordering DealType changes the log lines
        // that tests expect.
        log.push_back("DailyDealBuy " + reward + " " + std::to_string(static_cast<int>(cost)));
    }
    Log& log;
};

/// Records the popups registered and opens the highest at a trigger, as the arbiter does.
class Popups final : public IPopupManagerModel {
public:
    explicit Popups(Log& log) : log(log) {}
    void RegisterPopup(IPopupModel* popup) override {
        log.emplace_back("RegisterPopup");
        registered.push_back(popup);
    }
    void TriggerPopups() override {
        log.emplace_back("TriggerPopups");
        // The list is taken over before a popup opens, so one that registers again while opening
        // waits for the next trigger. Popups that lose are dropped and must register again.
        auto waiting = std::move(registered);
        // A moved-from vector is valid but has no promised content; clearing makes it certainly
        // empty.
        registered.clear();
        IPopupModel* best = nullptr;
        for (IPopupModel* popup : waiting) {
            // The strict comparison lets the first registered win a tie: with priorities 1, 5 and
            // 5 the second popup opens.
            if (best == nullptr || popup->Priority() > best->Priority())
                best = popup;
        }
        if (best != nullptr)
            best->OpenPopup();
    }
    Log& log;
    std::vector<IPopupModel*> registered;
};

/// A daily reset on a hand-moved clock: it turns over when `Tick` finds the local date passed.
class ResetProvider final : public IResetProvider {
public:
    explicit ResetProvider(const TimePoint& now) : now(now) {}
    TimePoint LastReset() const override { return lastReset; }
    TimePoint NextReset() const override { return nextReset; }
    TimeSpan TimeLeft() const override { return nextReset - now; }
    Engine::Event<TimeSpan>& OnTimeLeftChanged() override { return timeLeftChanged; }
    Engine::Event<>& OnResetTimeReached() override { return resetReached; }
    void Initialize(TimePoint last) override {
        lastReset = last;
        nextReset = NextLocalMidnight(last);
        // A last reset from an earlier day is already overdue, so starting on an old save resets
        // at once; one from today only reports the time left.
        Tick();
    }
    void ForceUpdateResetTime() override {
        // Both times are updated before the event, so handlers see the new day. Counting from now
        // means that several missed days give one reset, not one for each.
        lastReset = now;
        nextReset = NextLocalMidnight(now);
        resetReached.Invoke();
    }
    /// One check of the timer: the reset when due, then the time left.
    void Tick() {
        // Strictly below zero: at midnight exactly nothing happens, and 100 milliseconds later the
        // time left is -100 ms and the day turns.
        if (TimeLeft() < TimeSpan::zero())
            ForceUpdateResetTime();
        // Worked out again after a possible reset, so listeners get the time to the next midnight
        // and not the negative rest.
        timeLeftChanged.Invoke(TimeLeft());
    }

    // A reference to the test's own variable, which must outlive this provider.
    const TimePoint& now;
    TimePoint lastReset{};
    TimePoint nextReset{};
    Engine::Event<TimeSpan> timeLeftChanged;
    Engine::Event<> resetReached;
};

/// The daily-deal placement: the callback it was last given runs once per granted ad, then is forgotten.
class DealAd final : public Testing::AdModelDouble<IDailyDealRewardAdModel> {
public:
    DealAd() {
        // Ready from the start, so a test has to act only when it wants the ad to be unavailable.
        adAvailable = true;
        connected = true;
    }
    void SetCallback(std::function<void()> value) override { callback = std::move(value); }
    /// The ad was watched to its end.
    void Grant() {
        auto run = std::move(callback);
        // Emptied before the call, so a callback that sets a new one keeps it, and a second Grant
        // without a new purchase does nothing.
        callback = nullptr;
        if (run)
            run();
    }
    void SetInteractable(bool value) {
        // The flag changes before the event, so listeners that query the ad see the new state.
        adAvailable = value;
        interactabilityChanged.Invoke(value);
    }
    std::function<void()> callback;
};

class AdManager final : public IRewardedAdManagerModel {
public:
    explicit AdManager(IAdModel* dealAd) {
        // A null ad leaves the list empty, which gives a shop without a daily-deal placement.
        if (dealAd != nullptr)
            ads.push_back(dealAd);
    }
    Engine::Event<>& OnAnyRewardGranted() override { return granted; }
    void Initialize() override {}
    void UpdateActiveMap(IUpgradeManagerModel*) override {}
    IRandomRewardModel& RandomReward() override { throw std::logic_error("not used"); }
    const std::vector<IAdModel*>& RewardedAds() const override { return ads; }
    IStageCooldownAdManagerModel* StageCooldownAdManager() const override { return nullptr; }
    IStageInterstitialAdModel* StageInterstitialAd() const override { return nullptr; }
    void Dispose() override {}
    std::vector<IAdModel*> ads;
    Engine::Event<> granted;
};

}  // namespace ShopTesting
