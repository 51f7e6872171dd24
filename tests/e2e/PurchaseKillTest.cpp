// A purchase of gem pack 1 whose process is killed with SIGKILL at the store's kill points and at seeded
// random moments: after the next start, once the store has delivered the purchase again, the gems are
// granted exactly once, the save holds one success for the transaction and the store shows it closed.

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

const std::string Pack1 = "com.quorvane.velmora.hardcurrency.pack1";
constexpr int StartingGems = 50;

struct PurchaseOutcome {
    int gems = -1;
    int successes = 0;
    int finishedSuccesses = 0;
    std::string transaction;
    bool confirmed = false;
    std::size_t transactions = 0;
};

PurchaseOutcome ReadPurchaseOutcome(const std::filesystem::path& data) {
    PurchaseOutcome outcome;
    nlohmann::json player =
        nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(data))).at("model").at("playerModel");
    outcome.gems = player.at("hardCurrency").value("current", 0);
    nlohmann::json ledger = nlohmann::json::parse(Testing::ReadFile(data / "store" / "ledger.json"));
    outcome.transactions = ledger.at("transactions").size();
    if (outcome.transactions > 0) {
        outcome.transaction = ledger["transactions"][0].at("transactionId");
        outcome.confirmed = ledger["transactions"][0].value("confirmed", false);
    }
    // The save names each granted transaction once; its finished records carry no transaction id.
    const nlohmann::json& iap = player.at("iapData");
    for (const auto& granted : iap.value("grantedTransactionIds", nlohmann::json::array()))
        if (granted == outcome.transaction)
            ++outcome.successes;
    for (const auto& done : iap.value("completePurchases", nlohmann::json::array()))
        outcome.finishedSuccesses += done.value("success", false) ? 1 : 0;
    return outcome;
}

/// Buys pack 1 in a fresh data folder, killed as `killed` says, then starts again without a script.
PurchaseOutcome BuyKillAndRestart(const nlohmann::json& purchase, const E2e::RunOptions& killed,
                                  bool mustBeKilled) {
    Testing::TempFolder data;
    data.Write(
        "store-script.json",
        nlohmann::json{{"buy", {{{"product", Pack1}, {"at", 1.0}}}}, {"purchases", {purchase}}}.dump());
    E2e::GameRun first = E2e::RunHeadless(data.Path(), {"--frames", "900"}, killed);
    EXPECT_FALSE(first.timedOut);
    if (mustBeKilled) {
        EXPECT_EQ(first.exitCode, 128 + SIGKILL) << first.All();
    }
    EXPECT_NE(first.All().find("The store charged a purchase of " + Pack1), std::string::npos) << first.All();
    std::filesystem::remove(data.Path() / "store-script.json");
    E2e::GameRun second = E2e::RunHeadless(data.Path(), {"--frames", "900"});
    EXPECT_EQ(second.exitCode, 0) << second.All();
    return ReadPurchaseOutcome(data.Path());
}

void ExpectGrantedOnce(const PurchaseOutcome& outcome) {
    EXPECT_EQ(outcome.gems, StartingGems + 80);
    EXPECT_EQ(outcome.transactions, 1u);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.finishedSuccesses, 1);
    EXPECT_TRUE(outcome.confirmed);
}

TEST(PurchaseKillTest, AKillAtEachOfTheStoresMomentsLeavesExactlyOneGrantAfterTheRestart) {
    for (const char* point : {"afterCharge", "afterDelivery", "beforeConfirm"}) {
        SCOPED_TRACE(point);
        ExpectGrantedOnce(BuyKillAndRestart({{"outcome", "success"}, {"kill", point}}, {}, true));
    }
}

TEST(PurchaseKillTest, AKillAtRandomMomentsOfThePurchaseLeavesExactlyOneGrantAfterTheRestart) {
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> delay(0, 800);
    for (int attempt = 0; attempt < 4; ++attempt) {
        E2e::RunOptions options;
        options.signal = SIGKILL;
        options.signalAfterPrinted = "The store charged a purchase of";
        options.signalAfter = std::chrono::milliseconds(delay(random));
        SCOPED_TRACE(options.signalAfter.count());
        ExpectGrantedOnce(BuyKillAndRestart({{"outcome", "success"}}, options, false));
    }
}

}  // namespace
