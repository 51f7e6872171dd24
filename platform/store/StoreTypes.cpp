#include "platform/store/StoreTypes.h"

#include <array>

namespace Platform::Store {

namespace {

constexpr std::array<const char*, 8> FailureNames = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

}  // namespace

std::string PurchaseFailureReasonName(PurchaseFailureReason reason) {
    auto index = static_cast<std::size_t>(reason);
    return index < FailureNames.size() ? FailureNames[index] : std::to_string(static_cast<int>(reason));
}

std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(const std::string& name) {
    for (std::size_t i = 0; i < FailureNames.size(); ++i) {
        if (name == FailureNames[i])
            return static_cast<PurchaseFailureReason>(i);
    }
    return std::nullopt;
}

std::string InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return std::to_string(static_cast<int>(reason));
}

}  // namespace Platform::Store
