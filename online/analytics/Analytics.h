#pragma once

#include <chrono>
#include <cstdint>

#include "common/analytics/IAnalytics.h"
#include "common/analytics/IIAPLocalAnalytics.h"
#include "common/analytics/ILocalAdsAnalytics.h"
#include "engine/core/Event.h"
#include "persistence/records/AnalyticsData.h"

/// The play counters of the loaded save: play time, ads, purchases and delivered orders, counted in the
/// save's analytics record, which it changes in place.
class Analytics final : public IAnalytics, public ILocalAdsAnalytics, public IIAPLocalAnalytics {
public:
    explicit Analytics(AnalyticsData* data);

    /// Raised after a watched, a dismissed ad and a confirmed purchase.
    Engine::Event<>& OnAdWatchedReceived() { return adWatched; }
    Engine::Event<>& OnAdDismissedReceived() { return adDismissed; }
    Engine::Event<>& OnIAPPurchasedReceived() { return iapPurchased; }

    /// When the previous session last counted a second (taken at creation).
    std::chrono::system_clock::time_point LastTimePlayedUtc() const { return lastTimePlayedUtc; }
    std::int64_t FirstPlayTimeUtcBinary() const { return data->FirstPlayTimeUtcBinary; }
    std::chrono::system_clock::time_point FirstPlayTimeUtc() const override;
    std::int64_t TotalTimePlayed() const override { return data->TotalTimePlayed; }
    std::int64_t SessionTimePlayed() const override { return data->SessionTimePlayed; }
    int ItemsBought() const { return data->ItemsBought; }
    int IAPBought() const override { return data->IAPBought; }
    int TotalAdsWatched() const override { return data->TotalAdsWatched; }
    int TotalAdsDismissed() const { return data->TotalAdsDismissed; }
    int TimesRequestedReview() const { return data->TimesRequestedReview; }
    int TotalOrdersDelivered() const override { return data->TotalOrdersDelivered; }

    void OnAdWatched() override;
    void OnIAPPurchased() override;
    void OnOrderDelivered() override;
    void OnAdDismissed();
    void OnItemBought();
    void OnReviewRequested();
    void UpdateTotalPlayTime(std::int64_t seconds) override;
    void UpdateSessionTime(std::int64_t seconds) override;
    void ResetSessionTime() override;

private:
    AnalyticsData* data;
    std::chrono::system_clock::time_point lastTimePlayedUtc;
    Engine::Event<> adWatched;
    Engine::Event<> adDismissed;
    Engine::Event<> iapPurchased;
};
