// The upgrade menu in the running game, headless, played by scripted taps as the window's mouse plays
// it: restaurant 0's menu opened through its upgrade button's request, the first dish's coin button,
// the purchase popup's button; the wallet, the card and the save follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/startup/ApplicationSession.h"
#include "economy/upgrades/UpgradeButtonUIView.h"
#include "economy/upgrades/UpgradeCategoryUIView.h"
#include "economy/upgrades/UpgradeManagerUIView.h"
#include "economy/upgrades/UpgradePurchaseButton.h"
#include "economy/upgrades/UpgradePurchaseButtonGroup.h"
#include "economy/upgrades/UpgradePurchasePopup.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopup.h"
#include "tests/e2e/bot/ScreenTapper.h"
#include "tests/e2e/bot/StagePlayer.h"
#include "tests/e2e/scenarios/SaveFile.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/ScreenPixels.h"
#include "tests/e2e/scenarios/WaitingPrompt.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/saga_map/ISagaMapUIView.h"

namespace {

class UpgradeMenuScenarioTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // The player closes the pre-stage popup the map's opening brought up, and stays on the map.
        StagePlayer::SetHoldAtPopup(true);
    }
    void TearDown() override {
        input.reset();
        ScenarioTest::TearDown();
        StagePlayer::SetHoldAtPopup(false);
    }
    void Tap(const std::string& target) { TapNamed(target); }
    static UpgradeManagerUIView* Menu() {
        Engine::GameObject* screen = Engine::GameObject::Find("UpgradeManagerUIView");
        return screen != nullptr ? screen->GetComponent<UpgradeManagerUIView>() : nullptr;
    }
    /// On the saga map of a fresh save, whose model has handed the restaurants to the upgradables.
    void OpenRestaurantZerosMenu() {
        ASSERT_TRUE(Play([] { return GameSession::Current()->SagaManager()->IsOpen(); }, FramesPerSecond));
        model->UpgradeManager().RequestRestaurantOpen(0, BottomBarRequestSource::SagaMapRestaurant);
        Play([] { return false; }, FramesPerSecond);
        ASSERT_NE(Menu(), nullptr);
        ASSERT_TRUE(Menu()->IsOpen());
    }
    IUpgradableEntityInfo& FirstDish() const { return *model->UpgradeManager().OrderProducts().front(); }

    /// Drags the finger over the screen from one point to another in half a second, then steps a second.
    void Drag(float x, float fromY, float toY) {
        const int frame = Engine::Time::frameCount() + 1;
        input = Engine::ScriptedInput::Parse(
            R"([{"type":"drag","frame":)" + std::to_string(frame) + R"(,"from":{"x":)" + std::to_string(x) +
                R"(,"y":)" + std::to_string(fromY) + R"(},"to":{"x":)" + std::to_string(x) + R"(,"y":)" +
                std::to_string(toY) + R"(},"frames":30}])",
            "drag.json");
        input->Attach();
        Play([] { return false; }, FramesPerSecond);
    }

    std::unique_ptr<Engine::ScriptedInput> input;
};

TEST_F(UpgradeMenuScenarioTest, TappingTheFirstDishsCoinButtonAndThePurchaseBuysLevelTwoAndSavesIt) {
    StartGame();
    ISoftCurrencyWalletModel& wallet = CoinWallet();
    wallet.Earn(50 - wallet.Current(), CurrencyEarnSource::Table);
    OpenRestaurantZerosMenu();
    ASSERT_EQ(FirstDish().Level(), 1);

    Tap("UpgradeCard");
    Tap("SoftCurrencyButton");
    UpgradePurchasePopup& popup = Menu()->PurchasePopup();
    ASSERT_TRUE(popup.IsOpen()) << "the coin button opens the purchase popup";
    Tap("PurchaseButton");
    EXPECT_EQ(wallet.Current(), 50 - 35) << "the price of dish 0's level 2";
    EXPECT_EQ(FirstDish().Level(), 2);
    EXPECT_FALSE(popup.IsOpen());

    bool flushed = false;
    ApplicationSession::Persistence()->OnFlush().Add([&](bool) { flushed = true; });
    ApplicationSession::Persistence()->Flush(false);
    ASSERT_TRUE(Play([&] { return flushed; }, FramesPerSecond * 5));
    const nlohmann::json save = SaveFile::Read(dataDir);
    const auto& model = save.at("model");
    const auto& contexts = model.at("gameContextsData");
    ASSERT_FALSE(contexts.empty());
    EXPECT_EQ(contexts[0].at("key"), 0);
    EXPECT_EQ(
        contexts[0].at("value").at("mapData").at("orderProductManager").at("products").at(0).at("level"), 2)
        << contexts.dump();
    EXPECT_EQ(model.at("playerModel").at("softCurrencyWallets").at(0).at("value").at("current"), 15)
        << model.at("playerModel").dump();
}

TEST_F(UpgradeMenuScenarioTest, OnTheSagaMapTheBottomBarsButtonOpensTheMenuWithItsDishes) {
    StartGame();
    ASSERT_TRUE(Play([] { return GameSession::Current()->SagaManager()->IsOpen(); }, FramesPerSecond));
    // Taps reach the map once the loading screen's black fade has lifted.
    Play([] { return false; }, FramesPerSecond * 2);
    // The bar's first button is the menu's.
    Tap("BottomBarElementUIView");
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(Menu()->IsOpen());
    ASSERT_FALSE(model->UpgradeManager().OrderProducts().empty()) << "a fresh save shows its dishes";
    EXPECT_NE(Engine::GameObject::Find("UpgradeCard"), nullptr);
    model->UpgradeManager().Close();
    Play([] { return false; }, FramesPerSecond);
    EXPECT_FALSE(Menu() != nullptr && Menu()->IsOpen());
}

TEST_F(UpgradeMenuScenarioTest, TheOpenMenuCoversTheSagaMapsBottomBarOnScreenAndForTaps) {
    StartGame();
    ASSERT_TRUE(Play([] { return GameSession::Current()->SagaManager()->IsOpen(); }, FramesPerSecond));
    Play([] { return false; }, FramesPerSecond * 2);
    Engine::GameObject* button = Engine::GameObject::Find("BottomBarElementUIView");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(ScreenTapper::FrontPointOf(*button)) << "the bar's button takes taps on the map";
    OpenRestaurantZerosMenu();
    std::string error;
    const auto point = Engine::ScriptedInput::ScreenPointOf(*button, error);
    ASSERT_TRUE(point) << error;
    EXPECT_FALSE(ScreenTapper::FrontPointOf(*button)) << "the bar's button takes taps over the menu";

    // The menu's background lets the map show faintly: over the bar's button, the pixel is the bar's own
    // only when the bar draws over the menu. Both frames show the same moment.
    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(shot);
    Menu()->GetGameObject()->SetActive(false);
    const Testing::Frame barAlone = Testing::CaptureFrame(folder.Path());
    ASSERT_TRUE(barAlone);
    const int x = static_cast<int>(point->x), y = shot.height - 1 - static_cast<int>(point->y);
    EXPECT_NE(shot.At(x, y), barAlone.At(x, y)) << "the bar shows over the menu at " << x << ", " << y;
}

TEST_F(UpgradeMenuScenarioTest, TheMenusCloseButtonShowsOverTheTopBarAndTheGemsPopupOpensOverTheMenu) {
    StartGame();
    OpenRestaurantZerosMenu();
    // The close button sits in the screen's top corner, where the HUD's top bar and its settings button
    // lie: the menu covers them, on screen and for taps.
    Engine::GameObject& close = *Menu()->GetCloseButton()->GetGameObject();
    const auto point = ScreenTapper::FrontPointOf(close);
    ASSERT_TRUE(point) << "the menu's close button takes no tap";
    Engine::GameObject* settings = Engine::GameObject::Find("SettingsButton");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(ScreenTapper::FrontPointOf(*settings)) << "the settings button shows over the menu";
    const Testing::Frame shot = Testing::CaptureFrame(folder.Path());
    close.SetActive(false);
    const Testing::Frame without = Testing::CaptureFrame(folder.Path());
    close.SetActive(true);
    ASSERT_TRUE(shot && without);
    const int x = static_cast<int>(point->x), y = shot.height - 1 - static_cast<int>(point->y);
    EXPECT_NE(shot.At(x, y), without.At(x, y)) << "the close button is not drawn at " << x << ", " << y;

    // A gem payment that falls short opens the not-enough-gems popup over the open menu.
    InsufficientHardCurencyPopup* popup =
        GameSession::Current()->SagaManager()->UIView()->InsufficientHCPopup();
    ASSERT_NE(popup, nullptr);
    popup->Open(5);
    Play([] { return false; }, FramesPerSecond);
    Engine::Transform* confirm = popup->GetTransform()->Find("Panel")->Find("ConfirmButton");
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(ScreenTapper::FrontPointOf(*confirm->GetGameObject()))
        << "the popup's button is covered by the menu";
    EXPECT_FALSE(ScreenTapper::FrontPointOf(close)) << "the popup does not cover the menu";

    Tap("CancelButton");
    ASSERT_FALSE(popup->IsOpen());
    Tap("CloseButton");
    EXPECT_FALSE(Menu() != nullptr && Menu()->IsOpen())
        << "the tap on the close button did not close the menu";
}

TEST_F(UpgradeMenuScenarioTest, WithTenCoinsTheFirstDishsCoinButtonIsGreyed) {
    StartGame();
    ISoftCurrencyWalletModel& wallet = CoinWallet();
    wallet.Earn(10 - wallet.Current(), CurrencyEarnSource::Table);
    OpenRestaurantZerosMenu();
    auto* button = Engine::GameObject::Find("SoftCurrencyButton")->GetComponent<UpgradePurchaseButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Interactable());
    Tap("SoftCurrencyButton");
    EXPECT_FALSE(Menu()->PurchasePopup().IsOpen()) << "a greyed button takes no tap";

    // Greyed on screen too: the same moment drawn with the button made payable looks different where the
    // price is shown.
    const auto point = ScreenTapper::FrontPointOf(*button->GetGameObject());
    ASSERT_TRUE(point);
    EXPECT_TRUE(Testing::LooksGreyed(*button, *point, 40, folder.Path())) << "an unaffordable price";
}

// The purchase popup names what a purchase will give, before it is made, on the button colour of the
// currency it asks for.
TEST_F(UpgradeMenuScenarioTest, ThePurchasePopupAsksBeforeItBuysOnTheFaceOfItsCurrency) {
    StartGame();
    OpenRestaurantZerosMenu();
    UpgradePurchasePopup& popup = Menu()->PurchasePopup();
    struct Case {
        int category;
        const char* payment;
        const char* face;
    };
    for (const Case& c : {Case{0, "HardCurrencyButton", "UpgradeGemButton"},
                          Case{0, "SoftCurrencyButton", "UpgradeCoinButton"},
                          Case{1, "SoftCurrencyButton", "UpgradeCoinButton"}}) {
        SCOPED_TRACE(std::to_string(c.category) + " " + c.payment);
        UpgradeButtonUIView& card = *Menu()->GetCategory(c.category).UpgradeButtons().front();
        card.Button()->Press();
        Play([] { return false; }, FramesPerSecond);
        UpgradePurchaseButtonGroup& pay = *card.PurchaseButtons();
        UpgradePurchaseButton* button = std::string(c.payment) == "HardCurrencyButton"
                                            ? pay.HardCurrencyButton()
                                            : pay.SoftCurrencyButton();
        ASSERT_NE(button, nullptr);
        button->Button()->SetInteractable(true);
        button->Button()->Press();
        ASSERT_TRUE(Play([&] { return popup.IsOpen(); }, FramesPerSecond * 2));
        EXPECT_EQ(popup.PurchaseButton()->Face(), c.face);
        const std::string title = popup.GetParts().title->GetText();
        EXPECT_EQ(title.find("upgraded"), std::string::npos) << "before the purchase: " << title;
        if (c.category == 1) {
            const IUpgradableEntityInfo& cook = *model->UpgradeManager().Workers().front();
            EXPECT_EQ(title, "Stove level " + std::to_string(cook.Level() + 1));
        }
        popup.GetCloseButton()->Button()->Press();
        ASSERT_TRUE(Play([&] { return !popup.IsOpen(); }, FramesPerSecond * 2));
    }
}

// The list scrolls within its content however far the finger goes, a drag between the cards scrolls it
// too, and every opening shows it from its top, where the first dish is.
TEST_F(UpgradeMenuScenarioTest, TheListScrollsWithinItsCardsAndEveryOpeningShowsItsTop) {
    StartGame();
    OpenRestaurantZerosMenu();
    auto* menu = dynamic_cast<UpgradeManagerUIView*>(Menu());
    ASSERT_NE(menu, nullptr);
    Engine::RectTransform& content = *menu->ScrollRect()->Content();
    const auto& view = static_cast<const Engine::RectTransform&>(*menu->ScrollRect()->GetTransform());
    const float home = content.AnchoredPosition().y;
    // The content's edges in the view's own units.
    const auto edges = [&] {
        float top = -1e9f, bottom = 1e9f;
        for (const Engine::Vector3& corner : content.GetWorldCorners()) {
            const float y = view.InverseTransformPoint(corner).y;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
        return std::pair{top, bottom};
    };
    for (int i = 0; i < 4; ++i)
        Drag(100, 300, 800);
    const float far = content.AnchoredPosition().y;
    EXPECT_GT(far, home) << "the list did not scroll";
    EXPECT_GE(edges().second, view.Rect().YMin() - 0.5f) << "the list's end went above the view's bottom";
    EXPECT_LE(edges().second, view.Rect().YMin() + 0.5f) << "the list's end stopped short of the bottom";
    // Over the gap left of the cards: only the list's own face lies under the finger.
    Drag(25, 700, 400);
    EXPECT_LT(content.AnchoredPosition().y, far) << "a drag beside the cards did not scroll the list back";
    // Back down, from inside the view: a drag that starts over the counters above it is not the list's.
    for (int i = 0; i < 4; ++i)
        Drag(100, 750, 250);
    EXPECT_NEAR(content.AnchoredPosition().y, home, 0.5f) << "the list went below its top";

    Drag(100, 300, 800);
    ASSERT_GT(content.AnchoredPosition().y, home);
    model->UpgradeManager().Close();
    Play([] { return false; }, FramesPerSecond);
    model->UpgradeManager().RequestRestaurantOpen(0, BottomBarRequestSource::SagaMapRestaurant);
    Play([] { return false; }, FramesPerSecond);
    ASSERT_TRUE(Menu()->IsOpen());
    EXPECT_NEAR(content.AnchoredPosition().y, home, 0.5f) << "the menu opened where it was scrolled to";
}

// A prompt that asked to open while the menu was open waits for it, and opens as it closes.
TEST_F(UpgradeMenuScenarioTest, AnOfferWaitingWhileTheMenuIsOpenOpensAsItCloses) {
    StartGame();
    OpenRestaurantZerosMenu();
    WaitingPrompt offer;
    offer.AskNow();
    EXPECT_EQ(offer.opened, 0) << "the offer opened over the menu";
    Tap("CloseButton");
    EXPECT_FALSE(Menu() != nullptr && Menu()->IsOpen());
    EXPECT_EQ(offer.opened, 1) << "the menu's close is the offer's moment";
}

}  // namespace
