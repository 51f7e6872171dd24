#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/store/StoreKeys.h"

namespace Platform::Firebase {
class FunctionsHost;
}

namespace Platform::Store {

/// The backend of the callable "validateIAPReceipt": it checks a receipt's signature against the store's
/// public key and its transaction against the store's ledger, and keeps the order ids it has passed in
/// "store/consumed-orders.json" in the data folder. A receipt whose order was passed before is a replay
/// (status 1) unless the store still holds its transaction open, which it delivers again until the game
/// confirms it. Replies are maps {"status": 0, "content": JSON text, "message"} or status 1 or 2.
class ReceiptValidationBackend {
public:
    /// A scripted reply in place of the check, used one per call in order.
    enum class Reply { Check, Fail, Pending, NotAMap, NoStatus, ContentNotJson };

    explicit ReceiptValidationBackend(std::filesystem::path dataFolder,
                                      std::string publicKey = StoreKeys::PublicKey());

    /// Serves "validateIAPReceipt" on the host.
    void Register(Firebase::FunctionsHost& host);
    void ScriptReply(Reply reply);
    /// The reply to one call's data (the receipt text); safe from any thread.
    nlohmann::json Validate(const nlohmann::json& data);

private:
    nlohmann::json Check(const nlohmann::json& data);
    void ReadConsumed();
    void WriteConsumed() const;

    std::filesystem::path dataFolder;
    std::string publicKey;
    std::mutex mutex;
    std::deque<Reply> replies;
    std::set<std::string> consumed;
};

}  // namespace Platform::Store
