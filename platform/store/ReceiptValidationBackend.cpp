#include "platform/store/ReceiptValidationBackend.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "platform/common/StandInFiles.h"
#include "platform/firebase/FunctionsHost.h"
#include "platform/store/Receipt.h"

namespace Platform::Store {

namespace {

nlohmann::json Verdict(int status, const std::string& message) {
    return {{"status", status}, {"content", message}, {"message", message}};
}

}  // namespace

ReceiptValidationBackend::ReceiptValidationBackend(std::filesystem::path dataFolder, std::string publicKey)
    : dataFolder(std::move(dataFolder)), publicKey(std::move(publicKey)) {
    ReadConsumed();
}

void ReceiptValidationBackend::Register(Firebase::FunctionsHost& host) {
    host.Register("validateIAPReceipt", [this](const nlohmann::json& data) { return Validate(data); });
}

void ReceiptValidationBackend::ScriptReply(Reply reply) {
    std::lock_guard lock(mutex);
    replies.push_back(reply);
}

void ReceiptValidationBackend::ReadConsumed() {
    if (dataFolder.empty())
        return;
    auto file = dataFolder / "store" / "consumed-orders.json";
    Engine::RemoveStaleTemporaryFiles(file);
    try {
        if (auto json = ReadScriptFile(file))
            consumed = json->at("orders").get<std::set<std::string>>();
    } catch (const std::exception& e) {
        // A damaged list is kept aside; orders passed before then count as new.
        consumed.clear();
        std::error_code error;
        const auto aside = Engine::UnusedTimeStampedPath(file, ".broken-");
        std::filesystem::rename(file, aside, error);
        Engine::Debug::LogError("The list of consumed orders " + file.string() +
                                " cannot be read and is kept as " + aside.filename().string() + ": " +
                                e.what());
    }
}

void ReceiptValidationBackend::WriteConsumed() const {
    if (dataFolder.empty())
        return;
    std::filesystem::create_directories(dataFolder / "store");
    Engine::WriteFileAtomically(dataFolder / "store" / "consumed-orders.json",
                                nlohmann::json{{"orders", consumed}}.dump());
}

nlohmann::json ReceiptValidationBackend::Validate(const nlohmann::json& data) {
    std::lock_guard lock(mutex);
    Reply reply = Reply::Check;
    if (!replies.empty()) {
        reply = replies.front();
        replies.pop_front();
    }
    switch (reply) {
        case Reply::Fail:
            return Verdict(1, "Receipt refused");
        case Reply::Pending:
            return Verdict(2, "Receipt check pending");
        case Reply::NotAMap:
            return nlohmann::json::array({0, "not a map"});
        case Reply::NoStatus:
            return {{"content", "{}"}, {"message", "no status"}};
        case Reply::ContentNotJson:
            return {{"status", 0}, {"content", "this is not JSON"}, {"message", "ok"}};
        case Reply::Check:
            break;
    }
    return Check(data);
}

nlohmann::json ReceiptValidationBackend::Check(const nlohmann::json& data) {
    if (!data.is_string())
        return Verdict(1, "No receipt");
    ReceiptPayload payload;
    try {
        payload = Receipt::Verify(data.get<std::string>(), publicKey);
    } catch (const ReceiptSecurityException&) {
        return Verdict(1, "Invalid signature");
    } catch (const ReceiptFormatException&) {
        return Verdict(1, "Malformed receipt");
    }
    std::optional<nlohmann::json> ledger;
    try {
        ledger = ReadScriptFile(dataFolder / "store" / "ledger.json");
    } catch (const std::exception&) {
        return Verdict(2, "The store's ledger cannot be read");
    }
    std::optional<nlohmann::json> transaction;
    if (ledger && ledger->contains("transactions")) {
        for (const auto& entry : ledger->at("transactions")) {
            if (entry.value("transactionId", std::string()) == payload.transactionId)
                transaction = entry;
        }
    }
    if (!transaction || transaction->value("orderId", std::string()) != payload.orderId ||
        transaction->value("productId", std::string()) != payload.productId)
        return Verdict(1, "Unknown transaction");
    bool open = !transaction->value("confirmed", false);
    if (consumed.contains(payload.orderId) && !open)
        return Verdict(1, "Order already consumed");
    if (consumed.insert(payload.orderId).second)
        WriteConsumed();
    nlohmann::json content{{"orderId", payload.orderId},
                           {"packageName", payload.packageName},
                           {"info", payload.productId},
                           {"purchaseTime", payload.purchaseTime},
                           {"purchaseState", "0"},
                           {"purchaseToken", payload.purchaseToken},
                           {"status", "valid"},
                           {"service", "local-store"},
                           {"sandbox", true}};
    return {{"status", 0}, {"content", content.dump()}, {"message", "Receipt valid"}};
}

}  // namespace Platform::Store
