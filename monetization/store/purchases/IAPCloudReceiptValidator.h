#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "monetization/store/purchases/IIAPCloudReceiptValidator.h"

/// Asks the cloud function "validateIAPReceipt" for a verdict, up to three tries a pause apart. It fails
/// closed: whenever no verdict comes (the hub unavailable, the functions unusable, three failed tries, the
/// application stopping), the answer is Pending, so nothing is granted and the purchase stays open for
/// the next start. Only the backend's verdict declines a purchase.
class IAPCloudReceiptValidator final : public IIAPCloudReceiptValidator {
public:
    struct Services {
        /// Whether the cloud hub may be used, and the name of its dependency status.
        std::function<bool()> available;
        std::function<std::string()> dependencyStatus;
        /// Calls the function with the receipt; none when the functions cannot be used.
        std::function<Engine::Task<std::optional<nlohmann::json>>(std::optional<std::string> receipt)> call;
        /// Whether the application still runs, asked on the main thread.
        std::function<Engine::Task<bool>()> isPlaying;
        /// A timer of the given length.
        std::function<Engine::Task<>(std::chrono::milliseconds)> delay;
        std::chrono::milliseconds retryPause{2000};
    };
    static constexpr int MaxTries = 3;

    explicit IAPCloudReceiptValidator(Services services) : services(std::move(services)) {}
    Engine::Task<ReceiptValidationResponse> ValidatePurchase(
        const Platform::Store::Product& product) override;

private:
    Services services;
};
