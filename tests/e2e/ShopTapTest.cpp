// The shop of the saga map in the real executable, played by scripted taps only: opened without a
// connection, where the gem section waits behind its loading container, and the live bundle offer's
// badge, whose tap opens the shop on the offer, bought there with a tap on its card.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/tests/LiveBundleOfferSave.h"
#include "engine/testing/FrameCapture.h"
#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

// The saga map has opened and its fade has lifted by then.
constexpr int kOnTheMap = 300;
// Time for a screen's opening clip and the store's answers before the next tap.
constexpr int kTapGap = 60;

// Screen points (from the bottom left of the 540×960 screen) of the open shop's parts, where its layout
// puts them: the gem section's loading spinner, and the bundle section's buy button.
constexpr int kGemSpinnerX = 270, kGemSpinnerY = 490;
constexpr int kBundleBuyX = 455, kBundleBuyY = 676;

std::string Taps(const std::string& events) {
    return "[" + events + "]";
}
std::string TapOn(const char* target, int frame) {
    return std::string(R"({"type": "tap", "frame": )") + std::to_string(frame) + R"(, "target": ")" + target +
           "\"}";
}
std::string TapAt(int x, int y, int frame) {
    return std::string(R"({"type": "tap", "frame": )") + std::to_string(frame) + R"(, "x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + "}";
}

TEST(ShopTapTest, OfflineTheShopOpensWithTheLoadingContainerInPlaceOfTheGemPacks) {
    Testing::TempFolder data;
    Testing::PlantLiveBundleOfferSave(data.Path());
    const auto input = data.Write("taps.json", Taps(TapOn("ShopButton", kOnTheMap)));
    const auto shot = data.Path() / "shot.png";
    const E2e::GameRun run =
        E2e::RunHeadless(data.Path(), {"--offline", "--frames", std::to_string(kOnTheMap + kTapGap),
                                       "--input", input.string(), "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_EQ(run.All().find("no active scene object named"), std::string::npos) << run.All();
    const Testing::Frame frame = Testing::ReadFrame(shot);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame.height, 960);
    // The spinner (#BDBDBD) stands where the packs would be.
    const auto spinner = frame.At(kGemSpinnerX, frame.height - kGemSpinnerY);
    EXPECT_LT(std::abs(spinner[0] - 0xBD) + std::abs(spinner[1] - 0xBD) + std::abs(spinner[2] - 0xBD), 30)
        << spinner[0] << "," << spinner[1] << "," << spinner[2];
}

TEST(ShopTapTest, TheBadgeOfALiveOfferOpensTheShopWhereATapOnTheOfferBuysItOnce) {
    Testing::TempFolder data;
    Testing::PlantLiveBundleOfferSave(data.Path());
    const int buy = kOnTheMap + kTapGap;
    const auto input = data.Write("taps.json", Taps(TapOn("BadgeBundleOffer", kOnTheMap) + ", " +
                                                    TapAt(kBundleBuyX, kBundleBuyY, buy)));
    const E2e::GameRun run = E2e::RunHeadless(
        data.Path(), {"--frames", std::to_string(buy + 2 * kTapGap), "--input", input.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    EXPECT_EQ(run.All().find("no active scene object named"), std::string::npos) << run.All();

    const nlohmann::json model =
        nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(data.Path()))).at("model");
    const nlohmann::json& player = model.at("playerModel");
    const nlohmann::json& bundle = player.at("shop").at("bundleData");
    // The state is written only while it is not the default, waiting for a trigger.
    EXPECT_EQ(bundle.value("state", 1), 1) << "the bought offer has ended: " << bundle.dump();
    EXPECT_EQ(bundle.value("completedBundleIds", nlohmann::json()),
              nlohmann::json::array({Testing::StarterOfferUid}))
        << bundle.dump();
    int successes = 0;
    for (const auto& done : player.at("iapData").value("completePurchases", nlohmann::json::array()))
        successes +=
            done.value("success", false) && done.value("productId", "") == Testing::StarterOfferProduct;
    EXPECT_EQ(successes, 1) << player.at("iapData").dump();
    EXPECT_EQ(player.at("hardCurrency").value("current", 0),
              Testing::LiveBundleOfferSaveGems + Testing::StarterOfferGems);
}

}  // namespace
