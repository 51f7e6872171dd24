#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/IAnalyticsSink.h"

/// A store product as the purchase report reads it.
struct GAProduct {
    std::string StoreId;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
    /// The store's receipt: {"Store", "TransactionID", "Payload"}, the payload of a Google Play receipt
    /// being {"json", "signature"}.
    std::string Receipt;
};

/// The GameAnalytics adapter: design events and purchase reports, sent at once on the calling thread.
class GAAnalyticsManager final : public Platform::Analytics::IAnalyticsSink {
public:
    /// `sdk` is the service's journal ("analytics/gameanalytics.jsonl").
    explicit GAAnalyticsManager(std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk);

    /// A design event with that id.
    void DesignEvent(const std::string& eventName);
    void Record(std::string name, Platform::Analytics::Parameters) override { DesignEvent(name); }
    /// A Google Play business event: the price in cents (the fraction dropped), the receipt's purchase
    /// data and signature. A receipt of another form logs an error naming the product and sends nothing.
    void LogPayment(const GAProduct& product);
    /// A business event without receipt.
    void LogPaymentNoValidation(const GAProduct& product);
    /// Runs the action.
    void SendEvent(const std::function<void()>& action) { action(); }

    /// The amount a price is reported as: the price times 100, the fraction dropped.
    static int Cents(double localizedPrice);

private:
    std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk;
};
