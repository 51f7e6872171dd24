#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "monetization/store/purchases/ReceiptValidationStatus.h"
#include "monetization/store/purchases/ReceiptValidationSuccessResponse.h"

/// The answer of the cloud receipt check.
class ReceiptValidationResponse {
public:
    /// An answer the validator makes up itself.
    ReceiptValidationResponse(nlohmann::json content, ReceiptValidationStatus status,
                              std::optional<std::string> message);
    /// The answer of the callable's result: a map with an integer "status", for a success a JSON text
    /// "content", and optionally a text "message". Throws for any other shape; logs its text form.
    static ReceiptValidationResponse FromResult(const nlohmann::json& result);

    ReceiptValidationStatus Status() const { return status; }
    const std::optional<std::string>& Message() const { return message; }
    /// The success content; none for another status.
    const std::optional<ReceiptValidationSuccessResponse>& SuccessContent() const { return success; }
    /// "Content={0}, Status={1}, Message={2}", with nothing secret in it.
    std::string ToString() const;

private:
    nlohmann::json content;
    std::optional<ReceiptValidationSuccessResponse> success;
    ReceiptValidationStatus status;
    std::optional<std::string> message;
};
