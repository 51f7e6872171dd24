#include "platform/store/Receipt.h"

#include <memory>
#include <vector>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <nlohmann/json.hpp>

namespace Platform::Store {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

KeyPtr ReadKey(const std::string& pem, bool isPrivate) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  &BIO_free);
    EVP_PKEY* key = nullptr;
    if (bio)
        key = isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                        : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    if (key == nullptr)
        throw Engine::InvalidOperationException(isPrivate ? "The store's signing key cannot be read."
                                                          : "The receipts' public key cannot be read.");
    return {key, &EVP_PKEY_free};
}

std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                 static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<unsigned char> FromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0)
        throw ReceiptFormatException("The receipt's signature is not base64.");
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < 0)
        throw ReceiptFormatException("The receipt's signature is not base64.");
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        throw ReceiptFormatException(std::string("The receipt has no text \"") + key + "\".");
    return it->get<std::string>();
}

}  // namespace

std::string Receipt::Make(const ReceiptPayload& payload, const std::string& signingKeyPem, bool tamper) {
    std::string payloadText = nlohmann::json{
        {"orderId", payload.orderId},
        {"productId", payload.productId},
        {"transactionId", payload.transactionId},
        {"packageName", payload.packageName},
        {"purchaseTime", payload.purchaseTime},
        {"purchaseToken",
         payload.purchaseToken}}.dump();
    KeyPtr key = ReadKey(signingKeyPem, true);
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::size_t length = 0;
    auto* data = reinterpret_cast<const unsigned char*>(payloadText.data());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, data, payloadText.size()) != 1)
        throw Engine::InvalidOperationException("The receipt cannot be signed.");
    std::vector<unsigned char> signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, data, payloadText.size()) != 1)
        throw Engine::InvalidOperationException("The receipt cannot be signed.");
    signature.resize(length);
    if (tamper)
        signature[0] ^= 0x5a;
    // Google Play's form: the payload holds the purchase data and its signature.
    return nlohmann::json{
        {"Store", "LocalStore"},
        {"TransactionID", payload.transactionId},
        {"Payload", nlohmann::json{{"json", payloadText}, {"signature", Base64(signature)}}.dump()}}
        .dump();
}

ReceiptPayload Receipt::Verify(const std::string& receipt, const std::string& publicKeyPem) {
    auto json = nlohmann::json::parse(receipt, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw ReceiptFormatException("The receipt is not a JSON object.");
    std::string payloadText = Text(json, "Payload");
    auto payload = nlohmann::json::parse(payloadText, nullptr, false);
    if (payload.is_discarded() || !payload.is_object())
        throw ReceiptFormatException("The receipt's payload is not a JSON object.");
    std::vector<unsigned char> signature;
    if (payload.contains("json") || !json.contains("Signature")) {
        signature = FromBase64(Text(payload, "signature"));
        payloadText = Text(payload, "json");
        payload = nlohmann::json::parse(payloadText, nullptr, false);
        if (payload.is_discarded() || !payload.is_object())
            throw ReceiptFormatException("The receipt's purchase data is not a JSON object.");
    } else {
        // Receipts of earlier builds, still open in a kept ledger: the signature beside the payload.
        signature = FromBase64(Text(json, "Signature"));
    }

    KeyPtr key = ReadKey(publicKeyPem, false);
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        throw Engine::InvalidOperationException("The receipt cannot be checked.");
    if (EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                         reinterpret_cast<const unsigned char*>(payloadText.data()), payloadText.size()) != 1)
        throw ReceiptSecurityException("The receipt's signature does not match its content.");
    ReceiptPayload result{Text(payload, "orderId"),       Text(payload, "productId"),
                          Text(payload, "transactionId"), Text(payload, "packageName"),
                          Text(payload, "purchaseTime"),  Text(payload, "purchaseToken")};
    if (Text(json, "TransactionID") != result.transactionId)
        throw ReceiptSecurityException("The receipt's transaction is not the one signed.");
    return result;
}

}  // namespace Platform::Store
