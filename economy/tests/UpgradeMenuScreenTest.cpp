/*
 * Drives the whole upgrade screen, from taps on cards and popups through the controller to the
 * model and back to what the cards show. The fixture prepares the session services, a canvas, the
 * menu model and a controller holding a lazily built screen, so nothing is drawn until a test
 * opens the menu. Taps and openings are followed by a runtime step, after which the tests read the
 * views. Prices, wallets and restaurants come from the shared fixture, and a hand-operated ad
 * stands in for the rewarded one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/tests/UpgradeMenuTestSupport.h"
#include "economy/upgrades/UpgradeManagerUIController.h"
#include "economy/upgrades/UpgradeManagerUIView.h"
#include "economy/upgrades/UpgradeManagerUIViewFactory.h"
#include "economy/upgrades/UpgradeMenuTemplates.h"
#include "engine/core/Time.h"
#include "engine/testing/TestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "monetization/tests/AdModelDoubles.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/ShellTemplates.h"
#include "ui/tests/SessionFakes.h"

namespace {

using namespace UpgradeMenuTesting;
using Type = UpgradableEntityRewardType;

/// The free-upgrade ad: a watched ad pays out when the test says so.
class TestUpgradeAd final : public Testing::AdModelDouble<IUpgradeRewardAdModel> {
public:
    using AdModelDouble::Reset;
    // The ad counts as visible from the moment the controller side hands over an entity to
    // upgrade.
    bool IsVisible() const override { return handler != nullptr; }
    Engine::Event<>& OnRewardGranted() override { return granted; }
    void Reset(IEntityUpgradeHandler& value) override { handler = &value; }
    // Showing only counts; the reward waits for PayOut(), so a test can look at the state in
    // between.
    void ShowAd() override { ++shown; }
    // Needs an earlier Reset(handler), since the handler is used unchecked. The level rises before
    // the event fires, so listeners already see the new level.
    void PayOut() {
        handler->UpgradeLevel();
        granted.Invoke();
    }
    // Not owned: it belongs to the entity last passed to Reset().
    IEntityUpgradeHandler* handler = nullptr;
    int shown = 0;

private:
    Engine::Event<> granted;
};

/// Restaurant 1's menu on a screen of its own, with the session's screen stack.
class UpgradeMenuScreenTest : public UpgradeMenuTest {
protected:
    void SetUp() override {
        UpgradeMenuTest::SetUp();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        // Templates are registered before anything is instantiated by path, such as the screen
        // stack below.
        ShellTemplates::Register();
        UpgradeMenuTemplates::Register();
        session = Engine::GameObject::CreateWith<Engine::RectTransform>("Session");
        services.root = session->GetTransform();
        services.sound = &clicks;
        // The services become current before their stack exists. Only the pointer is installed, so
        // the stack assigned next is visible through it.
        UISessionServices::SetCurrent(&services);
        services.stack = Engine::Resources::Instantiate("UI/CloseableUIManager", session->GetTransform())
                             ->GetComponent<CloseableUIManager>();
        auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        // Creates just the lazy holder; the screen itself is built on the first opening.
        lazy = UpgradeManagerUIViewFactory::CreateLazy(canvasObject->GetTransform());
        // The model is given its restaurant before the controller is attached to it.
        menu->Initialize(MapId::Restaurant2);
        controller = UpgradeManagerUIControllerFactory::Create(*menu, lazy, ad);
    }
    void TearDown() override {
        // The controller goes first, while the menu, the ad and the views it works with still
        // exist.
        controller->Dispose();
        controller.reset();
        // The services are a member of this fixture, so the global pointer must be cleared before
        // they are destroyed.
        UISessionServices::SetCurrent(nullptr);
        Engine::Resources::ClearPrefabs();
        UpgradeMenuTest::TearDown();
    }
    UpgradeManagerUIController& Controller() const {
        return static_cast<UpgradeManagerUIController&>(*controller);
    }
    // Asking the lazy for its value is what creates the screen, so a test about laziness must
    // check IsValueCreated() before calling this.
    UpgradeManagerUIView& Screen() const { return static_cast<UpgradeManagerUIView&>(lazy->Value()); }
    // Category 0 holds the dishes and category 1 the cooks, each in the model's list order.
    // Category 1 does not exist for a restaurant without cooks. Fetch the card again after a
    // rebuild, as the old one is replaced.
    UpgradeButtonUIController& Card(int category, int index) const {
        return *Controller()
                    .Categories()[static_cast<std::size_t>(category)]
                    ->Buttons()[static_cast<std::size_t>(index)];
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::Runtime::Step();
    }
    /// A tap on the button, its click feedback played.
    static void Tap(ButtonBehaviourUI* button) {
        // The click is delayed, so a frame has to pass before its effect can be checked.
        button->DelayedClick();
        Frames(1);
    }
    static void Tap(UpgradePurchaseButton* button) { Tap(button->Button()); }
    void Open() {
        menu->RequestOpen(BottomBarRequestSource::BottomBar);
        Frames(1);
    }
    // The `true` includes inactive objects, so hidden cards, such as that of a locked dish, are
    // counted too.
    std::size_t CardCount() const {
        return Screen().GetGameObject()->GetComponentsInChildren<UpgradeButtonUIView>(true).size();
    }

    Engine::GameObject* session = nullptr;
    UIKitTesting::CountingClickSound clicks;
    UIKitTesting::FakeSessionServices services;
    std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> lazy;
    TestUpgradeAd ad;
    // Declared last, so it would be destroyed before the ad and the lazy screen it was given.
    std::unique_ptr<IUpgradeManagerUIController> controller;
};

// The six cards are two dishes and four cooks, hidden ones included. Comparing the section's
// address and the card count across two openings shows that the second reuses what the first
// built.
TEST_F(UpgradeMenuScreenTest, TheFirstOpeningBuildsEverythingBeforeShowingAndLaterOnesNothing) {
    EXPECT_FALSE(lazy->IsValueCreated());
    Open();
    ASSERT_TRUE(lazy->IsValueCreated());
    EXPECT_TRUE(Screen().IsOpen());
    ASSERT_EQ(Screen().Categories().size(), 2u);
    EXPECT_EQ(Controller().Categories()[0]->Buttons().size(), 2u);
    EXPECT_EQ(Controller().Categories()[1]->Buttons().size(), 4u);
    EXPECT_EQ(CardCount(), 6u);
    UpgradeCategoryUIView* dishes = &Screen().GetCategory(0);
    Screen().Close();
    EXPECT_FALSE(menu->IsOpen()) << "closing the screen closes the panel";
    Open();
    EXPECT_EQ(&Screen().GetCategory(0), dishes);
    EXPECT_EQ(CardCount(), 6u) << "nothing new";
    // Sections are numbered 0 and 1, so 2 is the first invalid index.
    EXPECT_THROW(Screen().GetCategory(2), Quorvane::ArgumentOutOfRangeException);
}

// One selection is shared by both sections: tapping a cook clears the selected dish. It does not
// survive closing and reopening either.
TEST_F(UpgradeMenuScreenTest, OpeningShowsNoSelectionAndTappingACookDeselectsEveryOtherCard) {
    Open();
    Tap(Card(0, 0).View()->Button());
    EXPECT_TRUE(Card(0, 0).Selected());
    Tap(Card(1, 1).View()->Button());
    EXPECT_FALSE(Card(0, 0).Selected());
    EXPECT_TRUE(Card(1, 1).Selected());
    Screen().Close();
    Open();
    for (int category = 0; category < 2; ++category) {
        for (const auto& card : Controller().Categories()[static_cast<std::size_t>(category)]->Buttons())
            EXPECT_FALSE(card->Selected());
    }
}

TEST_F(UpgradeMenuScreenTest, CardsShowTheirLookPricesAndFooterHeights) {
    // Cook 0 is hired and cook 1 is next in line, which gives card (1, 1) its empty look.
    SaveCooks(MapId::Restaurant2, {1, 0, 0, 0});
    coins.Earn(20, CurrencyEarnSource::Table);
    Open();
    const auto& dish = Card(0, 0).View()->GetParts();
    EXPECT_TRUE(dish.upgradable->ActiveSelf());
    EXPECT_FALSE(dish.max->ActiveSelf());
    EXPECT_EQ(dish.purchaseButtonGroup->SoftCurrencyButton()->Text(), "<sprite name=Soft0>  35");
    EXPECT_FALSE(dish.purchaseButtonGroup->SoftCurrencyButton()->Interactable()) << "20 coins are too few";
    EXPECT_FALSE(dish.purchaseButtonGroup->RewardedAdButton()->IsActive());
    // The footer is 90 units plus 100 for each price button shown: 90 + 2 * 100 = 290.
    EXPECT_FLOAT_EQ(Card(0, 0).GetViewFooterSize(), 290) << "coin and gem buttons";
    // Level 1 of 3 fills a third of the bar.
    EXPECT_FLOAT_EQ(dish.fillground->CurrentProgress(), 1.0f / 3);
    EXPECT_FALSE(Card(0, 1).View()->GetGameObject()->ActiveSelf()) << "a locked dish is hidden";
    const auto& hire = Card(1, 1).View()->GetParts();
    EXPECT_TRUE(hire.empty->ActiveSelf()) << "a cook to hire";

    // A level with only a gem price shows no coin button: 90 + 100; with coins, gems and the ad 390.
    Card(0, 0).UpgradeInfo().Entity().Handler().UpgradeLevel();
    EXPECT_FLOAT_EQ(Card(0, 0).GetViewFooterSize(), 190);
    EXPECT_FALSE(dish.purchaseButtonGroup->SoftCurrencyButton()->IsActive());
    // This rebuilds the cards while the screen is closed to further use of `dish`, whose parts
    // belong to a replaced card; the cook is therefore fetched anew.
    menu->UpdateSagaMapDisplayedRestaurant(MapId::Restaurant4);
    EXPECT_FLOAT_EQ(Card(1, 0).GetViewFooterSize(), 390);
    Card(1, 0).UpgradeInfo().Entity().Handler().UpgradeLevel();
    EXPECT_TRUE(Card(1, 0).View()->GetParts().max->ActiveSelf()) << "the maximum look";
    EXPECT_FALSE(Card(1, 0).View()->GetParts().infoButton->GetGameObject()->ActiveSelf());
}

TEST_F(UpgradeMenuScreenTest, TheCardsBadgesSayNewAndMaxInThePlayersLanguage) {
    // The lookup answers LANG alone, so the machine's own environment cannot change the language.
    // It is installed before Open(), so the cards are built with German in place.
    Platform::LocalizationPackage::Install(
        std::make_unique<Platform::Localization>([](const std::string& name) -> std::optional<std::string> {
            return name == "LANG" ? std::optional<std::string>("de_DE.UTF-8") : std::nullopt;
        }));
    SaveCooks(MapId::Restaurant2, {1, 0, 0, 0});
    Open();
    // A badge without a label yields an empty string, which shows up as a failed comparison.
    const auto word = [](Engine::GameObject* badge, const char* name) {
        Engine::Transform* label = badge->GetTransform()->Find(name)->Find("Label");
        return label != nullptr ? label->GetGameObject()->GetComponent<Engine::Text>()->GetText()
                                : std::string();
    };
    EXPECT_EQ(word(Card(1, 1).View()->GetParts().empty, "New"), "NEU") << "a cook to hire";
    // This dish is below its maximum, so the word is read from a badge that is currently hidden.
    EXPECT_EQ(word(Card(0, 0).View()->GetParts().max, "MaxBadge"), "MAX");
    // The installed localization is global and would otherwise carry over to later tests.
    Platform::LocalizationPackage::Install(nullptr);
}

TEST_F(UpgradeMenuScreenTest, TheArrowBouncesTenUnitsEveryHalfSecondOfUnscaledTimeAlsoPaused) {
    coins.Earn(100, CurrencyEarnSource::Table);
    Open();
    UpgradeButtonUIView& card = *Card(0, 0).View();
    Engine::GameObject* arrow = card.GetParts().notificationArrow;
    ASSERT_TRUE(arrow->ActiveSelf()) << "an affordable upgrade";
    EXPECT_FALSE(card.GetParts().plusOverlay->ActiveSelf());
    // With scaled time stopped, any movement of the arrow must come from unscaled time.
    Engine::Time::SetTimeScale(0);
    const float origin = card.ArrowOrigin().y;
    std::vector<int> tops;
    float lowest = origin + 100;
    // Tops are expected 30 frames apart, so 75 frames span two and a half bounces and catch at
    // least two tops wherever the first one falls.
    for (int frame = 0; frame < 75; ++frame) {
        Frames(1);
        const float y = arrow->GetTransform()->LocalPosition().y - origin;
        EXPECT_LE(y, UpgradeButtonUIView::ARROW_BOUNCE + 0.001f);
        lowest = std::min(lowest, y);
        // The tight tolerance records just the frames at the very top. Two neighbouring hits would
        // make the distance below 1 instead of 30.
        if (y > UpgradeButtonUIView::ARROW_BOUNCE - 0.001f)
            tops.push_back(frame);
    }
    ASSERT_GE(tops.size(), 2u) << "the arrow reaches 10 units up";
    EXPECT_NEAR(tops[1] - tops[0], 30, 1) << "once every half second of unscaled time, paused as it is";
    EXPECT_NEAR(lowest, 0.0f, 0.001f) << "and comes back";
    // The time scale is global, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

// If each opening subscribed to the buttons again, a single tap after 21 openings would open the
// popup many times. The counter is attached only after the last opening, so it sees that tap
// alone.
TEST_F(UpgradeMenuScreenTest, AfterManyOpeningsOneTapOpensThePurchasePopupOnce) {
    coins.Earn(100, CurrencyEarnSource::Table);
    for (int i = 0; i < 20; ++i) {
        Open();
        Screen().Close();
        Frames(1);
    }
    Open();
    int opened = 0;
    Screen().PurchasePopup().OnOpen().Add([&] { ++opened; });
    Tap(Card(0, 0).View()->PurchaseButtons()->SoftCurrencyButton());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Controller().PurchasePopup()->RewardType(), Type::SoftCurrency);
}

// A tap on a card's price only opens the popup; the coins leave the wallet when the popup's own
// button is tapped. The price of 35 out of 50 leaves 15.
TEST_F(UpgradeMenuScreenTest, APurchaseThroughThePopupPaysRedrawsTheCardAndClosesThePopup) {
    coins.Earn(50, CurrencyEarnSource::Table);
    Open();
    Tap(Card(0, 0).View()->Button());
    Tap(Card(0, 0).View()->PurchaseButtons()->SoftCurrencyButton());
    UpgradePurchasePopup& popup = Screen().PurchasePopup();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.PurchaseButton()->Text(), "<sprite name=Soft0>  35");
    EXPECT_TRUE(popup.PurchaseButton()->Interactable());
    Tap(popup.PurchaseButton());
    EXPECT_EQ(coinData.Current, 15);
    EXPECT_EQ(Card(0, 0).UpgradeInfo().Level(), 2);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(sounds.calls, std::vector<std::string>{"PlayUpgradeBought"});
    EXPECT_TRUE(Screen().IsOpen());
}

TEST_F(UpgradeMenuScreenTest, APurchaseTakesTheTappableLookOffEveryOtherCoinPriceTheRestNoLongerPays) {
    coins.Earn(50, CurrencyEarnSource::Table);
    Open();
    // Visits the cards other than the one being bought, skipping hidden cards and those whose coin
    // button is off, since neither shows a coin price.
    const auto each = [this](const auto& visit) {
        for (const auto& category : Controller().Categories()) {
            for (const auto& card : category->Buttons()) {
                UpgradePurchaseButton* price = card->View()->PurchaseButtons()->SoftCurrencyButton();
                if (card.get() != &Card(0, 0) && card->View()->GetGameObject()->ActiveSelf() &&
                    price->IsActive())
                    visit(*card, *price);
            }
        }
    };
    int affordableOnlyBefore = 0;
    each([&](UpgradeButtonUIController& card, UpgradePurchaseButton& price) {
        const int cost = card.UpgradeInfo().UpgradeSCCost();
        EXPECT_EQ(price.Interactable(), cost <= 50) << cost;
        // Counts prices from 16 to 50, the ones whose look has to change when the balance falls
        // from 50 to 15. Without such a price the second pass would prove nothing.
        affordableOnlyBefore += cost <= 50 && cost > 15 ? 1 : 0;
    });
    ASSERT_GT(affordableOnlyBefore, 0) << "some other price is affordable only before the purchase";

    Tap(Card(0, 0).View()->PurchaseButtons()->SoftCurrencyButton());
    Tap(Screen().PurchasePopup().PurchaseButton());
    ASSERT_EQ(coinData.Current, 15);
    // The screen was not reopened, so these buttons must have been refreshed by the purchase
    // itself.
    each([&](UpgradeButtonUIController& card, UpgradePurchaseButton& price) {
        const int cost = card.UpgradeInfo().UpgradeSCCost();
        EXPECT_EQ(price.Interactable(), cost <= 15) << cost;
    });
}

TEST_F(UpgradeMenuScreenTest, TheInfoPopupBuysWithTheCurrencyItShowsAndAFailedPurchaseKeepsItOpen) {
    coins.Earn(30, CurrencyEarnSource::Table);
    Open();
    Tap(Card(0, 0).View()->Button());
    // The info button names no currency, so the popup picks one itself: coins, because this level
    // has a coin price.
    Tap(Card(0, 0).View()->GetParts().infoButton);
    UpgradePurchasePopup& popup = Screen().PurchasePopup();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(Controller().PurchasePopup()->PurchaseType(), Type::SoftCurrency);
    EXPECT_FALSE(popup.PurchaseButton()->Interactable())
        << "30 coins of 35, and the shop's allowance is for gems";
    coins.Earn(10, CurrencyEarnSource::Table);
    // Sets the popup up again as an info popup, and its button is then judged against 40 coins
    // instead of 30.
    Controller().PurchasePopup()->Setup(Card(0, 0).UpgradeInfo(), Type::None);
    EXPECT_TRUE(popup.PurchaseButton()->Interactable());
    Tap(popup.PurchaseButton());
    EXPECT_EQ(Card(0, 0).UpgradeInfo().Level(), 2) << "bought with coins";
    // 30 + 10 - 35 = 5.
    EXPECT_EQ(coinData.Current, 5);
    EXPECT_FALSE(popup.IsOpen());

    // Level 3 has only a gem price: the info popup offers gems, and without gems or an open shop it
    // cannot buy.
    Tap(Card(0, 0).View()->GetParts().infoButton);
    // The same card now leads to the other currency, because the choice follows the prices of the
    // next level and not the previous purchase.
    EXPECT_EQ(Controller().PurchasePopup()->PurchaseType(), Type::HardCurrency);
    EXPECT_EQ(popup.PurchaseButton()->Text(), "<sprite name=Hard>  3");
    EXPECT_FALSE(popup.PurchaseButton()->Interactable());
}

TEST_F(UpgradeMenuScreenTest, TheRewardedAdGrantsTheLevelThroughTheModelAndClosesThePopup) {
    // This restaurant's first cook can be upgraded with coins, gems or the ad, so its card shows
    // the ad button.
    menu->UpdateSagaMapDisplayedRestaurant(MapId::Restaurant4);
    Open();
    UpgradeButtonUIController& cook = Card(1, 0);
    EXPECT_TRUE(cook.View()->PurchaseButtons()->RewardedAdButton()->IsActive());
    Tap(cook.View()->GetParts().infoButton);
    UpgradePurchasePopup& popup = Screen().PurchasePopup();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_FALSE(popup.PurchaseButton()->IsActive()) << "the info popup shows the ad view while the ad is on";
    EXPECT_TRUE(popup.UpgradeRewardAd()->GetGameObject()->ActiveSelf());
    // The tap only starts the ad. The level, the sound and the closing of the popup are checked
    // after PayOut().
    Tap(popup.UpgradeRewardAd()->Button());
    EXPECT_EQ(ad.shown, 1);
    ad.PayOut();
    Frames(1);
    // PayOut() raises the level once, so level 2 also shows that the booking by the model grants
    // no second one.
    EXPECT_EQ(cook.UpgradeInfo().Level(), 2);
    EXPECT_TRUE(cook.View()->GetParts().max->ActiveSelf()) << "the card shows the new level";
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_TRUE(menu->WasUpgradedUsingRewardAd());
    // Comparing the whole list makes sure that the purchase sound is played once, not again for
    // the ad.
    EXPECT_EQ(sounds.calls, std::vector<std::string>{"PlayUpgradeBought"});
}

TEST_F(UpgradeMenuScreenTest, ARebuildMakesNewSectionsAndARestaurantWithoutCooksShowsOnlyItsDishes) {
    Open();
    // Kept only for its address, which is compared after the rebuild and never read through.
    UpgradeCategoryUIView* before = &Screen().GetCategory(0);
    menu->UpdateSagaMapDisplayedRestaurant(MapId::Restaurant3);  // one dish, no cook
    Frames(1);
    // Without cooks the second section is left out altogether, not shown empty.
    ASSERT_EQ(Screen().Categories().size(), 1u);
    EXPECT_NE(&Screen().GetCategory(0), before);
    // The controller must point at the model's new infos, because those of the previous restaurant
    // are released on the switch.
    EXPECT_EQ(Controller().Categories()[0]->Upgrades()[0], menu->OrderProducts()[0]);
    // Hidden cards count as well, so an old card that was merely switched off would be noticed.
    EXPECT_EQ(CardCount(), 1u) << "the old cards are gone";
    menu->UpdateSagaMapDisplayedRestaurant(MapId::Restaurant4);
    Frames(1);
    EXPECT_EQ(Screen().Categories().size(), 2u);
    EXPECT_EQ(Controller().Categories()[1]->Buttons().size(), 2u);
}

TEST_F(UpgradeMenuScreenTest, SnappingLeavesSixtySixUnitsAtTheTopAndFortyOneAtTheBottom) {
    Open();
    UpgradeManagerUIView& screen = Screen();
    auto* view = static_cast<Engine::RectTransform*>(screen.ScrollRect()->GetTransform());
    // Heights below are in the scroll view's own space, with 0 at its centre, so its edges lie at
    // half and -half.
    const float half = view->Rect().height / 2;
    // The content lays out its children; the target sits inside one of them, where it is placed.
    Engine::Transform* holder =
        Engine::GameObject::CreateWith<Engine::RectTransform>("Holder", screen.ContentPanel())
            ->GetTransform();
    auto* target = static_cast<Engine::RectTransform*>(
        Engine::GameObject::CreateWith<Engine::RectTransform>("Target", holder)->GetTransform());
    target->SetSizeDelta({100, 200});
    auto place = [&](float y) {
        // The content is put back and laid out before the target is placed; doing either
        // afterwards would carry the target away from its spot.
        screen.ContentPanel()->SetLocalPosition({0, 0, 0});
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*screen.ContentPanel());
        target->SetPosition(view->TransformPoint(Engine::Vector3{0, y, 0}));
    };
    // Reads the position in the view's space, so it reflects how far SnapTo() moved the content.
    auto targetY = [&] { return view->InverseTransformPoint(target->Position()).y; };
    place(half);  // its top 100 above the top edge
    // The target is 200 high, so its top is at half + 100. It has to end at half - 66, which moves
    // it 166 units down.
    screen.SnapTo(*target, 50);
    EXPECT_NEAR(targetY() + 100, half - 66, 0.01f);
    place(-half + 150);  // its footer 0 below the bottom edge: 100 + 50 below the centre
    // With a footer of 60 the lower end lies at -half + 150 - 100 - 60 = -half - 10. Ending at
    // -half + 41 lifts it by 51 units.
    screen.SnapTo(*target, 60);
    EXPECT_NEAR(targetY() - 100 - 60, -half + 41, 0.01f);
    place(0);
    // The top at 100 and the footer's end at -160 both fit in the view, so the content stays put.
    screen.SnapTo(*target, 60);
    EXPECT_NEAR(targetY(), 0, 0.01f) << "inside: nothing moves";
}

TEST_F(UpgradeMenuScreenTest, EverySpriteOfTheMenuAndOfItsTextsIsDrawable) {
    // Restaurant4 is used because its cook also brings the ad button into the menu.
    menu->UpdateSagaMapDisplayedRestaurant(MapId::Restaurant4);
    Open();
    // Opens the purchase popup, so it has been set up with a price before the images are
    // collected.
    Tap(Card(0, 0).View()->PurchaseButtons()->HardCurrencyButton());
    const nlohmann::json styles = nlohmann::json::parse(
        Testing::ReadFile(std::filesystem::path(VELMORA_RESOURCES_DIR) / "Sprites/styles.json"));
    for (const Engine::Image* image :
         Screen().GetGameObject()->GetComponentsInChildren<Engine::Image>(true)) {
        // An image without a sprite name has nothing to look up in the styles.
        if (!image->Sprite().empty()) {
            EXPECT_TRUE(styles.contains(image->Sprite())) << image->Sprite();
        }
    }
    // Names written inside texts, as in "<sprite name=Soft0>", belong to no Image, so the walk
    // above cannot find them and they are listed by hand.
    for (const char* inText : {"Soft0", "Hard", "Right_Arrow", "Energy", "StoveUpgradeIcon"})
        EXPECT_TRUE(styles.contains(inText)) << inText;
}

}  // namespace
