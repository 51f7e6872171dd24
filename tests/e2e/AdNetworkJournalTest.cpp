// A headless start loads the ads as a device would, and the local ad network journals every call.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"

namespace {

TEST(AdNetworkJournalTest, AHeadlessStartInitialisesThenLoadsTheMainAdsAtOnceAndTheBackfillTenSecondsLater) {
    Testing::TempFolder data;
    E2e::GameRun run = E2e::RunHeadless(data.Path(), {"--frames", "900"});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    std::ifstream in(data.Path() / "ads" / "ad-network.jsonl");
    ASSERT_TRUE(in) << "no ad network journal";
    std::vector<nlohmann::json> calls;
    for (std::string line; std::getline(in, line);)
        calls.push_back(nlohmann::json::parse(line));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().value("call", ""), "Initialize");
    std::vector<std::pair<double, std::string>> loads;
    double initialised = -1;
    for (const auto& c : calls) {
        if (c.value("callback", "") == "OnInitializationComplete" && initialised < 0)
            initialised = c.at("time").get<double>();
        if (c.value("call", "") == "LoadAd")
            loads.emplace_back(c.at("time").get<double>(), c.at("unit").get<std::string>());
    }
    ASSERT_GE(initialised, 0);
    ASSERT_EQ(loads.size(), 3u);
    // The rewarded main and the interstitial main at once, the rewarded backfill 10 s later.
    EXPECT_NEAR(loads[0].first, initialised, 0.1);
    EXPECT_NEAR(loads[1].first, initialised, 0.1);
    EXPECT_NE(loads[0].second, loads[1].second);
    EXPECT_NEAR(loads[2].first, initialised + 10, 0.2);
}

}  // namespace
