/*
 * Reports design events and purchases to the journal, dropping them when there is none. LogPayment
 * unpacks the store receipt before recording, while LogPaymentNoValidation records the same
 * product fields without it; both convert the price through Cents.
 */
#include "online/analytics/GAAnalyticsManager.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

GAAnalyticsManager::GAAnalyticsManager(std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk)
    : sdk(std::move(sdk)) {}

void GAAnalyticsManager::DesignEvent(const std::string& eventName) {
    if (sdk)
        sdk->Record(eventName, {});
}

// The tiny nudge away from zero keeps binary error from costing a cent: 0.29 × 100 gives
// 28.999999999999996, which still becomes 29. A real fraction is cut, so 4.999 becomes 499.
int GAAnalyticsManager::Cents(double localizedPrice) {
    // Rounded to the nearest cent at 1e-9 first: 0.99 × 100 is 98.99999999999999 in binary.
    double cents = std::trunc(localizedPrice * 100.0 + (localizedPrice >= 0 ? 1e-9 : -1e-9));
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    // Converting an out-of-range double to int would be undefined.
    if (!(cents >= low && cents <= high))
        throw Engine::ArgumentOutOfRangeException("The price does not fit the report.");
    return static_cast<int>(cents);
}

void GAAnalyticsManager::LogPayment(const GAProduct& product) {
    try {
        auto receipt = nlohmann::json::parse(product.Receipt);
        // The payload is a string that itself contains JSON, hence the second parse. Malformed
        // text, a missing key or a wrong type throws and ends in the catch below, before anything
        // is recorded.
        auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
        auto json = payload.at("json").get<std::string>();
        auto signature = payload.at("signature").get<std::string>();
        if (sdk)
            sdk->Record("business", {{"currency", product.IsoCurrencyCode},
                                     {"amount", Cents(product.LocalizedPrice)},
                                     {"item_type", std::string("default")},
                                     {"item_id", product.StoreId},
                                     {"cart_type", std::string("default")},
                                     {"receipt", json},
                                     {"signature", signature}});
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Fail to send GameAnalytics purchase analytics event. Product: " +
                                product.StoreId);
        Engine::Debug::LogException(e);
    }
}

// No try block here: a price that Cents rejects throws to the caller.
void GAAnalyticsManager::LogPaymentNoValidation(const GAProduct& product) {
    if (sdk)
        sdk->Record("business", {{"currency", product.IsoCurrencyCode},
                                 {"amount", Cents(product.LocalizedPrice)},
                                 {"item_type", std::string("default")},
                                 {"item_id", product.StoreId},
                                 {"cart_type", std::string("default")}});
}
