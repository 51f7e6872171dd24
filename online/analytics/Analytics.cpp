#include "online/analytics/Analytics.h"

#include "engine/core/Exceptions.h"
#include "engine/core/WallClock.h"
#include "foundation/json/SerializableDateTime.h"
#include "online/analytics/AnalyticsManager.h"

Analytics::Analytics(AnalyticsData* data) : data(data) {
    if (data == nullptr)
        throw Engine::ArgumentNullException("analytics");
    data->AdoptEarlierKeys();
    // The set of sent events keeps only the names a report can still send. Any other (names of earlier
    // builds, or anything else a save was made to hold) can never be sent again, so forgetting it sends
    // nothing twice, while keeping it would let the set grow without bound and be written by every flush.
    std::erase_if(data->UniqueAnalyticsSent,
                  [](const std::string& name) { return !AnalyticsManager::IsOncePerSaveEvent(name); });
    lastTimePlayedUtc = data->LastTimePlayedUtc;
}

std::chrono::system_clock::time_point Analytics::FirstPlayTimeUtc() const {
    return Quorvane::Serialization::SerializableDateTime::FromBinary(data->FirstPlayTimeUtcBinary);
}

void Analytics::OnAdWatched() {
    ++data->TotalAdsWatched;
    adWatched.Invoke();
}

void Analytics::OnIAPPurchased() {
    ++data->IAPBought;
    iapPurchased.Invoke();
}

void Analytics::OnOrderDelivered() {
    ++data->TotalOrdersDelivered;
}

void Analytics::OnAdDismissed() {
    ++data->TotalAdsDismissed;
    adDismissed.Invoke();
}

void Analytics::OnItemBought() {
    ++data->ItemsBought;
}

void Analytics::OnReviewRequested() {
    ++data->TimesRequestedReview;
}

void Analytics::UpdateTotalPlayTime(std::int64_t seconds) {
    data->TotalTimePlayed += seconds;
    data->LastTimePlayedUtc = Engine::WallClock::Now();
}

void Analytics::UpdateSessionTime(std::int64_t seconds) {
    data->SessionTimePlayed += seconds;
}

void Analytics::ResetSessionTime() {
    data->SessionTimePlayed = 0;
}
