#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/StoreKeys.h"
#include "platform/store/StoreTypes.h"

namespace Platform::Store {

/// A local app store. Its catalogue gives prices and ISO currencies; ids it does not list are unknown
/// to it. Its ledger of open and confirmed transactions is "store/ledger.json" in the data folder,
/// replaced atomically at every charge and confirmation, so a process killed before it confirmed a
/// purchase gets that purchase again at its next initialisation. Receipts carry an order id and are
/// signed with the store's key. Every call is journalled in "store/store.jsonl" (no receipt in it).
///
/// Its behaviour is scripted by "store-script.json" in the data folder and by the test API:
///   {"initialization": {"delay": seconds} | {"never": true} | {"fail": "NoProductsAvailable"},
///    "purchases": [{"outcome": "success" | "UserCancelled" | "PaymentDeclined" | "ProductUnavailable" |
///                   "ExistingPurchasePending" | "Unknown" | "never", "delay": seconds,
///                   "kill": "afterCharge" | "afterDelivery" | "beforeConfirm"}, …],
///    "tamper": false,
///    "buy": [{"product": "<id>", "at": seconds}, …]}
/// "buy" has the game buy the product at that moment of the store's clock, as a player's tap in the shop
/// would (once the store is initialised, through the buyer the game installs).
/// A script that cannot be read (not JSON, or a value of the wrong kind) is ignored as a whole, with a
/// warning that names the file. One purchase entry is used per purchase, in order; after the last, purchases
/// succeed at once. "kill" ends the process with SIGKILL at that moment of a successful purchase
/// (fault-injection runs). Callbacks run on the thread that moves the clock on (SetNow), the main thread,
/// never inside the call that causes them.
class LocalStore final : public IStoreController, public IExtensionProvider, public IAppleExtensions {
public:
    enum class Outcome {
        Success,
        UserCancelled,
        PaymentDeclined,
        ProductUnavailable,
        ExistingPurchasePending,
        Unknown,
        Never
    };
    enum class KillPoint { None, AfterCharge, AfterDelivery, BeforeConfirm };
    struct PurchaseScript {
        Outcome outcome = Outcome::Success;
        double delay = 0;
        KillPoint kill = KillPoint::None;
    };
    struct InitializationScript {
        double delay = 0;
        bool never = false;
        std::optional<InitializationFailureReason> failure;
    };
    /// A product as the store's catalogue lists it.
    struct CatalogueEntry {
        std::string id;
        double price = 0;
        std::string currency;
        std::string title;
    };
    struct Transaction {
        std::string transactionId;
        std::string orderId;
        std::string productId;
        std::string receipt;
        std::string purchaseTime;
        bool confirmed = false;
    };

    /// Reads the ledger and the script file of `dataFolder` (an empty folder keeps no files).
    LocalStore(std::filesystem::path dataFolder, std::vector<CatalogueEntry> catalogue,
               std::string signingKey = StoreKeys::SigningKey());
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    /// The catalogue of a JSON text {"products": [{"id", "price", "currency", "title"}, …]}; a text that
    /// does not read throws a FormatException naming the catalogue by `name` (its resource path).
    static std::vector<CatalogueEntry> ParseCatalogue(const std::string& text,
                                                      const std::string& name = "the store catalogue");

    void ScriptInitialization(InitializationScript script) { initializationScript = script; }
    /// Queues the outcome of the next purchase without a scripted one.
    void ScriptPurchase(PurchaseScript script) { purchases.push_back(script); }
    /// Spoils the signature of every receipt made from now on.
    void SetTamper(bool on) { tamper = on; }
    /// How a kill point ends the process (tests replace the SIGKILL).
    void SetKill(std::function<void(KillPoint)> kill) { this->kill = std::move(kill); }
    /// How a scripted buy reaches the game: the game's own purchase start.
    void SetBuyer(std::function<void(const std::string& productId)> buyer) { this->buyer = std::move(buyer); }
    /// Moves the store's clock on and raises every callback that fell due, in order.
    void SetNow(double seconds);
    double Now() const { return now; }

    /// Starts the store for the listener with the products; the answer comes after the scripted delay,
    /// followed by the re-delivery of every open transaction.
    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products);
    /// Forgets the listener (its session ended); nothing more is delivered to it.
    void Detach(const IStoreListener& listener);
    bool Initialized() const { return initialized; }

    const std::vector<Product>& Products() const override { return products; }
    const Product* WithID(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const Product& product) override;
    IAppleExtensions& AppleExtensions() override { return *this; }
    void RestoreTransactions(std::function<void(bool)> callback) override;

    /// Delivers a transaction of the ledger again as a new report (a replayed receipt).
    void Redeliver(const std::string& transactionId);
    /// The ledger, oldest first.
    const std::vector<Transaction>& Ledger() const { return ledger; }
    /// The journal lines written so far, oldest first.
    const std::vector<std::string>& Journal() const { return journal; }

private:
    struct Due {
        double at = 0;
        std::function<void()> action;
    };
    void Later(double delay, std::function<void()> action);
    void Charge(const std::string& productId, KillPoint killPoint);
    void Deliver(const Transaction& transaction);
    void DeliverOpenTransactions();
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    Product ProductOf(const std::string& productId) const;
    void ReadLedger();
    void WriteLedger() const;
    void ReadScript();
    void ReadScript(const std::filesystem::path& file);
    void Write(const std::string& call, const std::string& product, const std::string& detail = {});
    void KillAt(KillPoint point, KillPoint scripted);

    std::filesystem::path dataFolder;
    std::vector<CatalogueEntry> catalogue;
    std::string signingKey;
    InitializationScript initializationScript;
    std::deque<PurchaseScript> purchases;
    bool tamper = false;
    std::function<void(KillPoint)> kill;
    double now = 0;
    std::vector<Due> due;
    IStoreListener* listener = nullptr;
    bool initialized = false;
    std::vector<Product> products;
    std::vector<Transaction> ledger;
    long nextNumber = 1;
    std::map<std::string, KillPoint> confirmKills;
    std::function<void(const std::string&)> buyer;
    std::vector<std::pair<double, std::string>> scriptedBuys;
    std::vector<std::string> journal;
};

}  // namespace Platform::Store
