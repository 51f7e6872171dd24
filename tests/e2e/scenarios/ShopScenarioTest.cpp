// The shop as the player meets it on the saga map: once the shop is unlocked its button shows on the
// bottom bar; a tap opens the screen with the store's gem packs at the store's prices and the day's
// deals; a tap on a pack buys it through the store, and the gems rise once. A live timed bundle offer
// shows on the map's badge, whose tap opens the shop on the offer's card; buying it there hides the
// card and the badge.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "app/tests/LiveBundleOfferSave.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "engine/camera/Camera.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "monetization/IShopModel.h"
#include "monetization/shop/bundles/BadgeBundleOfferView.h"
#include "monetization/shop/bundles/BundleOfferView.h"
#include "monetization/shop/bundles/IBundleModel.h"
#include "monetization/shop/bundles/ShopBundleOfferView.h"
#include "monetization/shop/deals/IDailyDealsModel.h"
#include "monetization/shop/deals/ShopDailyDealsView.h"
#include "monetization/shop/gems/IShopHardCurrencyCategoryModel.h"
#include "monetization/shop/gems/ShopBaseCurrencyController.h"
#include "monetization/shop/gems/ShopHardCurrencyView.h"
#include "monetization/shop/kit/ShopItemView.h"
#include "monetization/shop/screen/ShopBottomBarView.h"
#include "monetization/shop/screen/ShopController.h"
#include "monetization/shop/screen/ShopView.h"
#include "monetization/store/products/BaseCurrencyIAPModel.h"
#include "monetization/store/purchases/IAPManager.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "tests/e2e/scenarios/TutorialSteps.h"
#include "tests/e2e/scenarios/WaitingPrompt.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseableUIManager.h"
#include "world/saga_map/ISagaMapUIView.h"
#include "world/saga_map/SagaMapUIController.h"

namespace {

/// The colour most of an element's rectangle shows in a rendered frame: the share of its pixels within
/// a small distance of `rgb`.
double ShareOfColour(const Testing::Frame& shot, const Engine::Component& element,
                     const Engine::Camera& camera, std::array<int, 3> rgb) {
    int area = 0, near = 0;
    Testing::OnScreen(shot, element, camera).ForEachPixel([&](int x, int y) {
        const auto at = shot.At(x, y);
        ++area;
        near += std::abs(at[0] - rgb[0]) + std::abs(at[1] - rgb[1]) + std::abs(at[2] - rgb[2]) < 30;
    });
    return area == 0 ? 0.0 : static_cast<double>(near) / area;
}

class ShopScenarioTest : public ScenarioTest {
protected:
    static ISagaMapUIView& SagaUI() { return *GameSession::Current()->SagaManager()->UIView(); }
    static ShopView& Screen() { return *SagaUI().ShopScreen(); }
    static IShopModel& Shop() { return *GameSession::Current()->ShopModel(); }
    static const Engine::Camera& ScreenCamera() {
        const Engine::Canvas* canvas = Screen().GetComponentInParent<Engine::Canvas>()->RootCanvas();
        return canvas->WorldCamera() != nullptr ? *canvas->WorldCamera() : *Engine::Camera::main();
    }
    /// A rendered frame of this moment; kept as the file VELMORA_KEEP_FRAME names, when set.
    Testing::Frame Capture() const {
        Testing::Frame shot = Testing::CaptureFrame(folder.Path());
        if (const char* keep = std::getenv("VELMORA_KEEP_FRAME"))
            std::filesystem::copy_file(folder.Path() / "frame.png", keep,
                                       std::filesystem::copy_options::overwrite_existing);
        return shot;
    }
    static ShopBaseCurrencyController& GemSection() {
        auto* ui = dynamic_cast<SagaMapUIController*>(GameSession::Current()->SagaManager()->UIController());
        return ui->Shop()->HardCurrency();
    }
};

TEST_F(ShopScenarioTest, TheUnlockedShopOpensFromTheBottomBarAndAPackBoughtByATapRaisesTheGemsOnce) {
    StartGame();
    StageManager().SetNextStageIndex(6);
    ASSERT_EQ(StageManager().HighestStage(), 6);
    // The saga map shows its bottom bar at an opening.
    LeaveTheSagaMap();
    GameSession::Current()->SagaMapModel()->OpenSagaMap();
    ShopBottomBarView* button = SagaUI().ShopBottomBar();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Play([&] { return button->GetGameObject()->ActiveInHierarchy() && Shop().IsAvailable(); },
                     FramesPerSecond * 10))
        << "the shop's button never showed with the store ready";

    button->Button()->Press();
    ASSERT_TRUE(Play([] { return Screen().IsOpen(); }, FramesPerSecond)) << "the shop never opened";
    Play([] { return false; }, FramesPerSecond / 2);
    const auto& entries = GemSection().HardCurrencyIAPs();
    ASSERT_EQ(entries.size(), 6u);
    const auto& packs = Shop().HardCurrencyCategory().Products();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ShopItemView* entry = entries[i].Get();
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(entry->ItemId(), "com.quorvane.velmora.hardcurrency.pack" + std::to_string(i + 1));
        EXPECT_EQ(entry->PriceText(), packs[i]->PriceText());
        EXPECT_FALSE(entry->PriceText().empty());
    }
    EXPECT_EQ(entries[0].Get()->AmountText(), "80");
    EXPECT_EQ(Shop().DailyDeals().Products().size(), 6u);
    EXPECT_FALSE(Screen().BundleOffers()->GetGameObject()->ActiveSelf()) << "no offer is live";

    // The sections are drawn where their rectangles are.
    const Testing::Frame shot = Capture();
    ASSERT_TRUE(shot);
    const Engine::Camera& camera = ScreenCamera();
    // Each section's own background (#F6DDB4) shows between its entries.
    EXPECT_GT(ShareOfColour(shot, *Screen().HardCurrencyCategory(), camera, {0xF6, 0xDD, 0xB4}), 0.2);
    EXPECT_GT(ShareOfColour(shot, *Screen().DailyDeals(), camera, {0xF6, 0xDD, 0xB4}), 0.2);
    // A gem pack's entry is white around its icon.
    EXPECT_GT(ShareOfColour(shot, *entries[0].Get(), camera, {0xFF, 0xFF, 0xFF}), 0.3);

    IHardCurrencyWalletModel& gems = GameSession::Current()->Player()->WalletsManager().HardCurrencyWallet();
    const int before = gems.Current();
    entries[0].Get()->Button()->Press();
    ASSERT_TRUE(Play([&] { return gems.Current() != before; }, FramesPerSecond * 20)) << "no gems came";
    Play([] { return false; }, FramesPerSecond * 8);
    EXPECT_EQ(gems.Current(), before + 80);
}

// A prompt that asked to open while the shop was open waits for it, and opens as it closes.
TEST_F(ShopScenarioTest, AnOfferWaitingWhileTheShopIsOpenOpensAsItCloses) {
    StartGame();
    // No tutorial leads: the prompts would wait for it.
    ASSERT_TRUE(TutorialSteps::CompleteAll());
    StageManager().SetNextStageIndex(6);
    LeaveTheSagaMap();
    GameSession::Current()->SagaMapModel()->OpenSagaMap();
    ShopBottomBarView* button = SagaUI().ShopBottomBar();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Play([&] { return button->GetGameObject()->ActiveInHierarchy() && Shop().IsAvailable(); },
                     FramesPerSecond * 10));
    button->Button()->Press();
    ASSERT_TRUE(Play([] { return Screen().IsOpen(); }, FramesPerSecond));
    WaitingPrompt offer;
    offer.AskNow();
    EXPECT_EQ(offer.opened, 0) << "the offer opened over the shop";
    GameSession::Current()->UIManager()->CloseableManager()->Close();
    ASSERT_TRUE(Play([] { return !Screen().IsOpen(); }, FramesPerSecond));
    EXPECT_EQ(offer.opened, 1) << "the shop's close is the offer's moment";
    // The store's start-up, begun with the shop's unlocking, ends before the game quits.
    Play([] { return false; }, FramesPerSecond * 8);
}

TEST_F(ShopScenarioTest, ALiveOfferShowsOnTheBadgeWhoseTapOpensItsCardInTheShopWhereBuyingItHidesBoth) {
    Testing::PlantLiveBundleOfferSave(folder.Path());
    StartGame();
    ASSERT_EQ(StageManager().HighestStage(), 6);
    IBundleModel& bundle = GameSession::Current()->SagaMapModel()->Bundle();
    ASSERT_EQ(bundle.State(), BundleState::Enabled) << "the saved timed offer is live again";
    BadgeBundleOfferView* badge = SagaUI().BadgeBundleOffer();
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(
        Play([&] { return badge->GetGameObject()->ActiveInHierarchy() && bundle.Product() != nullptr; },
             FramesPerSecond * 10))
        << "the badge never showed the offer with its product";
    Play([] { return false; }, FramesPerSecond * 3);  // the black fade of the map's opening lifts
    EXPECT_NE(badge->TimeLeft().find("23"), std::string::npos) << "a day to go: " << badge->TimeLeft();
    EXPECT_EQ(badge->TimeLeft().find("TimeSmall"), std::string::npos) << "the badge's time has no icon";

    badge->Button()->Press();
    ASSERT_TRUE(Play([] { return Screen().IsOpen(); }, FramesPerSecond)) << "the badge opened no shop";
    Play([] { return false; }, FramesPerSecond / 2);
    ShopBundleOfferView& section = *Screen().BundleOffers();
    ASSERT_TRUE(section.GetGameObject()->ActiveInHierarchy()) << "the live offer has no section";
    BundleOfferView* card = section.EntriesContainer()->GetComponentInChildren<BundleOfferView>();
    ASSERT_NE(card, nullptr);

    // The section is drawn where its rectangle is: the card's timed (purple) look over the section's
    // background, with its green buy button.
    const Testing::Frame shot = Capture();
    ASSERT_TRUE(shot);
    const Engine::Camera& camera = ScreenCamera();
    EXPECT_GT(ShareOfColour(shot, section, camera, {0xF6, 0xDD, 0xB4}), 0.02) << "the section's background";
    EXPECT_GT(ShareOfColour(shot, *card, camera, {0xBB, 0x6B, 0xD9}) +
                  ShareOfColour(shot, *card, camera, {0xC5, 0x81, 0xDF}),
              0.3)
        << "the timed card's background and pattern";
    EXPECT_GT(ShareOfColour(shot, *card->Button(), camera, {0x27, 0xAE, 0x60}), 0.3) << "the buy button";

    IHardCurrencyWalletModel& gems = GameSession::Current()->Player()->WalletsManager().HardCurrencyWallet();
    const int before = gems.Current();
    card->Button()->Press();
    ASSERT_TRUE(Play([&] { return bundle.State() == BundleState::WaitTrigger; }, FramesPerSecond * 20))
        << "the bought offer stayed live";
    Play([] { return false; }, FramesPerSecond * 8);
    EXPECT_EQ(gems.Current(), before + Testing::StarterOfferGems);
    EXPECT_FALSE(section.GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(badge->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
