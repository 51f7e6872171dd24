#pragma once

#include <string>

#include <nlohmann/json.hpp>

/// The content of a passed receipt check. Nothing reads its fields beyond the log, whose text form
/// masks the purchase token.
struct ReceiptValidationSuccessResponse {
    std::string OrderId;
    std::string PackageName;
    std::string Info;
    std::string PurchaseTime;
    std::string PurchaseState;
    std::string PurchaseToken;
    std::string Status;
    std::string Service;
    bool Sandbox = false;

    /// The content of a JSON text with the keys "orderId", "packageName", "info", "purchaseTime",
    /// "purchaseState", "purchaseToken", "status", "service", "sandbox"; throws for a text that is not a
    /// JSON object.
    static ReceiptValidationSuccessResponse Parse(const std::string& text);
    std::string ToString() const;
};
