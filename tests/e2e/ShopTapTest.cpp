// The shop of the saga map and its bundle offers in the real executable, played by scripted taps only:
// the shop opened without a connection, where the gem section waits behind its loading container; a live
// offer's badge, whose tap opens the shop on the offer, bought there with a tap on its card; and the
// one-time offer's popup after a stage, whose close asks first and then ends the offer.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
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
constexpr int kBundleBuyX = 455, kBundleBuyY = 718;
// The bundle popup's close button.
constexpr int kPopupCloseX = 501, kPopupCloseY = 612;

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

TEST(ShopTapTest, TheRookieOfferOpensAfterALostStageAndItsCloseAsksFirstThenEndsIt) {
    Testing::TempFolder data;
    // Past the rookie offer's third stage, whose first stage the player plays again and loses untouched.
    Testing::PlantSaveJson(data.Path(), Testing::HighestStageSaveJson(3));
    constexpr int kMapButton = 3480;  // the results of the lost stage are up
    constexpr int kPopupOpen = 3640;  // the saga map's animations have ended and the offer's popup is open
    const std::string taps =
        R"({"type": "drag", "frame": 300, "from": {"x": 270, "y": 300}, "to": {"x": 270, "y": 600}, )"
        R"("frames": 30}, )" +
        TapOn("SagaStage_0", 400) + ", " + TapOn("PlayButton", 460) + ", " + TapOn("MapButton", kMapButton) +
        ", " + TapAt(kPopupCloseX, kPopupCloseY, kPopupOpen) + ", " +
        TapOn("CancelButton", kPopupOpen + kTapGap) + ", " +
        TapAt(kPopupCloseX, kPopupCloseY, kPopupOpen + 2 * kTapGap) + ", " +
        TapOn("ConfirmButton", kPopupOpen + 3 * kTapGap);
    const auto input = data.Write("taps.json", Taps(taps));
    const auto shot = data.Path() / "shot.png";
    const E2e::GameRun run =
        E2e::RunHeadless(data.Path(), {"--frames", std::to_string(kPopupOpen + 4 * kTapGap), "--input",
                                       input.string(), "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.All();
    ASSERT_NE(run.out.find("stage 0 ended lost"), std::string::npos) << run.out;
    EXPECT_EQ(run.All().find("no active scene object named"), std::string::npos) << run.All();
    EXPECT_NE(run.All().find("Sending event screen_PopupBundleOffer"), std::string::npos);

    const nlohmann::json bundle = nlohmann::json::parse(E2e::DecryptSave(E2e::PlantedSave::File(data.Path())))
                                      .at("model")
                                      .at("playerModel")
                                      .at("shop")
                                      .at("bundleData");
    EXPECT_EQ(bundle.value("state", 1), 1) << "the confirmed close ended the offer: " << bundle.dump();
    EXPECT_EQ(bundle.value("completedBundleIds", nlohmann::json()), nlohmann::json::array({1}))
        << bundle.dump();
    // The popup is gone: its panel (#F4E9D8) no longer covers the middle of the screen.
    const Testing::Frame frame = Testing::ReadFrame(shot);
    ASSERT_TRUE(frame);
    const auto middle = frame.At(270, frame.height - 380);
    EXPECT_GT(std::abs(middle[0] - 0xF4) + std::abs(middle[1] - 0xE9) + std::abs(middle[2] - 0xD8), 30);
}

}  // namespace
