// The saga map's random gift as the player meets it: after a stage, once the saga map has played its
// post-stage animations, the gift's popup shows its kind and amount; cancelling it keeps it away for its
// cooldown of finished stages.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "common/stage/IStageModel.h"
#include "economy/energy/IEnergyModel.h"
#include "engine/camera/Camera.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/ads/IRewardedAdManagerModel.h"
#include "monetization/ads/placements/RandomRewardView.h"
#include "persistence/records/ShopData.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "tests/e2e/scenarios/SentEvents.h"
#include "ui/controls/ButtonBehaviourUI.h"

namespace {

using Rgb = std::array<int, 3>;

/// The pixels of a screen element's rectangle in a rendered frame: how many are of the kind's hue (the
/// warm yellow of coins and energy, the cool blue of gems) and how many are dark (ink).
struct ElementPixels {
    int area = 0;
    int hued = 0;
    int dark = 0;
};

ElementPixels PixelsOf(const Testing::Frame& shot, const Engine::Component& element,
                       const Engine::Camera& camera, bool cool) {
    ElementPixels pixels;
    Testing::OnScreen(shot, element, camera).ForEachPixel([&](int x, int y) {
        const Rgb at = shot.At(x, y);
        ++pixels.area;
        const bool warm = at[0] > 180 && at[1] > 120 && at[2] < 110;
        const bool blue = at[2] > 160 && at[0] < 140;
        pixels.hued += cool ? blue : warm;
        pixels.dark += at[0] + at[1] + at[2] < 240;
    });
    return pixels;
}

class RandomRewardScenarioTest : public ScenarioTest {
protected:
    static RandomRewardView& Gift() {
        ::PersistentUIView* ui = GameSession::Current()->UIManager()->PersistentUIView();
        if (ui == nullptr)
            throw std::runtime_error("the session has no persistent interface");
        return ui->RandomReward();
    }
    static bool GiftOpen() {
        RandomRewardPopup* popup = Gift().Popup();
        return popup != nullptr && popup->IsOpen();
    }
};

TEST_F(RandomRewardScenarioTest, AfterAStageTheGiftShowsItsKindAndAmountAndACancelKeepsItAwayForThreeStages) {
    StartGame();
    IStageManagerModel& manager = StageManager();
    manager.SetNextStageIndex(5);
    ASSERT_EQ(manager.HighestStage(), 5);
    // The bundle offers, which outrank the gift at the saga map's popups, were all shown before.
    LimitedTimeBundleData& bundles = *GameSession::Current()->Player()->Shop()->BundleData;
    for (int uid = 0; uid <= 100; ++uid)
        bundles.CompletedBundleIds.insert(uid);
    RewardedAdManagerData& counters = *GameSession::Current()->Player()->RewardedAds();
    ASSERT_EQ(counters.RandomReward->Cooldown, 0);

    // The stage player plays the stage screens: nobody taps the floor, the stage is lost, its
    // results are left and the saga map opens.
    StagePlayer::SetHoldAtPopup(false);
    manager.Stages().at(5)->Select();
    ASSERT_TRUE(PlayUntilStopped(300)) << "the untouched stage never ended";
    StagePlayer::SetHoldAtPopup(true);
    SentEvents::Clear();
    ASSERT_TRUE(Play(GiftOpen, FramesPerSecond * 20)) << "the gift never opened";
    IRandomRewardModel& gift = GameSession::Current()->RewardedAdManager()->RandomReward();
    const RandomRewardType kind = gift.CurrentRewardType();
    ASSERT_NE(kind, RandomRewardType::None);
    EXPECT_GT(gift.CurrentRewardAmount(), 0);
    ASSERT_EQ(SentEvents::Named("random_reward_open").size(), 1u);
    EXPECT_EQ(SentEvents::Named("random_reward_open")[0]["reward_offer"], RandomRewardTypeName(kind));
    // The popup's enter animation has ended.
    Play([] { return false; }, FramesPerSecond);
    ASSERT_TRUE(GiftOpen());

    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("VELMORA_KEEP_FRAME"))
        std::filesystem::copy_file(folder.Path() / "frame.png", keep,
                                   std::filesystem::copy_options::overwrite_existing);
    const Engine::Canvas* canvas = Gift().GetComponentInParent<Engine::Canvas>()->RootCanvas();
    const Engine::Camera* camera =
        canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (RandomRewardType type :
         {RandomRewardType::SoftCurrency, RandomRewardType::HardCurrency, RandomRewardType::Energy}) {
        Engine::Image* image = Gift().ImageOf(type);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetGameObject()->ActiveInHierarchy(), type == kind) << RandomRewardTypeName(type);
    }
    const ElementPixels icon =
        PixelsOf(shot, *Gift().ImageOf(kind), *camera, kind == RandomRewardType::HardCurrency);
    ASSERT_GT(icon.area, 0) << "the icon is off the screen";
    EXPECT_GT(icon.hued * 10, icon.area) << "the icon of " << RandomRewardTypeName(kind) << " shows";
    ASSERT_NE(Gift().Amount(), nullptr);
    EXPECT_EQ(Gift().Amount()->GetText(), std::to_string(gift.CurrentRewardAmount()));
    const ElementPixels amount = PixelsOf(shot, *Gift().Amount(), *camera, false);
    ASSERT_GT(amount.area, 0) << "the amount is off the screen";
    EXPECT_GT(amount.dark, 0) << "the amount is drawn";

    Gift().CancelButton()->Press();
    ASSERT_TRUE(Play([] { return !GiftOpen(); }, FramesPerSecond * 2)) << "the cancel closed nothing";
    EXPECT_EQ(counters.RandomReward->Cooldown, 3);
    const auto closed = SentEvents::Named("random_reward_close");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["reward_offer"], RandomRewardTypeName(kind));
    EXPECT_TRUE(SentEvents::Named("random_reward").empty());
}

}  // namespace
