/*
 * Counts play statistics straight into the analytics record of the loaded save, which this object
 * points to and never copies. Watched ads, dismissed ads and purchases also raise an event, after
 * the record has changed, so a listener that reads the counter sees the new value.
 */
#include "online/Analytics.h"

#include "engine/core/Exceptions.h"
#include "engine/core/WallClock.h"
#include "foundation/json/SerializableDateTime.h"

Analytics::Analytics(AnalyticsData* data) : data(data) {
    if (data == nullptr)
        throw Engine::ArgumentNullException("analytics");
    data->AdoptEarlierKeys();
    // Taken once here, because UpdateTotalPlayTime overwrites the record's value with the current
    // time as soon as play is counted.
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
