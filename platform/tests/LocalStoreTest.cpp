/*
 * Exercises the local store, its receipts and the backend that validates them, all working on
 * files in one temporary folder. A test builds a store, initialises it with a listener, starts a
 * purchase and moves the clock; the store then calls the listener, whose record is compared with
 * the expected calls. Building a second store on the same folder plays the game being started
 * again, since the ledger is read back from disk. The backend shares that folder, and its verdict
 * on a receipt changes once the store has confirmed the order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "platform/store/LocalStore.h"
#include "platform/store/Receipt.h"
#include "platform/store/ReceiptValidationBackend.h"

namespace {

using namespace Platform::Store;

// The one product in the catalogue MakeStore builds, so a listener reports "initialized 1" even
// when a second, unknown product is asked for.
const std::string Pack1 = "com.quorvane.velmora.hardcurrency.pack1";

/// Records what the store calls back, answering every report with `answer`.
class RecordingListener final : public IStoreListener {
public:
    void OnInitialized(IStoreController& controller, IExtensionProvider&) override {
        calls.push_back("initialized " + std::to_string(controller.Products().size()));
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        calls.push_back("init failed " + InitializationFailureReasonName(reason));
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        calls.push_back("failed " + product.definition.id + " " + PurchaseFailureReasonName(reason));
    }
    // Keeps a copy of the product, because the tests go on to use its receipt and transaction id
    // after the callback has returned.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        calls.push_back("process " + purchase.purchasedProduct.definition.id);
        reported.push_back(purchase.purchasedProduct);
        return answer;
    }
    std::vector<std::string> calls;
    std::vector<Product> reported;
    // Pending leaves the transaction open in the ledger until ConfirmPendingPurchase is called;
    // this default is what lets the tests see a purchase delivered again.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

// Stores made by one test share the folder, so a ledger outlives the store that wrote it. Tests
// that loop over cases remove the store subfolder to start afresh.
class LocalStoreTest : public ::testing::Test {
protected:
    // The kill handler only raises a flag, so a test carries on after a kill point and can look at
    // what was written. It captures the fixture, which therefore has to outlive the store.
    std::unique_ptr<LocalStore> MakeStore() {
        auto store = std::make_unique<LocalStore>(
            folder.Path(), std::vector<LocalStore::CatalogueEntry>{{Pack1, 0.99, "EUR", "Gems"}});
        store->SetKill([this](LocalStore::KillPoint) { killed = true; });
        return store;
    }
    // Initialisation is answered on the clock, not inside Initialize, so the clock is moved one
    // second to let the listener hear of it. Transactions left open in the folder are delivered
    // during this step as well.
    void Start(LocalStore& store, RecordingListener& listener) {
        store.Initialize(listener, {{Pack1, Pack1},
                                    {"com.quorvane.velmora.hardcurrency.unknown",
                                     "com.quorvane.velmora.hardcurrency.unknown"}});
        store.SetNow(store.Now() + 1);
    }
    Testing::TempFolder folder;
    bool killed = false;
};

// Each purchase is scripted to take 2 seconds. After 1.5 the listener has heard nothing of it, and
// after 2.5 it has the outcome.
TEST_F(LocalStoreTest, EachScriptedOutcomeReachesTheListenerOnTheClock) {
    struct Case {
        LocalStore::Outcome outcome;
        std::string product;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {LocalStore::Outcome::Success, Pack1, "process " + Pack1},
        {LocalStore::Outcome::UserCancelled, Pack1, "failed " + Pack1 + " UserCancelled"},
        {LocalStore::Outcome::PaymentDeclined, Pack1, "failed " + Pack1 + " PaymentDeclined"},
        {LocalStore::Outcome::ProductUnavailable, Pack1, "failed " + Pack1 + " ProductUnavailable"},
        {LocalStore::Outcome::ExistingPurchasePending, Pack1, "failed " + Pack1 + " ExistingPurchasePending"},
        {LocalStore::Outcome::Unknown, Pack1, "failed " + Pack1 + " Unknown"},
        {LocalStore::Outcome::Success, "com.quorvane.velmora.hardcurrency.unknown",
         "failed com.quorvane.velmora.hardcurrency.unknown ProductUnavailable"},
    };
    for (const auto& c : cases) {
        auto store = MakeStore();
        RecordingListener listener;
        Start(*store, listener);
        ASSERT_EQ(listener.calls, std::vector<std::string>{"initialized 1"});
        store->ScriptPurchase({c.outcome, 2.0});
        store->InitiatePurchase(c.product);
        store->SetNow(store->Now() + 1.5);
        // A product missing from the catalogue is refused without waiting for the scripted delay,
        // so its failure is already the second call at this point, while Pack1 still has only the
        // initialisation.
        EXPECT_EQ(listener.calls.size(), c.product == Pack1 ? 1u : 2u) << c.expected;
        store->SetNow(store->Now() + 1);
        EXPECT_EQ(listener.calls.back(), c.expected);
        // The successful purchase was left pending; without this the next store would find it in
        // the ledger and deliver it again ahead of its own case.
        std::filesystem::remove_all(folder.Path() / "store");
    }

    auto store = MakeStore();
    RecordingListener listener;
    Start(*store, listener);
    // An outcome of Never gives no callback at all, neither success nor failure, however far the
    // clock goes.
    store->ScriptPurchase({LocalStore::Outcome::Never});
    store->InitiatePurchase(Pack1);
    store->SetNow(1000);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized 1"});
}

TEST_F(LocalStoreTest, InitialisationCanFailComeLateOrNever) {
    // The script holds the delay, whether initialisation never answers, and an optional failure
    // reason; wait is the clock time at which the listener's calls are compared.
    struct Case {
        LocalStore::InitializationScript script;
        double wait;
        std::vector<std::string> expected;
    };
    // The first two rows bracket one delay of 3 seconds: silence at 2, initialised at exactly 3.
    const std::vector<Case> cases = {
        {{3.0, false, std::nullopt}, 2.0, {}},
        {{3.0, false, std::nullopt}, 3.0, {"initialized 1"}},
        {{0, true, std::nullopt}, 1000, {}},
        {{0, false, InitializationFailureReason::NoProductsAvailable},
         1,
         {"init failed NoProductsAvailable"}},
    };
    for (const auto& c : cases) {
        auto store = MakeStore();
        store->ScriptInitialization(c.script);
        RecordingListener listener;
        store->Initialize(listener, {{Pack1, Pack1}});
        store->SetNow(c.wait);
        EXPECT_EQ(listener.calls, c.expected) << c.wait;
        store->InitiatePurchase(Pack1);
        store->SetNow(c.wait + 0.1);
        // A purchase asked for while the store is not initialised, whether it is late, silent or
        // failed, is refused as PurchasingUnavailable within 0.1 s. In the first row the clock is
        // then at 2.1, still short of the 3 seconds.
        if (c.expected != std::vector<std::string>{"initialized 1"}) {
            EXPECT_EQ(listener.calls.back(), "failed " + Pack1 + " PurchasingUnavailable");
        }
    }
}

TEST_F(LocalStoreTest, AnUnreadableScriptIsIgnoredWithAWarningNamingIt) {
    // A script whose first entries read well and a later one fails plays none of it.
    const std::vector<std::string> scripts = {
        "not json",
        std::string(300, '['),
        "[1, 2]",
        R"({"initialization": {"never": true}, "purchases": [{"outcome": "sometimes"}]})",
        R"({"initialization": {"never": true}, "purchases": [{"kill": "atNoon"}]})",
        R"({"initialization": {"never": true}, "buy": [{"at": 1}]})",
        R"({"initialization": {"delay": "soon"}})",
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.substr(0, 40));
        std::filesystem::remove_all(folder.Path() / "store");
        Testing::WriteFile(folder.Path() / "store-script.json", script);
        // Started before the store is built, because the script is read, and the warning logged,
        // during construction.
        Testing::LogCapture logs;
        std::unique_ptr<LocalStore> store;
        ASSERT_NO_THROW(store = MakeStore());
        EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "store-script.json"));
        RecordingListener listener;
        Start(*store, listener);
        EXPECT_EQ(listener.calls, std::vector<std::string>{"initialized 1"});
        store->InitiatePurchase(Pack1);
        store->SetNow(store->Now() + 1);
        EXPECT_EQ(listener.calls.back(), "process " + Pack1);
        // The flag is raised by the handler from MakeStore, so this shows that no kill point was
        // played from a rejected script.
        EXPECT_FALSE(killed);
    }
}

TEST_F(LocalStoreTest, ADamagedLedgerOrOrderListIsKeptAsBrokenWithALineNamingIt) {
    struct Case {
        std::string name;
        std::function<void()> open;
    };
    // Opening the owner of each file is enough to trigger the check, so the store and the backend
    // are built and dropped at once.
    const std::vector<Case> cases = {
        {"ledger.json", [this] { MakeStore(); }},
        {"consumed-orders.json", [this] { ReceiptValidationBackend backend(folder.Path()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path() / "store");
        // Cut off in the middle of an array, as a partly written file would be, so it cannot be
        // parsed.
        folder.Write("store/" + c.name, "{\"transactions\": [");
        Testing::LogCapture logs;
        c.open();
        EXPECT_TRUE(logs.Contains(Engine::LogType::Error, c.name));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "store"))
            names.push_back(entry.path().filename().string());
        // The rest of the name after ".broken-" is not fixed, so the file is looked up by its
        // prefix.
        const auto aside = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
            return name.starts_with(c.name + ".broken-");
        });
        ASSERT_NE(aside, names.end()) << ::testing::PrintToString(names);
        // The damaged bytes must be kept unchanged, and the error line must give the new file name
        // so that someone can find them.
        EXPECT_EQ(Testing::ReadFile(folder.Path() / "store" / *aside), "{\"transactions\": [");
        EXPECT_TRUE(logs.Contains(Engine::LogType::Error, *aside));
    }
}

// Three stores in turn open the same folder. The first leaves a purchase pending, the second is
// handed it again under the same transaction id and confirms it, and the third finds it confirmed
// and delivers nothing.
TEST_F(LocalStoreTest, AnOpenTransactionSurvivesTheProcessAndIsDeliveredAgainUntilConfirmed) {
    std::string transaction;
    {
        auto store = MakeStore();
        RecordingListener listener;
        Start(*store, listener);
        store->InitiatePurchase(Pack1);
        store->SetNow(store->Now() + 1);
        ASSERT_EQ(listener.reported.size(), 1u);
        transaction = listener.reported[0].transactionID;
        EXPECT_EQ(listener.reported[0].metadata.isoCurrencyCode, "EUR");
        // The transaction id inside the signed receipt must agree with the one on the product, as
        // the two are read separately.
        EXPECT_EQ(Receipt::Verify(listener.reported[0].receipt, StoreKeys::PublicKey()).transactionId,
                  transaction);
    }
    auto store = MakeStore();
    RecordingListener listener;
    Start(*store, listener);
    ASSERT_EQ(listener.calls, (std::vector<std::string>{"initialized 1", "process " + Pack1}));
    EXPECT_EQ(listener.reported[0].transactionID, transaction);
    store->ConfirmPendingPurchase(listener.reported[0]);
    ASSERT_EQ(store->Ledger().size(), 1u);
    EXPECT_TRUE(store->Ledger()[0].confirmed);

    auto again = MakeStore();
    RecordingListener later;
    Start(*again, later);
    EXPECT_EQ(later.calls, std::vector<std::string>{"initialized 1"});
    EXPECT_TRUE(again->Ledger()[0].confirmed);
    // Payload is a key of the receipt's outer JSON, so its absence shows that receipts are not
    // copied into the journal.
    for (const auto& line : again->Journal())
        EXPECT_EQ(line.find("Payload"), std::string::npos) << line;
}

// At AfterCharge the listener has not yet been told of the purchase, at AfterDelivery it has. In
// both cases the ledger on disk must already hold the transaction, unconfirmed, so that the next
// start can deliver it.
TEST_F(LocalStoreTest, KillPointsStopAtTheirMomentWithTheChargeAlreadyInTheLedger) {
    for (auto point : {LocalStore::KillPoint::AfterCharge, LocalStore::KillPoint::AfterDelivery}) {
        std::filesystem::remove_all(folder.Path() / "store");
        auto store = MakeStore();
        RecordingListener listener;
        Start(*store, listener);
        bool deliveredWhenKilled = false;
        // Replaces the handler from MakeStore with one that notes, at the moment of the kill,
        // whether the listener had already received the product.
        store->SetKill([&](LocalStore::KillPoint) { deliveredWhenKilled = !listener.reported.empty(); });
        store->ScriptPurchase({LocalStore::Outcome::Success, 0, point});
        store->InitiatePurchase(Pack1);
        store->SetNow(store->Now() + 1);
        EXPECT_EQ(deliveredWhenKilled, point == LocalStore::KillPoint::AfterDelivery);
        // A second store reads the ledger from disk, which shows that the charge was written and
        // not merely held in the first store's memory.
        auto reread = MakeStore();
        ASSERT_EQ(reread->Ledger().size(), 1u);
        EXPECT_FALSE(reread->Ledger()[0].confirmed);
    }
}

// The status in a reply is 0 for a receipt that passes, 1 for one that is refused and 2 for one
// still pending. A receipt passes as often as it is sent while its order is open, and is refused
// once the store has confirmed it.
TEST_F(LocalStoreTest, TheBackendPassesAReceiptOnceItsOrderIsClosedAndRefusesForgeries) {
    auto store = MakeStore();
    RecordingListener listener;
    Start(*store, listener);
    store->InitiatePurchase(Pack1);
    store->SetNow(store->Now() + 1);
    ASSERT_EQ(listener.reported.size(), 1u);
    // A copy, not a reference: the later purchase adds to the reported list, which may move its
    // elements.
    const Product bought = listener.reported[0];
    ReceiptValidationBackend backend(folder.Path());

    auto first = backend.Validate(bought.receipt);
    EXPECT_EQ(first["status"], 0);
    // The content field is a string that itself holds JSON, so it needs a parse of its own.
    auto content = nlohmann::json::parse(first["content"].get<std::string>());
    EXPECT_EQ(content["orderId"], store->Ledger()[0].orderId);
    // Still open in the store (the game was stopped before confirming): it passes again.
    EXPECT_EQ(backend.Validate(bought.receipt)["status"], 0);
    store->ConfirmPendingPurchase(bought);
    // A newly built backend gives the refusal, so it rests on what is stored in the folder and not
    // on the memory of the earlier one.
    EXPECT_EQ(ReceiptValidationBackend(folder.Path()).Validate(bought.receipt)["status"], 1);

    // From here the store reports receipts that fail verification. The purchase still reaches the
    // listener as usual, so it is the check of the receipt that has to catch it.
    store->SetTamper(true);
    store->InitiatePurchase(Pack1);
    store->SetNow(store->Now() + 1);
    ASSERT_EQ(listener.reported.size(), 2u);
    EXPECT_THROW(Receipt::Verify(listener.reported[1].receipt, StoreKeys::PublicKey()),
                 ReceiptSecurityException);
    // Two kinds of failure are kept apart: a receipt that is well formed but does not verify
    // raises ReceiptSecurityException, one of the wrong shape raises ReceiptFormatException.
    EXPECT_THROW(Receipt::Verify("{\"Payload\": 3}", StoreKeys::PublicKey()), ReceiptFormatException);

    // Google Play's form, which the purchase reports read; a receipt of the earlier form (the signature
    // beside the purchase data) kept in an old ledger still verifies.
    auto outer = nlohmann::json::parse(bought.receipt);
    // The JSON is nested as strings: the receipt holds Payload, Payload holds json, and only json
    // holds the order. Each level is parsed separately, and json has to stay a string, because the
    // earlier form below reuses that exact text with the same signature.
    auto payload = nlohmann::json::parse(outer["Payload"].get<std::string>());
    ASSERT_TRUE(payload["json"].is_string());
    ASSERT_TRUE(payload["signature"].is_string());
    EXPECT_EQ(nlohmann::json::parse(payload["json"].get<std::string>())["orderId"],
              store->Ledger()[0].orderId);
    const std::string earlier = nlohmann::json{
        {"Store", "LocalStore"},
        {"TransactionID", outer["TransactionID"]},
        {"Payload", payload["json"]},
        {"Signature",
         payload["signature"]}}.dump();
    EXPECT_EQ(Receipt::Verify(earlier, StoreKeys::PublicKey()).transactionId, bought.transactionID);
    EXPECT_EQ(backend.Validate(listener.reported[1].receipt)["status"], 1);
    // A null receipt gets a refusal like any other bad one, not an exception.
    EXPECT_EQ(backend.Validate(nlohmann::json())["status"], 1);

    // Scripted replies are used in order, one per call, and take the place of the real verdict:
    // this receipt would otherwise get status 1, as its order is confirmed. The second reply is an
    // array, letting callers meet an answer without a status field.
    backend.ScriptReply(ReceiptValidationBackend::Reply::Pending);
    backend.ScriptReply(ReceiptValidationBackend::Reply::NotAMap);
    EXPECT_EQ(backend.Validate(bought.receipt)["status"], 2);
    EXPECT_TRUE(backend.Validate(bought.receipt).is_array());
}

}  // namespace
