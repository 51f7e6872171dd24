/*
 * Turns the untyped JSON reply of the receipt check into a typed verdict and builds the text form
 * that is logged. FromResult checks the outer map and its status, and only for a success hands the
 * content text to Parse, which reads the inner JSON object leniently through Field.
 */
#include "monetization/store/purchases/ReceiptValidationResponse.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

namespace {

constexpr const char* Mask = "***";

// An absent or null key gives an empty string, and a value that is not a string gives its JSON
// text, so a purchaseTime of 1700 reads as "1700".
std::string Field(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

const char* ReceiptValidationStatusName(ReceiptValidationStatus status) {
    switch (status) {
        case ReceiptValidationStatus::Success:
            return "Success";
        case ReceiptValidationStatus::Fail:
            return "Fail";
        case ReceiptValidationStatus::Pending:
            return "Pending";
    }
    return "Unknown";
}

ReceiptValidationSuccessResponse ReceiptValidationSuccessResponse::Parse(const std::string& text) {
    // With exceptions switched off, bad text yields a discarded value, so it ends in the same
    // FormatException as a text such as [1], which parses but is no object.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw Engine::FormatException("The receipt check's content is not a JSON object.");
    // Only a JSON true counts as sandbox; a missing key or the text "true" gives false.
    auto sandbox = json.find("sandbox");
    return {Field(json, "orderId"),
            Field(json, "packageName"),
            Field(json, "info"),
            Field(json, "purchaseTime"),
            Field(json, "purchaseState"),
            Field(json, "purchaseToken"),
            Field(json, "status"),
            Field(json, "service"),
            sandbox != json.end() && sandbox->is_boolean() && sandbox->get<bool>()};
}

std::string ReceiptValidationSuccessResponse::ToString() const {
    // The purchase token is what redeems the payment with the store: it never reaches the log.
    return "OrderId=" + OrderId + ", packageName=" + PackageName + ", info=" + Info +
           ", purchaseTime=" + PurchaseTime + ", purchaseState=" + PurchaseState + ", purchaseToken=" + Mask +
           ", status=" + Status + ", service=" + Service + ", sandbox=" + (Sandbox ? "True" : "False");
}

ReceiptValidationResponse::ReceiptValidationResponse(nlohmann::json content, ReceiptValidationStatus status,
                                                     std::optional<std::string> message)
    : content(std::move(content)), status(status), message(std::move(message)) {}

ReceiptValidationResponse ReceiptValidationResponse::FromResult(const nlohmann::json& result) {
    if (!result.is_object())
        throw Engine::InvalidCastException("The receipt check's reply is not a map.");
    auto statusEntry = result.find("status");
    if (statusEntry == result.end() || !statusEntry->is_number_integer())
        throw Engine::KeyNotFoundException("The receipt check's reply has no integer status.");
    auto number = statusEntry->get<std::int64_t>();
    // The range is checked before the cast, so a 3 or a -1 throws instead of becoming an enum
    // value without a name.
    if (number < 0 || number > 2)
        throw Engine::InvalidCastException("The receipt check's status is not a verdict.");
    auto status = static_cast<ReceiptValidationStatus>(number);
    std::optional<std::string> message;
    // A message that is not text is dropped and does not make the reply invalid.
    if (auto m = result.find("message"); m != result.end() && m->is_string())
        message = m->get<std::string>();
    // A missing content becomes null, which a Fail or a Pending may have but a Success may not.
    nlohmann::json content = result.value("content", nlohmann::json());
    ReceiptValidationResponse response(content, status, message);
    if (status == ReceiptValidationStatus::Success) {
        if (!content.is_string())
            throw Engine::FormatException("The receipt check's content is not JSON text.");
        response.success = ReceiptValidationSuccessResponse::Parse(content.get<std::string>());
    }
    Engine::Debug::Log(response.ToString());
    return response;
}

std::string ReceiptValidationResponse::ToString() const {
    std::string contentText;
    // The parsed form goes first because it masks the token, which the raw content text would
    // show.
    if (success)
        contentText = success->ToString();
    else if (content.is_string())
        contentText = content.get<std::string>();
    else if (!content.is_null())
        contentText = "(" + std::string(content.type_name()) + ")";
    return "Content=" + contentText + ", Status=" + ReceiptValidationStatusName(status) +
           ", Message=" + message.value_or("");
}
