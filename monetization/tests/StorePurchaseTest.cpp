/*
 * Runs purchases through the real IAPManager from the click to the closed transaction and checks
 * what the player, the save record, analytics and the store are left with. The fixture owns
 * everything that outlives a session, so ending one and starting another over the same record
 * plays a restart. Purchases travel from the local store through the local and the cloud receipt
 * check to the grant, then the save, and are confirmed in the store last. Nothing moves on its
 * own: tests step frames, and switches in the fixture make a service fail or hold its answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/wallets/WalletsManager.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestSupport.h"
#include "foundation/json/Json.h"
#include "foundation/threading/MainThread.h"
#include "monetization/store/products/BundleIAPModel.h"
#include "monetization/store/products/HardCurrencyIAPModel.h"
#include "monetization/store/purchases/IAPCloudReceiptValidator.h"
#include "monetization/store/purchases/IAPFulfillmentFactory.h"
#include "monetization/store/purchases/IAPLocalReceiptValidator.h"
#include "monetization/store/purchases/IAPManager.h"
#include "monetization/tests/ItemEarnedDouble.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/tests/FakePersistence.h"
#include "persistence/records/PlayerData.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/firebase/FunctionsHost.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "platform/store/LocalStore.h"
#include "platform/store/Receipt.h"
#include "platform/store/ReceiptValidationBackend.h"

namespace {

using namespace Platform::Store;
using Platform::Firebase::FunctionsHost;
using Quorvane::IAP::IAPManagerSettings;
using Quorvane::IAP::IAPSettings;

const std::string Pack1 = "com.quorvane.velmora.hardcurrency.pack1";
const std::string Starter = "com.quorvane.velmora.specialoffer.starter";
const std::string EnergyFirst = "com.quorvane.velmora.hardcurrency.energyfirst";
const std::string CoinPack = "com.quorvane.velmora.softcurrency.pack1";

// Gems and Coins fill the currency half of a reward and leave the energy half empty, while Energy
// does the reverse, so a payout lands in exactly one counter of Rewards.
GenericRewardSettings Gems(int amount) {
    return {CurrencyRewardSettings(CurrencyType::Hard, amount, MapId::Restaurant1), std::nullopt};
}
GenericRewardSettings Coins(int amount) {
    return {CurrencyRewardSettings(CurrencyType::Soft, amount, MapId::Restaurant1), std::nullopt};
}
GenericRewardSettings Energy(int amount) {
    return {std::nullopt, EnergyRewardSettings(amount)};
}

/// The catalogue: pack 1, a bundle, a gem pack whose first payout is energy, and a coin pack, which has
/// no fulfilment.
class Catalogue final : public Quorvane::IAP::IIAPManagerSettings<GenericRewardSettings>,
                        public Quorvane::IAP::IIAPManagerSettings<> {
public:
    // The order of the entries matters: the bundle test expects models[0] to show the price of
    // pack 1 and models[1] to be the starter bundle. The ids must also match those in MakeStore,
    // which gives them their prices.
    Catalogue()
        : list(std::make_shared<const std::vector<IAPSettings<GenericRewardSettings>>>(
              std::vector<IAPSettings<GenericRewardSettings>>{
                  {Pack1, true, true, {Gems(80)}},
                  {Starter, true, true, {Gems(120), Coins(1000), Energy(25)}},
                  {EnergyFirst, true, true, {Energy(5), Gems(10)}},
                  {CoinPack, true, true, {Coins(500)}}})) {}
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<IAPSettings<GenericRewardSettings>>> IAPs() const override { return {list}; }

private:
    std::shared_ptr<const std::vector<IAPSettings<GenericRewardSettings>>> list;
    Engine::Event<> update;
};

/// Pays gems, coins and energy into plain counters.
class Rewards final : public IRewardManagerModel, public IIAPWalletsProvider {
public:
    // Currency is looked at first and energy only when there is none, so a reward holding both
    // would pay just the currency. A hard reward of 80 adds 80 to gems; a reward with neither half
    // changes nothing. The position is ignored.
    void GrantReward(const GenericRewardSettings& reward, std::optional<Engine::Vector3>) override {
        if (const auto& currency = reward.CurrencyReward())
            (currency->CurrencyType() == CurrencyType::Hard ? gems : coins) += currency->CurrencyAmount();
        else if (const auto& restored = reward.EnergyReward())
            energy += restored->Amount();
    }
    // Both accessors hand out the same event, and no grant here raises it, so a listener hears
    // nothing from this double.
    Engine::Event<>& OnRewardGranted() override { return granted; }
    Engine::Event<>& OnRewardsGranted() override { return granted; }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards) override {
        GrantRewards(rewards, std::nullopt);
    }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                      std::optional<Engine::Vector3> position) override {
        for (const auto& reward : rewards)
            GrantReward(reward, position);
    }
    // The gem balance offered to the fulfilment side. The first test starts at 5 and expects
    // hc_current to be 5 although the counter ends at 85, so the balance has to be read before the
    // grant.
    int CurrentHC() const override { return gems; }
    Engine::Event<> granted;
    int gems = 0;
    int coins = 0;
    int energy = 0;
};

using Popups = Testing::ItemEarnedDouble;

// Keeps the last call and no count: two Show calls followed by one Hide leave it hidden.
class Overlay final : public IIAPWaitingFeedbackUIView {
public:
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool visible = false;
};

// Counts its openings instead of keeping a flag, so that a test can tell one error from two. Setup
// drops the title and keeps the latest text.
class ErrorPopup final : public IIAPPurchaseErrorPopupUIView {
public:
    void Open() override { ++opened; }
    void Setup(const std::string&, const std::string& text) override { description = text; }
    int opened = 0;
    std::string description;
};

// A lazy wrapper around an object that already exists: the first Value() merely marks it as
// created, and later calls return the same object. It holds a reference, so the object has to
// outlive the wrapper. The flag is mutable because Value() is const.
template <class T, class TBase>
class Made final : public Quorvane::Lazy::ILazy<TBase> {
public:
    explicit Made(T& value) : value(value) {}
    bool IsValueCreated() const override { return created; }
    TBase& Value() const override {
        created = true;
        return value;
    }

private:
    T& value;
    mutable bool created = false;
};

// Lets the real wallets start at zero. They are separate from the counters in Rewards, which are
// what the grant assertions read.
class NoStartingGems final : public IWalletsManagerSettings {
public:
    int InitialHC() const override { return 0; }
};

// Counts finished purchases, which lets a test see that a session which has ended reports none.
class Counters final : public IIAPLocalAnalytics {
public:
    void OnIAPPurchased() override { ++bought; }
    int bought = 0;
};

// A missing receipt is sent as JSON null and not as an empty string, so the two stay
// distinguishable to the host.
Engine::Task<Platform::Firebase::HttpsCallableResult> StartCall(FunctionsHost* host,
                                                                std::optional<std::string> receipt) {
    return host->GetHttpsCallable("validateIAPReceipt")
        .CallAsync(receipt ? nlohmann::json(*receipt) : nlohmann::json());
}

// Both parameters are taken by value and therefore live in the coroutine's own frame across the
// suspension. The host is just a pointer and must stay alive until the task has finished.
Engine::Task<std::optional<nlohmann::json>> CallHost(FunctionsHost* host,
                                                     std::optional<std::string> receipt) {
    // Made outside the await: temporaries inside a co_await expression are unsafe with this compiler.
    Engine::Task<Platform::Firebase::HttpsCallableResult> call = StartCall(host, std::move(receipt));
    Platform::Firebase::HttpsCallableResult result = co_await call;
    co_return std::optional<nlohmann::json>(std::move(result.Data));
}

/// The whole pipeline of one session over the local store, the functions host with its receipt check,
/// the real analytics facade and counters that stand for the wallets; frames are stepped by hand.
class StorePurchaseTest : public ::testing::Test {
protected:
    StorePurchaseTest() {
        // The runtime and the main thread are process-wide, so whatever the previous test left is
        // cleared before this thread is made the main one. The rest of the setup follows on that
        // clean state.
        Engine::Runtime::Reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Quorvane::Threading::MainThread::Initialize();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        // The callback reads the language member whenever it is called, so a test can change the
        // member and install a new package to switch the texts.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [this](const std::string&) -> std::optional<std::string> { return language; }));
        // Connects the receipt check to the host; the calls made by CallHost are answered through
        // it.
        backend->Register(host);
        // The recorder is the one sink set here. What the analytics facade sends there can be read
        // back through Sent() and Captured().
        AnalyticsManager::Services facade;
        facade.sinks.Firebase = firebase;
        facade.version = SemanticVersion("1.0.0");
        analytics = std::make_unique<AnalyticsManager>(&persistence, std::move(facade));
        wallets = std::make_unique<WalletsManager>(player, *analytics, walletSettings);
    }
    // The session goes first because it works with members that are destroyed after this body. The
    // localization package is removed explicitly since its callback captures this fixture and
    // would otherwise outlive it.
    ~StorePurchaseTest() override {
        session.reset();
        Platform::LocalizationPackage::Install(nullptr);
        Quorvane::Threading::MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }

    // Uses nothing but the folder, which lets it run as the initialiser of the store member. A
    // test that wants an empty ledger deletes the store subfolder before calling it.
    std::unique_ptr<LocalStore> MakeStore() {
        auto made = std::make_unique<LocalStore>(
            folder.Path(), std::vector<LocalStore::CatalogueEntry>{{Pack1, 0.99, "EUR", "Gems"},
                                                                   {Starter, 2.99, "EUR", "Starter"},
                                                                   {EnergyFirst, 0.49, "EUR", "Odd"},
                                                                   {CoinPack, 0.49, "EUR", "Coins"}});
        return made;
    }

    /// A session: its pipeline over the save record `data`, started on the store.
    void StartSession() {
        // The save record, the rewards and the store are not touched here, so a second call acts
        // as a restart over the same state. Tests call EndSession first.
        session = std::make_unique<IAPManager>();
        IAPCloudReceiptValidator::Services cloud;
        // Read at the moment of the check, not captured as a value, so a test can switch the
        // service off after the session has started.
        cloud.available = [this] { return hubAvailable; };
        cloud.dependencyStatus = [] { return std::string("UnavilableMissing"); };
        // Two ways to answer: normally the call goes to the host, but with holdCloud set the
        // receipt is kept and the session gets a task that stays open until the test completes
        // heldCloud.
        cloud.call = [this](std::optional<std::string> receipt) {
            if (!holdCloud)
                return CallHost(&host, std::move(receipt));
            heldReceipt = receipt;
            return heldCloud.GetTask();
        };
        cloud.isPlaying = [this] { return Engine::Task<bool>::FromResult(playing); };
        // Waiting times finish at once, so the retries after a failed call fit into the frames of
        // one Buy and cost no real time.
        cloud.delay = [](std::chrono::milliseconds) { return Engine::Task<>::CompletedTask(); };
        IAPManager::Services services;
        // The callbacks go through the store member when they run, so they reach whichever store
        // the fixture holds then. For that reason the tests replace the store between sessions and
        // not during one.
        services.store.initialize = [this](IStoreListener& listener,
                                           std::vector<ProductDefinition> products) {
            store->Initialize(listener, std::move(products));
        };
        services.store.detach = [this](const IStoreListener& listener) { store->Detach(listener); };
        services.listener.flushSave = [this] {
            // Notes, at the moment of each save, whether the latest purchase was still open.
            // Closing the purchase before saving would record false; the first test expects
            // exactly one entry, true. An empty ledger is noted as true too.
            flushes.push_back(store->Ledger().empty() || !store->Ledger().back().confirmed);
            // A held save wins over a failing one. The held task is completed by the test through
            // heldFlush.
            if (holdFlush)
                return heldFlush.GetTask();
            // The failure travels inside the returned task, as it would from an asynchronous
            // write, and is not thrown from this call.
            return flushFails ? Engine::Task<>::FromException(
                                    std::make_exception_ptr(Engine::IOException("disk full")))
                              : Engine::Task<>::CompletedTask();
        };
        // Calls the work and lets go of its task, so nothing here waits for it; progress shows up
        // in the frames that follow.
        services.launch = [](std::function<Engine::Task<>()> work) { (void)work(); };
        session->CreateModels(
            rewards, *analytics, counters, data, catalogue, std::make_shared<IAPLocalReceiptValidator>(),
            std::make_shared<IAPCloudReceiptValidator>(std::move(cloud)),
            std::make_shared<IAPFulfillmentFactory>(catalogue, nullptr, nullptr, nullptr, nullptr, popups,
                                                    &rewards),
            std::make_unique<IAPModelFactory>(*wallets),
            std::make_shared<Quorvane::Threading::MainThreadWrapper>(), std::move(services));
        session->CreateControllers(overlayLazy,
                                   std::make_unique<Made<ErrorPopup, IIAPPurchaseErrorPopupUIView>>(popup),
                                   {"Generic/shop_purchase_error_title", "Generic/shop_purchase_error",
                                    "Generic/generic_no_internet"});
        // Comes after the models and the controllers, as this is the step that starts the store.
        // The two frames behind it are enough for a purchase left open earlier to be delivered and
        // settled, which is why tests may assert right after StartSession.
        session->Initialize();
        Frames(2);
    }
    void EndSession() {
        // The frames run after the session is gone, so that callbacks still queued for it fire
        // now, where touching the dead session would show.
        session.reset();
        Frames(2);
    }
    /// Frames: the store's clock moves a second, its callbacks run, the host answers, the main queue drains.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            store->SetNow(store->Now() + 1);
            // The host answers on its thread; the answer is handled at the next frame.
            host.WaitIdle();
            // Stepping after WaitIdle means that an answer from the host's thread is already there
            // when the frame runs. In the other order the result would depend on thread timing and
            // six frames might not be enough.
            Engine::Runtime::Step();
        }
    }
    /// Buys with the overlay shown, as the shop's controller does.
    void Buy(const std::string& productId) {
        // Going through the lazy wrapper marks the overlay as created; calling Show on the object
        // itself would leave IsValueCreated() false. Hiding it again is left to the session, which
        // the tests check.
        overlayLazy.Value().Show();
        session->Model()->StoreListener().InitiatePurchase(productId);
        Frames(6);
    }
    // Holds all names since the fixture was built, across sessions, so tests that care about one
    // purchase compare from a remembered position.
    std::vector<std::string> Sent() const { return firebase->CapturedNames(); }
    /// How often the transaction was recorded as granted.
    int Successes(const std::string& transaction) const {
        // An absent list is a valid state of the save record and counts as no grant.
        if (!data.GrantedTransactionIds)
            return 0;
        // Counts instead of searching, so a transaction recorded twice gives 2 and fails the
        // checks for 1.
        return static_cast<int>(
            std::count(data.GrantedTransactionIds->begin(), data.GrantedTransactionIds->end(), transaction));
    }

    std::string language = "en_GB.UTF-8";
    // Declared ahead of backend and store because their initialisers read its path, and members
    // are built in the order of declaration. It is also destroyed after them.
    Testing::TempFolder folder;
    Testing::LogCapture logs;
    FunctionsHost host;
    std::unique_ptr<ReceiptValidationBackend> backend =
        std::make_unique<ReceiptValidationBackend>(folder.Path());
    std::unique_ptr<LocalStore> store = MakeStore();
    // Shared with the analytics facade, so the test can keep reading what was sent.
    std::shared_ptr<Platform::Analytics::AnalyticsRecorder> firebase =
        std::make_shared<Platform::Analytics::AnalyticsRecorder>("firebase", "");
    Testing::FakePersistence persistence;
    std::unique_ptr<AnalyticsManager> analytics;
    PlayerData player;
    NoStartingGems walletSettings;
    std::unique_ptr<WalletsManager> wallets;
    Catalogue catalogue;
    Rewards rewards;
    Popups popups;
    Counters counters;
    Overlay overlay;
    Made<Overlay, IIAPWaitingFeedbackUIView> overlayLazy{overlay};
    ErrorPopup popup;
    // The save record. Sessions refer to it and do not own it, so it carries pending, finished and
    // granted purchases from one session to the next.
    UserIAPData data;
    std::unique_ptr<IAPManager> session;
    bool hubAvailable = true;
    bool playing = true;
    bool flushFails = false;
    std::vector<bool> flushes;
    // A receipt check or a save write that is answered only when the test says so.
    bool holdCloud = false;
    std::optional<std::string> heldReceipt;
    Engine::TaskCompletionSource<std::optional<nlohmann::json>> heldCloud;
    bool holdFlush = false;
    Engine::TaskCompletionSource<> heldFlush;
};

TEST_F(StorePurchaseTest, BuyingPackOneGrantsEightyGemsOnceRecordsItAndClosesItAfterTheSave) {
    StartSession();
    // A balance other than zero separates adding 80 from setting 80, and gives the analytics event
    // a recognisable value from before the grant.
    rewards.gems = 5;
    overlayLazy.Value().Show();
    session->Model()->StoreListener().InitiatePurchase(Pack1);
    // No frame has run yet: the record of the intent is made at the click, before the store has
    // given a transaction id, hence the empty id below.
    ASSERT_EQ(data.PendingPurchases.size(), 1u);
    EXPECT_TRUE(data.PendingPurchases[0].StoreTransactionId.empty());
    Frames(6);

    EXPECT_EQ(rewards.gems, 85);
    EXPECT_EQ(popups.shown, std::vector<std::string>{"gems 80"});
    EXPECT_FALSE(overlay.visible);
    EXPECT_TRUE(data.PendingPurchases.empty());
    ASSERT_EQ(data.CompletePurchases.size(), 1u);
    const std::string transaction = store->Ledger().at(0).transactionId;
    EXPECT_EQ(Successes(transaction), 1);
    EXPECT_TRUE(store->Ledger()[0].confirmed);
    // The save was written while the store still held the purchase open.
    EXPECT_EQ(flushes, std::vector<bool>{true});
    EXPECT_EQ(counters.bought, 1);
    auto events = firebase->Captured();
    auto purchase =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.Name == "transaction_iap"; });
    ASSERT_NE(purchase, events.end());
    EXPECT_EQ(purchase->Params.at("purchase_result"), Platform::Analytics::Value(std::string("success")));
    EXPECT_EQ(purchase->Params.at("hc_current"), Platform::Analytics::Value(5));
    // One purchase asks the cloud check once; a second call would mean that the same receipt went
    // round again.
    ASSERT_EQ(host.Calls().size(), 1u);
    // The reply's log line names the order but masks the token; no receipt or signature is logged.
    const auto& bought = store->Ledger()[0];
    auto payload = Receipt::Verify(bought.receipt, StoreKeys::PublicKey());
    EXPECT_TRUE(logs.Mentions("Validate receipt reply") || logs.Mentions("Status=Success"));
    EXPECT_TRUE(logs.Mentions("OrderId=" + bought.orderId + ", packageName="));
    EXPECT_TRUE(logs.Mentions("purchaseToken=***"));
    // Three values must stay out of the log: the purchase token, the whole receipt and its
    // signature. The signature needs two parses because the receipt's Payload field is a string
    // that itself contains JSON.
    for (const std::string& secret : std::vector<std::string>{
             payload.purchaseToken, bought.receipt,
             nlohmann::json::parse(
                 nlohmann::json::parse(bought.receipt)["Payload"].get<std::string>())["signature"]
                 .get<std::string>()})
        EXPECT_FALSE(logs.Mentions(secret)) << secret;

    // Started again, the store delivers nothing more and nothing is granted twice.
    EndSession();
    StartSession();
    EXPECT_EQ(rewards.gems, 85);
    EXPECT_EQ(Successes(transaction), 1);
}

TEST_F(StorePurchaseTest, APurchaseGrantedButNotClosedIsClosedAtTheNextStartWithoutASecondGrant) {
    StartSession();
    // The grant comes before the save, so the player has the gems even though the write fails.
    // What must not happen then is the confirmation: a closed purchase with no saved record could
    // not be delivered again.
    flushFails = true;
    Buy(Pack1);
    // The save was not written: the purchase stays open in the store.
    EXPECT_EQ(rewards.gems, 80);
    EXPECT_FALSE(store->Ledger().at(0).confirmed);
    EXPECT_TRUE(logs.Mentions("The save with the purchase was not written"));
    // A start over the same (kept) records gets the purchase again: it is only closed.
    EndSession();
    flushFails = false;
    StartSession();
    // Still 80 and not 160: the record kept from the first session already names the transaction,
    // so the redelivered purchase skips the grant and goes on to be closed.
    EXPECT_EQ(rewards.gems, 80);
    EXPECT_TRUE(store->Ledger().at(0).confirmed);
    EXPECT_EQ(Successes(store->Ledger()[0].transactionId), 1);
}

TEST_F(StorePurchaseTest,
       TheFinishedRecordCarriesNoTransactionAndAnEarlierSavesRecordStillStopsASecondGrant) {
    StartSession();
    flushFails = true;
    Buy(Pack1);
    ASSERT_EQ(data.CompletePurchases.size(), 1u);
    // The id of a granted purchase is kept in GrantedTransactionIds, so the finished record has
    // none, and the JSON leaves the key out instead of writing an empty string.
    EXPECT_TRUE(data.CompletePurchases[0].StoreTransactionId.empty());
    EXPECT_FALSE(Quorvane::Json::ToJson(data)["completePurchases"][0].contains("storeTransactionId"));
    // A save of an earlier build: the transaction in the finished record, no list of granted ones.
    const std::string transaction = store->Ledger().at(0).transactionId;
    data.CompletePurchases[0].StoreTransactionId = transaction;
    // With the list gone, the id in the finished record is the one thing left that can stop a
    // second grant.
    data.GrantedTransactionIds.reset();
    EndSession();
    flushFails = false;
    StartSession();
    EXPECT_EQ(rewards.gems, 80);
    EXPECT_TRUE(store->Ledger().at(0).confirmed);
    // Closing the redelivered purchase must not add another finished record either.
    EXPECT_EQ(data.CompletePurchases.size(), 1u);
}

TEST_F(StorePurchaseTest, EachOutcomeLeavesTheRecordsAnalyticsPopupAndOverlayAsThePlayerExpects) {
    enum class Setup {
        None,
        Cancel,
        Declined,
        StoreDown,
        Tamper,
        Replay,
        CloudPending,
        Throws3,
        HubDown,
        EnergyFirst,
        CoinPack
    };
    // One row of expectations. popupNames is searched for within the popup's text, sentAfter lists
    // the transaction_iap events sent after the session started, staysOpen tells whether the store
    // still holds the purchase, and hostCalls counts the calls caused by this purchase alone.
    struct Case {
        Setup setup;
        std::string product;
        bool popupOpens;
        std::string popupNames;
        std::vector<std::string> sentAfter;
        bool staysOpen;
        int hostCalls;
    };
    // The rows differ in how far a purchase gets. A tampered receipt is refused before the host is
    // called, so it has 0 calls and stays open; the replayed one passes the local check, is
    // refused after 1 call and is closed. Where no verdict comes, as with CloudPending, Throws3
    // and HubDown, the player sees no error and the purchase stays open for a later start.
    // EnergyFirst and CoinPack do reach the host, yet pay nothing and stay open.
    const std::vector<Case> cases = {
        {Setup::Cancel, Pack1, false, "", {}, false, 0},
        {Setup::Declined,
         Pack1,
         true,
         "PaymentDeclined",
         {"transaction_iap", "transaction_iap_PaymentDeclined"},
         false,
         0},
        {Setup::StoreDown, Pack1, true, "internet", {}, false, 0},
        {Setup::Tamper,
         Pack1,
         true,
         "SignatureInvalid",
         {"transaction_iap", "transaction_iap_SignatureInvalid"},
         true,
         0},
        {Setup::Replay,
         Pack1,
         true,
         "SignatureInvalid",
         {"transaction_iap", "transaction_iap_SignatureInvalid"},
         false,
         1},
        {Setup::CloudPending, Pack1, false, "", {}, true, 1},
        {Setup::Throws3, Pack1, false, "", {}, true, 3},
        {Setup::HubDown, Pack1, false, "", {}, true, 0},
        {Setup::EnergyFirst, EnergyFirst, false, "", {}, true, 1},
        {Setup::CoinPack, CoinPack, false, "", {}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.setup));
        // Clears the store's files before the new store is built over the same folder, so that
        // ledger entries of the previous case are not picked up. The record, the counters and the
        // popup are emptied next for the same reason.
        std::filesystem::remove_all(folder.Path() / "store");
        store = MakeStore();
        data = {};
        rewards.gems = rewards.coins = rewards.energy = 0;
        popups.shown.clear();
        popup = {};
        // A new backend leaves no scripted reply behind from the previous case. It has to be
        // registered again, as the host outlives the cases.
        backend = std::make_unique<ReceiptValidationBackend>(folder.Path());
        backend->Register(host);
        std::string replayed;
        if (c.setup == Setup::Replay) {
            // A purchase closed on another device: its receipt comes back for a save that never saw it.
            StartSession();
            Buy(Pack1);
            // Kept because the store needs the transaction id to deliver this purchase a second
            // time.
            replayed = store->Ledger().at(0).transactionId;
            EndSession();
            // Emptying the record removes both traces that would stop a grant, the granted list
            // and the finished purchase, so the refusal has to come from the receipt check.
            data = {};
            rewards.gems = rewards.coins = rewards.energy = 0;
            popups.shown.clear();
        }
        // Has to be scripted before StartSession, because the store is initialised there. The
        // other outcomes are scripted afterwards, as they concern the purchase.
        if (c.setup == Setup::StoreDown)
            store->ScriptInitialization({0, true, std::nullopt});
        StartSession();
        // The recorder and the host live through all cases. Counting from here leaves out earlier
        // cases and the first purchase of the replay.
        std::size_t sentBefore = Sent().size();
        std::size_t callsBefore = host.Calls().size();
        if (c.setup == Setup::Cancel)
            store->ScriptPurchase({LocalStore::Outcome::UserCancelled});
        if (c.setup == Setup::Declined)
            store->ScriptPurchase({LocalStore::Outcome::PaymentDeclined});
        if (c.setup == Setup::Tamper)
            store->SetTamper(true);
        if (c.setup == Setup::CloudPending)
            backend->ScriptReply(ReceiptValidationBackend::Reply::Pending);
        // One fault is used up per call, so the three faults match the three calls the row
        // expects, and no fault is left over for the next case.
        if (c.setup == Setup::Throws3) {
            for (int i = 0; i < 3; ++i)
                host.ScriptFault("validateIAPReceipt", {std::chrono::milliseconds(0), "backend down"});
        }
        if (c.setup == Setup::HubDown)
            hubAvailable = false;
        if (c.setup == Setup::Replay) {
            // Nothing is bought in this case: the store hands out the old purchase again, and the
            // overlay is shown by hand since Buy is not used.
            store->Redeliver(replayed);
            overlayLazy.Value().Show();
            Frames(6);
        } else {
            Buy(c.product);
        }
        hubAvailable = true;

        EXPECT_EQ(rewards.gems + rewards.energy, 0);
        EXPECT_TRUE(popups.shown.empty());
        EXPECT_FALSE(overlay.visible);
        EXPECT_EQ(popup.opened > 0, c.popupOpens);
        if (c.popupOpens) {
            EXPECT_NE(popup.description.find(c.popupNames), std::string::npos) << popup.description;
        }
        // Filters by prefix so that both the general event and the one with the reason in its name
        // are kept, in order, while unrelated events are ignored.
        std::vector<std::string> sent;
        auto names = Sent();
        for (std::size_t i = sentBefore; i < names.size(); ++i) {
            if (names[i].starts_with("transaction_iap"))
                sent.push_back(names[i]);
        }
        EXPECT_EQ(sent, c.sentAfter);
        EXPECT_EQ(static_cast<int>(host.Calls().size() - callsBefore), c.hostCalls);
        // An empty ledger means nothing is open; the check in front also keeps back() from being
        // called on it.
        bool open = !store->Ledger().empty() && !store->Ledger().back().confirmed;
        EXPECT_EQ(open, c.staysOpen);
        EXPECT_EQ(std::count_if(data.CompletePurchases.begin(), data.CompletePurchases.end(),
                                [](const CompletePurchaseData& p) { return p.Success; }),
                  0);
        // A cancelled purchase takes its pending record with it, so no trace of the click remains.
        if (c.setup == Setup::Cancel) {
            EXPECT_TRUE(data.CompletePurchases.empty() && data.PendingPurchases.empty());
        }
        EndSession();
    }
}

TEST_F(StorePurchaseTest, TheErrorPopupIsReusedAndReadsItsTextsAtEachError) {
    StartSession();
    // Scripted outcomes queue up and are used one per purchase: the first Buy is declined, the
    // second one ends as Unknown.
    store->ScriptPurchase({LocalStore::Outcome::PaymentDeclined});
    store->ScriptPurchase({LocalStore::Outcome::Unknown});
    Buy(Pack1);
    EXPECT_EQ(popup.description,
              "Your purchase could not be completed (PaymentDeclined). Please try again later.");
    // Changed while the session runs and the popup already exists. The second text can only come
    // out German if the texts are looked up at the error and not when the popup is made.
    language = "de_DE.UTF-8";
    Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
        [this](const std::string&) -> std::optional<std::string> { return language; }));
    Buy(Pack1);
    // Both errors were counted by the same object, which shows that the popup is used again.
    EXPECT_EQ(popup.opened, 2);
    EXPECT_EQ(popup.description,
              "Dein Kauf konnte nicht abgeschlossen werden (Unknown). Bitte versuche es später erneut.");
}

TEST_F(StorePurchaseTest, APurchaseWithoutAVerdictIsGrantedOnceAtALaterStart) {
    StartSession();
    hubAvailable = false;
    Buy(Pack1);
    EXPECT_EQ(rewards.gems, 0);
    ASSERT_EQ(data.PendingPurchases.size(), 1u);
    // The store has answered by now, so the pending record carries the transaction id; it is empty
    // only between the click and that answer.
    EXPECT_FALSE(data.PendingPurchases[0].StoreTransactionId.empty());
    EndSession();

    hubAvailable = true;
    // The store delivers the open purchase again, the check now gets its verdict, and the same
    // start grants, records and closes it. The start after that must change nothing.
    StartSession();
    EXPECT_EQ(rewards.gems, 80);
    EXPECT_TRUE(data.PendingPurchases.empty());
    EXPECT_EQ(Successes(store->Ledger().at(0).transactionId), 1);
    EXPECT_TRUE(store->Ledger()[0].confirmed);
    EndSession();
    StartSession();
    EXPECT_EQ(rewards.gems, 80);
}

TEST_F(StorePurchaseTest, ASessionThatEndsDuringTheReceiptCheckOrTheSaveLosesNoGrantAndDoublesNone) {
    enum class EndsDuring { ReceiptCheck, SaveWrite };
    for (EndsDuring moment : {EndsDuring::ReceiptCheck, EndsDuring::SaveWrite}) {
        SCOPED_TRACE(static_cast<int>(moment));
        std::filesystem::remove_all(folder.Path() / "store");
        store = MakeStore();
        backend = std::make_unique<ReceiptValidationBackend>(folder.Path());
        backend->Register(host);
        data = {};
        rewards.gems = 0;
        popups.shown.clear();
        counters.bought = 0;
        // A completion source gives its result once, so each pass needs fresh ones for the answers
        // it holds back.
        heldCloud = {};
        heldFlush = {};
        holdCloud = moment == EndsDuring::ReceiptCheck;
        holdFlush = moment == EndsDuring::SaveWrite;
        StartSession();
        Buy(Pack1);
        const int grantedBefore = rewards.gems;
        // Shows where each pass stops: during the receipt check nothing has been paid yet, while
        // during the save the 80 gems have already been granted.
        EXPECT_EQ(grantedBefore, moment == EndsDuring::SaveWrite ? 80 : 0);
        EndSession();

        // The answer the ended session was waiting for comes now: it reaches nothing of that session.
        if (moment == EndsDuring::ReceiptCheck) {
            ASSERT_TRUE(heldReceipt.has_value());
            // The held receipt is checked by calling the backend directly, so the late answer is a
            // genuine verdict and not a made-up reply.
            heldCloud.TrySetResult(std::optional<nlohmann::json>(backend->Validate(*heldReceipt)));
        } else {
            heldFlush.TrySetResult();
        }
        Frames(2);
        EXPECT_EQ(rewards.gems, grantedBefore);
        EXPECT_FALSE(store->Ledger().at(0).confirmed) << "closed by a session that had ended";
        // In the save pass the gems are in and the counter is still 0, so a purchase is counted
        // only once its save has finished.
        EXPECT_EQ(counters.bought, 0);

        // The next start gets the purchase again and closes it with exactly one grant.
        holdCloud = holdFlush = false;
        StartSession();
        // Both passes end at 80 by different ways: the receipt pass goes from 0 to 80 in this
        // session, the save pass already had 80 and is merely closed.
        EXPECT_EQ(rewards.gems, 80);
        // The list was not cleared between the two sessions, so one entry means one popup for both
        // together.
        EXPECT_EQ(popups.shown.size(), 1u);
        EXPECT_EQ(Successes(store->Ledger()[0].transactionId), 1);
        EXPECT_TRUE(store->Ledger()[0].confirmed);
        EndSession();
    }
}

TEST_F(StorePurchaseTest, ABundleQueuesOnePopupPerPayoutInOrder) {
    StartSession();
    Buy(Starter);
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"gems 120", "coins 1000", "energy 25"}));
    EXPECT_EQ(rewards.gems, 120);
    EXPECT_EQ(rewards.coins, 1000);
    EXPECT_EQ(rewards.energy, 25);
    // The product models: one per catalogue entry of a family, gem packs showing their amount.
    const auto& models = session->Model()->ProductManager().IAPModels();
    ASSERT_EQ(models.size(), 4u);
    EXPECT_EQ(models[0]->PriceText(), "0.99 EUR");
    // A bundle pays several rewards and has no single amount to show, so asking for its reward
    // text throws.
    EXPECT_THROW((void)models[1]->RewardText(), Engine::NotImplementedException);
}

TEST_F(StorePurchaseTest, AGemPackShowsItsAmountWithSpacedThousands) {
    struct Case {
        int amount;
        std::string text;
    };
    // Digits are grouped in threes from the right: 1234567 becomes 1, 234 and 567, while 80 is too
    // short for a separator.
    for (const auto& c : std::vector<Case>{{80, "80"}, {12000, "12 000"}, {1234567, "1 234 567"}}) {
        // Built without a session or a store product, so the price text is empty and not a zero
        // price.
        HardCurrencyIAPModel model(*wallets, std::nullopt,
                                   IAPSettings<GenericRewardSettings>(Pack1, true, true, {Gems(c.amount)}));
        EXPECT_EQ(model.RewardText(), c.text);
        EXPECT_EQ(model.PriceText(), "");
    }
}

}  // namespace
