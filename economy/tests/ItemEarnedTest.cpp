/*
 * Queues items on the model and checks what reaches the screen: the router passes each item to a
 * controller, whose popup shows it until a click on its close button lets the next one through.
 * Time stands still unless a test steps the runtime, so an opening or hiding clip has to be
 * stepped through before its effect can be checked. A last test leaves the popups out and checks
 * how the energy icon is chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/DailyDealsDatabase.h"
#include "economy/rewards/EarnedItemController.h"
#include "economy/rewards/EarnedItemEnergy.h"
#include "economy/rewards/EarnedItemTemplates.h"
#include "economy/rewards/EarnedItemView.h"
#include "economy/rewards/EarnedItemViewFactory.h"
#include "economy/rewards/ItemEarnedController.h"
#include "economy/rewards/ItemEarnedModel.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "floor/tests/FloorSounds.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/kit/ViewBuilder.h"

namespace {

// The queue, the three popups' controllers and the router as the HUD wires them, over the real
// templates, stepped frame by frame.
class ItemEarnedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime and the localization package are set through static calls and outlive the
        // fixture, so both are set up anew for each test and cleared again in TearDown.
        Engine::Runtime::Reset();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        // Whatever name is looked up, the answer is en_US.UTF-8, so the language doesn't depend on
        // the machine running the test.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return "en_US.UTF-8"; }));
        EarnedItemTemplates::Register();
        container = ViewBuilder::MakeCanvas("Feedback", nullptr, CanvasId::FullscreenUI)->GetTransform();
        currency = std::make_unique<EarnedItemController>(
            EarnedItemViewFactory::CreateDefaultViewLazy(container), sounds);
        calendar = std::make_unique<EarnedItemController>(
            EarnedItemViewFactory::CreateCalendarViewLazy(container), sounds);
        inventory = std::make_unique<EarnedItemController>(
            EarnedItemViewFactory::CreateDefaultViewLazy(container), sounds);
        router = std::make_unique<ItemEarnedController>(model, *currency, *calendar, *inventory);
        // Counts how often the queue has run empty, not how many items were shown: two queued
        // items give one end.
        model.OnAnimationEnd().Add([this] { ++ends; });
    }
    void TearDown() override {
        // The router was handed the controllers themselves, so it goes before they do.
        router.reset();
        currency.reset();
        calendar.reset();
        inventory.reset();
        Engine::Runtime::Reset();
        Platform::LocalizationPackage::Install(nullptr);
    }
    /// The seconds of a clip and the frames the animator waits around it.
    static void Seconds(float seconds) {
        // The cast drops a part of a frame and the four extra steps more than make up for it: a
        // clip of 0.5 s takes 30 + 4 = 34 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 4; ++i)
            Engine::Runtime::Step();
    }
    /// The popups made so far, in the order they were made.
    std::vector<EarnedItemView*> Popups() const {
        return container->GetGameObject()->GetComponentsInChildren<EarnedItemView>(true);
    }
    static std::string Line(const EarnedItemView& popup) { return popup.GetParts().description->GetText(); }
    static bool Shown(const EarnedItemView& popup) { return popup.GetGameObject()->ActiveInHierarchy(); }
    // Raises the button's delayed click directly, without pointer input; whether the click counts
    // is up to the code listening to it.
    static void Close(EarnedItemView& popup) { popup.GetParts().closeButton->OnDelayedClick().Invoke(); }
    int Sounds() const {
        return static_cast<int>(std::count(sounds.calls.begin(), sounds.calls.end(), "PlayItemEarned"));
    }

    Engine::Transform* container = nullptr;
    FloorTesting::FloorSounds sounds;
    ItemEarnedModel model;
    std::unique_ptr<EarnedItemController> currency, calendar, inventory;
    std::unique_ptr<ItemEarnedController> router;
    int ends = 0;
};

TEST_F(ItemEarnedTest, QueuedItemsShowOneAfterAnotherInOnePopupThatHidesAfterTheLast) {
    model.Show(CurrencyInfo(1234567, CurrencyType::Hard, MapId::Restaurant1));
    model.Show(CurrencyInfo(250, CurrencyType::Soft, MapId::Restaurant1));
    ASSERT_EQ(Popups().size(), 1u);
    EarnedItemView& popup = *Popups()[0];
    EXPECT_TRUE(Shown(popup));
    EXPECT_NE(Line(popup).find("1 234 567"), std::string::npos) << Line(popup);
    EXPECT_EQ(popup.GetParts().image->Sprite(),
              CurrencyInfo::GetHighQualityIcon(MapId::Restaurant1, CurrencyType::Hard));
    // The item on show has already left the queue, so one of the two remains.
    EXPECT_EQ(model.Queue().size(), 1u) << "the second waits";

    Close(popup);
    EXPECT_NE(Line(popup).find("1 234 567"), std::string::npos) << "a tap while Show plays does nothing";
    Seconds(EarnedItemTemplates::SHOW_LENGTH);
    // Once the opening clip has run, the same click counts, and the text changes at once, before
    // any frame of a hide clip.
    Close(popup);
    EXPECT_NE(Line(popup).find("250"), std::string::npos) << "the next item shows at the close";
    // Enough frames for a whole hide clip pass here; had the close begun to hide the popup, it
    // would be inactive by now.
    Seconds(EarnedItemTemplates::HIDE_LENGTH);
    EXPECT_TRUE(Shown(popup)) << "the same popup opens again instead of hiding in between";
    EXPECT_EQ(ends, 0);

    Seconds(EarnedItemTemplates::SHOW_LENGTH);
    Close(popup);
    EXPECT_EQ(ends, 1) << "the queue ran empty";
    // The model is finished at the close itself, while the popup is still on screen and has its
    // hide clip to play.
    EXPECT_FALSE(model.IsAnimating());
    Seconds(EarnedItemTemplates::HIDE_LENGTH);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(Sounds(), 2) << "one sound per item";
}

TEST_F(ItemEarnedTest, AnItemQueuedWhileAPopupWaitsForItsCloseDoesNotReplaceIt) {
    model.Show(CurrencyInfo(100, CurrencyType::Soft, MapId::Restaurant1));
    Seconds(EarnedItemTemplates::SHOW_LENGTH);  // opened, not yet read and closed
    // The end of the opening clip doesn't free the model for the next item, only the close does,
    // so the energy has to wait in the queue.
    model.ShowEnergy(5);
    EarnedItemView& popup = *Popups()[0];
    EXPECT_NE(Line(popup).find("100"), std::string::npos) << "the open popup keeps its item";
    EXPECT_EQ(Sounds(), 1);

    Close(popup);
    EXPECT_EQ(Line(popup), "5") << "energy shows on the popup of the item before it";
    EXPECT_EQ(popup.GetParts().image->Sprite(), "Energy");
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(ItemEarnedTest, EnergyFirstUsesTheCurrencyPopupAndAPopupCutOffWhileOpeningCanStillClose) {
    model.ShowEnergy(3);
    ASSERT_EQ(Popups().size(), 1u);
    EarnedItemView& popup = *Popups()[0];
    EXPECT_EQ(Line(popup), "3");
    // No frame is stepped in this test, so the opening clip can't have run out. Switching the
    // popup off and on must be enough to make it closable, or the queue would stay stuck behind
    // it.
    popup.GetGameObject()->SetActive(false);  // the opening is cut off
    popup.GetGameObject()->SetActive(true);
    EXPECT_TRUE(popup.CanClose());
    Close(popup);
    EXPECT_EQ(ends, 1);
}

TEST(EarnedItemEnergyTest, TheIconIsTheEnergyEntryOfTheRewardKindsAndWithoutOneThePlainEnergyIcon) {
    DailyDealsDatabase database;
    database.entries = {{RewardType::HardCurrency, "Hard", ""}, {RewardType::Energy, "EnergyGlow", ""}};
    EXPECT_EQ(EarnedItemEnergy(5, &database).Sprite(), "EnergyGlow");
    // Takes out the energy entry and leaves the hard currency one, so the lookup fails on the kind
    // and not on an empty list.
    database.entries.pop_back();
    EXPECT_EQ(EarnedItemEnergy(5, &database).Sprite(), EarnedItemEnergy::ENERGY_SPRITE);
    EXPECT_EQ(EarnedItemEnergy(5, nullptr).Sprite(), EarnedItemEnergy::ENERGY_SPRITE);
    // The game's own asset names the energy icon the popup shows.
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    // Ends the test here when the asset is not found, because the next check dereferences the
    // instance.
    ASSERT_NE(DailyDealsDatabase::Instance(), nullptr);
    EXPECT_EQ(EarnedItemEnergy(5).Sprite(),
              DailyDealsDatabase::Instance()->GetByRewardType(RewardType::Energy).icon);
}

}  // namespace
