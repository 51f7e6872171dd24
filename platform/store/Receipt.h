#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Exceptions.h"

namespace Platform::Store {

/// A receipt whose signature does not match its payload (the receipt-security error).
class ReceiptSecurityException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
    const char* TypeName() const noexcept override { return "IAPSecurityException"; }
};

/// A receipt that is not one: not JSON, missing parts, a payload that does not parse.
class ReceiptFormatException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
    const char* TypeName() const noexcept override { return "InvalidReceiptDataException"; }
};

/// What a local store receipt vouches for.
struct ReceiptPayload {
    std::string orderId;
    std::string productId;
    std::string transactionId;
    std::string packageName;
    std::string purchaseTime;
    std::string purchaseToken;
};

/// Receipts of the local store, in Google Play's form: a JSON text {"Store", "TransactionID", "Payload"}
/// whose payload (itself JSON text) is {"json": the purchase data, "signature": base64}, the purchase data
/// (JSON text again) being signed with the store's Ed25519 key through OpenSSL's EVP interface. Receipts
/// of earlier builds, {"Store", "TransactionID", "Payload": the purchase data, "Signature"}, still verify.
class Receipt {
public:
    /// The signed receipt of the payload; `tamper` spoils the signature (the store's tamper switch).
    static std::string Make(const ReceiptPayload& payload, const std::string& signingKeyPem, bool tamper);
    /// The payload of a receipt whose signature `publicKeyPem` confirms. Throws ReceiptFormatException
    /// for a text that is no receipt and ReceiptSecurityException for a signature that does not match.
    static ReceiptPayload Verify(const std::string& receipt, const std::string& publicKeyPem);
};

}  // namespace Platform::Store
