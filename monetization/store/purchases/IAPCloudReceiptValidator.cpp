/*
 * Gets the backend's verdict on a receipt through a retry loop over injected services. Exceptions
 * from the call lead to another try, while an unavailable hub, a stopped application or an empty
 * reply ends the loop at once with Pending.
 */
#include "monetization/store/purchases/IAPCloudReceiptValidator.h"

#include "engine/core/Debug.h"

namespace {

ReceiptValidationResponse NoVerdict(const std::string& content, const std::string& message) {
    return ReceiptValidationResponse(content, ReceiptValidationStatus::Pending, message);
}

// Both parameters are taken by value: the coroutine keeps its own copies across its suspensions
// and does not depend on the validator object.
Engine::Task<ReceiptValidationResponse> Validate(IAPCloudReceiptValidator::Services services,
                                                 std::optional<std::string> receipt) {
    if (!services.available || !services.available()) {
        co_return NoVerdict("Firebase module not initialized",
                            "Firebase module not initialized. Dependency Status=" +
                                (services.dependencyStatus ? services.dependencyStatus() : std::string()));
    }
    for (int tries = 0;; ++tries) {
        // Passes 0, 1 and 2 call the function; the pass with 3 gives up.
        if (tries >= IAPCloudReceiptValidator::MaxTries)
            co_return NoVerdict(
                "Max retry count reached",
                "Request failed " + std::to_string(IAPCloudReceiptValidator::MaxTries) + " times");
        bool playing = services.isPlaying ? co_await services.isPlaying() : true;
        if (!playing)
            co_return NoVerdict("Application not playing", "Application not playing");
        std::exception_ptr failure;
        try {
            std::optional<nlohmann::json> reply = co_await services.call(receipt);
            if (!reply)
                co_return NoVerdict("Functions not usable", "The cloud functions cannot be used");
            // Inside the try, so an exception while reading the reply counts as a failed try too.
            co_return ReceiptValidationResponse::FromResult(*reply);
        } catch (...) {
            // Kept for later because co_await is not allowed in a catch handler.
            failure = std::current_exception();
        }
        Engine::Debug::LogError("Receipt validation threw an exception:");
        Engine::Debug::LogException(failure);
        if (services.delay)
            co_await services.delay(services.retryPause);
    }
}

}  // namespace

Engine::Task<ReceiptValidationResponse> IAPCloudReceiptValidator::ValidatePurchase(
    const Platform::Store::Product& product) {
    return Validate(services, product.HasReceipt() ? std::optional(product.receipt) : std::nullopt);
}
