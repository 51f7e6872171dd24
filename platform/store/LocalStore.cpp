#include "platform/store/LocalStore.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/JsonDepthLimit.h"
#include "platform/common/StandInFiles.h"
#include "platform/store/Receipt.h"

namespace Platform::Store {

namespace {

constexpr const char* PackageName = "com.quorvane.velmora";

std::optional<LocalStore::Outcome> OutcomeNamed(const std::string& name) {
    using Outcome = LocalStore::Outcome;
    static const std::map<std::string, Outcome> names = {
        {"success", Outcome::Success},
        {"UserCancelled", Outcome::UserCancelled},
        {"PaymentDeclined", Outcome::PaymentDeclined},
        {"ProductUnavailable", Outcome::ProductUnavailable},
        {"ExistingPurchasePending", Outcome::ExistingPurchasePending},
        {"Unknown", Outcome::Unknown},
        {"never", Outcome::Never}};
    auto it = names.find(name);
    return it == names.end() ? std::nullopt : std::optional(it->second);
}

LocalStore::KillPoint KillPointNamed(const std::string& name) {
    if (name == "afterCharge")
        return LocalStore::KillPoint::AfterCharge;
    if (name == "afterDelivery")
        return LocalStore::KillPoint::AfterDelivery;
    if (name == "beforeConfirm")
        return LocalStore::KillPoint::BeforeConfirm;
    throw Engine::FormatException("\"" + name + "\" is no kill point of the store script.");
}

PurchaseFailureReason FailureOf(LocalStore::Outcome outcome) {
    switch (outcome) {
        case LocalStore::Outcome::UserCancelled:
            return PurchaseFailureReason::UserCancelled;
        case LocalStore::Outcome::PaymentDeclined:
            return PurchaseFailureReason::PaymentDeclined;
        case LocalStore::Outcome::ProductUnavailable:
            return PurchaseFailureReason::ProductUnavailable;
        case LocalStore::Outcome::ExistingPurchasePending:
            return PurchaseFailureReason::ExistingPurchasePending;
        default:
            return PurchaseFailureReason::Unknown;
    }
}

std::string RandomHex(std::size_t digits) {
    static std::random_device device;
    std::uniform_int_distribution<int> hex(0, 15);
    std::string text;
    for (std::size_t i = 0; i < digits; ++i)
        text.push_back("0123456789abcdef"[hex(device)]);
    return text;
}

std::string UtcNowText() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string PriceText(double price, const std::string& currency) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f ", price);
    return text + currency;
}

}  // namespace

LocalStore::LocalStore(std::filesystem::path dataFolder, std::vector<CatalogueEntry> catalogue,
                       std::string signingKey)
    : dataFolder(std::move(dataFolder)), catalogue(std::move(catalogue)), signingKey(std::move(signingKey)) {
    kill = [](KillPoint) { std::raise(SIGKILL); };
    ReadLedger();
    ReadScript();
}

std::vector<LocalStore::CatalogueEntry> LocalStore::ParseCatalogue(const std::string& text,
                                                                   const std::string& name) {
    try {
        Engine::JsonDepthLimit::Check(text, name);
        auto json = nlohmann::json::parse(text);
        std::vector<CatalogueEntry> entries;
        for (const auto& product : json.at("products")) {
            entries.push_back({product.at("id").get<std::string>(), product.at("price").get<double>(),
                               product.at("currency").get<std::string>(),
                               product.value("title", std::string())});
        }
        return entries;
    } catch (const std::exception& e) {
        throw Engine::FormatException("The store catalogue " + name + " could not be read: " + e.what());
    }
}

void LocalStore::ReadScript() {
    if (dataFolder.empty())
        return;
    const auto file = dataFolder / "store-script.json";
    try {
        ReadScript(file);
    } catch (const std::exception& e) {
        // A script that cannot be read is ignored as a whole: half of one would play a run nobody wrote.
        initializationScript = {};
        purchases.clear();
        tamper = false;
        scriptedBuys.clear();
        Engine::Debug::LogWarning("The store script " + file.string() +
                                  " cannot be read and is ignored: " + e.what());
    }
}

void LocalStore::ReadScript(const std::filesystem::path& file) {
    auto script = ReadScriptFile(file);
    if (!script)
        return;
    if (!script->is_object())
        throw Engine::FormatException("The store script is not a JSON object.");
    if (auto init = script->find("initialization"); init != script->end()) {
        initializationScript.delay = init->value("delay", 0.0);
        initializationScript.never = init->value("never", false);
        if (init->contains("fail")) {
            auto name = init->at("fail").get<std::string>();
            initializationScript.failure =
                name == "NoProductsAvailable" ? InitializationFailureReason::NoProductsAvailable
                : name == "AppNotKnown"       ? InitializationFailureReason::AppNotKnown
                                              : InitializationFailureReason::PurchasingUnavailable;
        }
    }
    for (const auto& entry : script->value("purchases", nlohmann::json::array())) {
        PurchaseScript purchase;
        auto outcome = OutcomeNamed(entry.value("outcome", std::string("success")));
        if (!outcome)
            throw Engine::FormatException("The store script names an unknown purchase outcome.");
        purchase.outcome = *outcome;
        purchase.delay = entry.value("delay", 0.0);
        if (entry.contains("kill"))
            purchase.kill = KillPointNamed(entry.at("kill").get<std::string>());
        purchases.push_back(purchase);
    }
    tamper = script->value("tamper", false);
    for (const auto& entry : script->value("buy", nlohmann::json::array()))
        scriptedBuys.emplace_back(entry.value("at", 0.0), entry.at("product").get<std::string>());
}

void LocalStore::ReadLedger() {
    if (dataFolder.empty())
        return;
    auto file = dataFolder / "store" / "ledger.json";
    Engine::RemoveStaleTemporaryFiles(file);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        Engine::JsonDepthLimit::Check(text, file.string());
        auto json = nlohmann::json::parse(text);
        nextNumber = json.value("nextNumber", 1L);
        for (const auto& entry : json.at("transactions")) {
            ledger.push_back(
                {entry.at("transactionId").get<std::string>(), entry.at("orderId").get<std::string>(),
                 entry.at("productId").get<std::string>(), entry.at("receipt").get<std::string>(),
                 entry.value("purchaseTime", std::string()), entry.value("confirmed", false)});
        }
    } catch (const std::exception& e) {
        // Kept for whoever looks into it; the store starts without transactions.
        ledger.clear();
        std::error_code error;
        const auto aside = Engine::UnusedTimeStampedPath(file, ".broken-");
        std::filesystem::rename(file, aside, error);
        Engine::Debug::LogError("The store's ledger " + file.string() + " cannot be read and is kept as " +
                                aside.filename().string() + ": " + e.what());
    }
}

void LocalStore::WriteLedger() const {
    if (dataFolder.empty())
        return;
    nlohmann::json transactions = nlohmann::json::array();
    for (const auto& t : ledger) {
        transactions.push_back({{"transactionId", t.transactionId},
                                {"orderId", t.orderId},
                                {"productId", t.productId},
                                {"receipt", t.receipt},
                                {"purchaseTime", t.purchaseTime},
                                {"confirmed", t.confirmed}});
    }
    std::filesystem::create_directories(dataFolder / "store");
    Engine::WriteFileAtomically(
        dataFolder / "store" / "ledger.json",
        nlohmann::json{{"nextNumber", nextNumber}, {"transactions", transactions}}.dump(1));
}

void LocalStore::Write(const std::string& call, const std::string& product, const std::string& detail) {
    nlohmann::json line{{"time", now}, {"call", call}};
    if (!product.empty())
        line["product"] = product;
    if (!detail.empty())
        line["detail"] = detail;
    journal.push_back(line.dump());
    if (!dataFolder.empty())
        AppendJournalLine(dataFolder / "store" / "store.jsonl", journal.back());
}

void LocalStore::Later(double delay, std::function<void()> action) {
    due.push_back({now + std::max(0.0, delay), std::move(action)});
}

void LocalStore::SetNow(double seconds) {
    now = std::max(now, seconds);
    // One pass over what is due now, in the order it was asked for; what those callbacks ask for waits
    // for the next move.
    std::vector<Due> ready;
    for (auto it = due.begin(); it != due.end();) {
        if (it->at <= now) {
            ready.push_back(std::move(*it));
            it = due.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& entry : ready)
        entry.action();
    // Scripted buys wait for a started store, as a player waits for the shop.
    for (auto it = scriptedBuys.begin(); it != scriptedBuys.end();) {
        if (it->first <= now && initialized && buyer) {
            std::string productId = it->second;
            it = scriptedBuys.erase(it);
            Write("ScriptedBuy", productId);
            buyer(productId);
        } else {
            ++it;
        }
    }
}

void LocalStore::Initialize(IStoreListener& storeListener, std::vector<ProductDefinition> definitions) {
    Write("Initialize", {}, std::to_string(definitions.size()) + " products");
    listener = &storeListener;
    initialized = false;
    if (initializationScript.never)
        return;
    Later(initializationScript.delay, [this, definitions = std::move(definitions), target = &storeListener] {
        if (listener != target)
            return;
        if (initializationScript.failure) {
            Write("OnInitializeFailed", {}, InitializationFailureReasonName(*initializationScript.failure));
            listener->OnInitializeFailed(*initializationScript.failure);
            return;
        }
        products.clear();
        for (const auto& definition : definitions) {
            for (const auto& entry : catalogue) {
                if (entry.id == definition.storeSpecificId && definition.enabled) {
                    Product product;
                    product.definition = definition;
                    product.metadata = {PriceText(entry.price, entry.currency), entry.price, entry.currency,
                                        entry.title};
                    products.push_back(product);
                }
            }
        }
        initialized = true;
        Write("OnInitialized", {}, std::to_string(products.size()) + " products");
        listener->OnInitialized(*this, *this);
        DeliverOpenTransactions();
    });
}

void LocalStore::Detach(const IStoreListener& storeListener) {
    if (listener == &storeListener) {
        Write("Detach", {});
        listener = nullptr;
        initialized = false;
    }
}

const Product* LocalStore::WithID(const std::string& id) const {
    for (const auto& product : products) {
        if (product.definition.id == id)
            return &product;
    }
    return nullptr;
}

Product LocalStore::ProductOf(const std::string& productId) const {
    if (const Product* known = WithID(productId))
        return *known;
    Product product;
    product.definition.id = product.definition.storeSpecificId = productId;
    product.availableToPurchase = false;
    return product;
}

void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Write("OnPurchaseFailed", productId, PurchaseFailureReasonName(reason));
    if (listener != nullptr)
        listener->OnPurchaseFailed(ProductOf(productId), reason);
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    Write("InitiatePurchase", productId);
    PurchaseScript script;
    if (!purchases.empty()) {
        script = purchases.front();
        purchases.pop_front();
    }
    IStoreListener* target = listener;
    if (!initialized || WithID(productId) == nullptr) {
        Later(0, [this, productId, target] {
            if (listener == target)
                Fail(productId, initialized ? PurchaseFailureReason::ProductUnavailable
                                            : PurchaseFailureReason::PurchasingUnavailable);
        });
        return;
    }
    if (script.outcome == Outcome::Never)
        return;
    Later(script.delay, [this, productId, script, target] {
        if (listener != target)
            return;
        if (script.outcome == Outcome::Success)
            Charge(productId, script.kill);
        else
            Fail(productId, FailureOf(script.outcome));
    });
}

void LocalStore::KillAt(KillPoint point, KillPoint scripted) {
    if (point == scripted) {
        Write("Kill", {});
        kill(point);
    }
}

void LocalStore::Charge(const std::string& productId, KillPoint killPoint) {
    long number = nextNumber++;
    Transaction transaction;
    transaction.transactionId = "ls-" + std::to_string(number) + "-" + RandomHex(8);
    transaction.orderId = "LS." + RandomHex(4) + "-" + std::to_string(number);
    transaction.productId = productId;
    transaction.purchaseTime = UtcNowText();
    transaction.receipt = Receipt::Make({transaction.orderId, productId, transaction.transactionId,
                                         PackageName, transaction.purchaseTime, RandomHex(32)},
                                        signingKey, tamper);
    ledger.push_back(transaction);
    WriteLedger();
    Write("Charged", productId);
    Engine::Debug::Log("The store charged a purchase of " + productId + ".");
    if (killPoint == KillPoint::BeforeConfirm)
        confirmKills[transaction.transactionId] = killPoint;
    KillAt(KillPoint::AfterCharge, killPoint);
    Deliver(transaction);
    KillAt(KillPoint::AfterDelivery, killPoint);
}

void LocalStore::Deliver(const Transaction& transaction) {
    if (listener == nullptr)
        return;
    Product product = ProductOf(transaction.productId);
    product.transactionID = transaction.transactionId;
    product.receipt = transaction.receipt;
    Write("ProcessPurchase", transaction.productId);
    PurchaseProcessingResult result = listener->ProcessPurchase({product});
    if (result == PurchaseProcessingResult::Complete) {
        Write("Completed", transaction.productId);
        for (auto& entry : ledger) {
            if (entry.transactionId == transaction.transactionId)
                entry.confirmed = true;
        }
        WriteLedger();
    }
}

void LocalStore::DeliverOpenTransactions() {
    std::vector<Transaction> open;
    for (const auto& transaction : ledger) {
        if (!transaction.confirmed)
            open.push_back(transaction);
    }
    for (const auto& transaction : open)
        Deliver(transaction);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    Write("ConfirmPendingPurchase", product.definition.id);
    auto kills = confirmKills.find(product.transactionID);
    if (kills != confirmKills.end())
        KillAt(KillPoint::BeforeConfirm, kills->second);
    bool changed = false;
    for (auto& entry : ledger) {
        if (entry.transactionId == product.transactionID && !entry.confirmed) {
            entry.confirmed = true;
            changed = true;
        }
    }
    if (changed)
        WriteLedger();
}

void LocalStore::RestoreTransactions(std::function<void(bool)> callback) {
    Write("RestoreTransactions", {});
    IStoreListener* target = listener;
    Later(0, [this, target, callback = std::move(callback)] {
        if (listener != target)
            return;
        DeliverOpenTransactions();
        if (callback)
            callback(initialized);
    });
}

void LocalStore::Redeliver(const std::string& transactionId) {
    for (const auto& transaction : ledger) {
        if (transaction.transactionId == transactionId) {
            Transaction copy = transaction;
            Later(0, [this, copy] { Deliver(copy); });
            return;
        }
    }
    throw Engine::ArgumentException("The ledger has no transaction " + transactionId + ".");
}

}  // namespace Platform::Store
