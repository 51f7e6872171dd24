/*
 * Drives the limited-time bundle offer through stage ends, purchases, dismissals, expiry and
 * restarts, then checks its state, its saved data and the card drawn from it. A test fills
 * `settings` before it calls Start, which builds the models over the fixture's doubles;
 * FinishStage then raises the stage event and lets the popup arbiter act. `data` outlives the
 * models, so a second Start over it stands for a restart of the game. Frames and wall time are
 * separate: Seconds steps the once-a-second tick, while the time left follows `clock`, which a
 * test moves by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "economy/tests/FixedEnergySettings.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestSupport.h"
#include "engine/ui/Canvas.h"
#include "foundation/routines/CoroutineRunner.h"
#include "monetization/shop/bundles/BundleModel.h"
#include "monetization/shop/bundles/BundleOfferController.h"
#include "monetization/shop/bundles/BundleOfferModel.h"
#include "monetization/shop/screen/ShopTemplates.h"
#include "monetization/store/products/BundleIAPModel.h"
#include "monetization/tests/ShopModelDouble.h"
#include "monetization/tests/ShopTestSupport.h"
#include "persistence/remote_config/interfaces/store/ILimitedTimeBundleSettings.h"
#include "service/tests/StageManagerModelDouble.h"
#include "ui/kit/ViewBuilder.h"

namespace {

using ShopTesting::Log;

// Each call copies `offers` into a new shared vector, so a test can change the list between starts
// while a vector handed out earlier keeps its old content.
class OfferSettings final : public ILimitedTimeBundleSettings {
public:
    SettingsRef<BundleGeneralSettings> General() const override {
        return std::make_shared<const BundleGeneralSettings>(50);
    }
    SettingsRef<std::vector<LimitedTimeOfferSettings>> LimitedTimeOffers() const override {
        return std::make_shared<const std::vector<LimitedTimeOfferSettings>>(offers);
    }
    std::vector<LimitedTimeOfferSettings> offers;
};

// Builds an offer whose product id ends in its UID, so UID 3 gives "...offer3", the id that
// purchases and Current() are compared with. `amount` is the number of counted stage ends the
// offer waits for, and a timed offer runs for 600 seconds.
LimitedTimeOfferSettings TestOffer(int uid, int amount, bool oneTime = false, int minimumStages = 0,
                                   TriggerType trigger = TriggerType::StageCompletion) {
    return {uid,
            "com.quorvane.velmora.specialoffer.offer" + std::to_string(uid),
            "Main/bundle_offer_starter",
            CharacterType::Fox,
            oneTime,
            600,
            minimumStages,
            BundleTriggerSettings(trigger, amount)};
}

/// The offers over the stage double, a hand-moved clock and an arbiter that logs; the timer runs on a
/// host stepped frame by frame.
class BundleOfferTest : public ::testing::Test {
protected:
    BundleOfferTest() {
        Engine::Runtime::Reset();
        runner = Engine::GameObject::Create("Host")->AddComponent<CoroutineRunner>();
        // With the shop selling and stage 10 reached, a default offer with minimum stage 0 is
        // within reach, so a test changes these just to block it.
        shop.available = true;
        stages.highestStage = 10;
    }
    ~BundleOfferTest() override {
        // The model holds the runner's pointer, so it is destroyed before the runtime that hosts
        // the runner is reset.
        bundle.reset();
        Engine::Runtime::Reset();
    }
    void Start() {
        // The old models go first, so two of them are not attached to the same doubles and `data`
        // at once.
        bundle.reset();
        auto offer = std::make_unique<BundleOfferModel>(data, settings, stages, runner, clock, popups, shop);
        // The raw pointer is taken before the move into BundleModel, which owns the offer model
        // from then on. It is valid until the next Start or the fixture's end, so a test must
        // reach the model through `offerModel` again after a restart.
        offerModel = offer.get();
        bundle = std::make_unique<BundleModel>(store, products, std::move(offer));
        bundle->Initialize();
    }
    /// Ends a stage and lets the arbiter open what registered.
    void FinishStage() {
        // The stage event has to come first: it makes the model register its popup, and
        // TriggerPopups can open just what is already registered.
        stages.stageFinished.Invoke();
        popups.TriggerPopups();
    }
    /// Steps frames for `count` seconds of game time, and one frame more.
    void Seconds(int count) {
        // Steps of 0.1 second, with `<=` adding the extra one: Seconds(1) runs 11 frames and
        // Seconds(5) runs 51. The extra frame carries the timer past a tick that falls right on
        // the boundary.
        for (int i = 0; i <= count * 10; ++i)
            Engine::Runtime::StepWithDelta(0.1);
    }
    std::string Current() const { return offerModel->CurrentOfferId().value_or("none"); }

    // Declared ahead of `popups` and `store`, which are constructed from it.
    Log log;
    EnergyTesting::FixedClock clock;
    Testing::StageManagerModelDouble stages;
    Testing::ShopModelDouble shop;
    ShopTesting::Popups popups{log};
    ShopTesting::StoreListener store{log};
    ShopTesting::Products products;
    OfferSettings settings;
    // Plays the part of the save: Start leaves it untouched, so state and completed UIDs carry
    // over unless a test assigns a new value.
    LimitedTimeBundleData data;
    CoroutineRunner* runner = nullptr;
    BundleOfferModel* offerModel = nullptr;
    std::unique_ptr<BundleModel> bundle;
};

TEST_F(BundleOfferTest, TheHighestReadyOfferIsProposedAndTheNextComesAtItsCountedStageEnd) {
    // After one stage end just offer 2 has its amount, since offer 5 waits for three.
    settings.offers = {TestOffer(5, 3), TestOffer(2, 1)};
    Start();
    FinishStage();
    EXPECT_EQ(Current(), "com.quorvane.velmora.specialoffer.offer2");
    EXPECT_EQ(offerModel->State(), BundleState::Enabled);
    // The UID counts as completed from the moment the offer goes live, not when it ends, so an
    // offer is not proposed twice.
    EXPECT_EQ(data.CompletedBundleIds, (std::set<int>{2}));
    offerModel->ForceExpiration();
    // ForceExpiration leaves the ending to the timer's next tick, so frames must run before the
    // state changes.
    Seconds(1);
    ASSERT_EQ(offerModel->State(), BundleState::WaitTrigger);

    // Counting restarts after offer 2: two stage ends give 2, which is short of offer 5's amount
    // of 3. The third proposes it and sets the count back to 0.
    FinishStage();
    FinishStage();
    EXPECT_EQ(offerModel->FinishedStages(), 2);
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger);
    FinishStage();
    EXPECT_EQ(Current(), "com.quorvane.velmora.specialoffer.offer5");
    EXPECT_EQ(offerModel->State(), BundleState::Enabled);
    EXPECT_EQ(offerModel->FinishedStages(), 0);
}

TEST_F(BundleOfferTest, OffersOutOfReachAreSkippedAndAnUnavailableShopProposesAgainAtTheNextStageEnd) {
    struct Case {
        const char* name;
        LimitedTimeOfferSettings offer;
        int highestStage;
        bool shopAvailable;
        bool live;
    };
    // The two minimum-stage rows pin the boundary at highest stage 3: a minimum of 3 passes and 4
    // does not. The two other triggers show that a stage end proposes stage-completion offers
    // alone.
    const std::vector<Case> cases = {
        {"amount 0", TestOffer(1, 0), 3, true, true},
        {"minimum equal to the highest stage", TestOffer(1, 1, false, 3), 3, true, true},
        {"minimum above the highest stage", TestOffer(1, 1, false, 4), 3, true, false},
        {"opened at the game's start", TestOffer(1, 1, false, 0, TriggerType::GameOpening), 3, true, false},
        {"upgrade close", TestOffer(1, 1, false, 0, TriggerType::UpgradeClose), 3, true, false},
        {"the shop cannot sell", TestOffer(1, 1), 3, false, false},
    };
    for (const Case& c : cases) {
        // The cases share UID 1, so without new data the first live case would leave it completed
        // and block the later ones.
        data = LimitedTimeBundleData{};
        settings.offers = {c.offer};
        stages.highestStage = c.highestStage;
        shop.available = c.shopAvailable;
        Start();
        FinishStage();
        EXPECT_EQ(offerModel->State() == BundleState::Enabled, c.live) << c.name;
        // A proposal the shop refused must not mark UID 1 as completed, or this second stage end
        // would have nothing to propose.
        if (!c.shopAvailable) {
            shop.available = true;
            FinishStage();
            EXPECT_EQ(offerModel->State(), BundleState::Enabled) << c.name << ": proposed again";
        }
    }
}

TEST_F(BundleOfferTest, AOneTimeOfferEndsWhenItsPopupIsDismissedOrTheGameRestarts) {
    settings.offers = {TestOffer(1, 1, true)};
    Start();
    FinishStage();
    ASSERT_EQ(offerModel->State(), BundleState::Enabled);
    offerModel->ForceExpiration();
    Seconds(2);
    EXPECT_EQ(offerModel->State(), BundleState::Enabled) << "a one-time offer has no time to run out";
    int closed = 0;
    offerModel->OnPopupClosed().Add([&] { ++closed; });
    offerModel->PopupClosed();
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger);
    EXPECT_EQ(closed, 1);

    // Writes the live state back by hand, as if the game had stopped with the popup still open;
    // the one-time offer must not come back to life on loading.
    data.State = BundleState::Enabled;
    Start();
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger);
    FinishStage();
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger) << "its UID stays completed";
}

TEST_F(BundleOfferTest, ATimedOfferCountsDownAndEndsWhenBoughtOrExpiredAndARestartForgetsOnlyTheCount) {
    using Quorvane::IAP::IAPSettings;
    BundleIAPModel product(std::nullopt, IAPSettings<GenericRewardSettings>(
                                             "com.quorvane.velmora.specialoffer.offer3", true, true, {}));
    products.models = {&product};
    store.initialized = true;
    settings.offers = {TestOffer(3, 1), TestOffer(4, 3)};
    Start();
    FinishStage();
    ASSERT_EQ(bundle->Product(), &product);
    int ticks = 0;
    offerModel->OnTimeUpdated().Add([&] { ++ticks; });
    // 51 frames make 5.1 seconds, so about five ticks are due; the range of 4 to 6 leaves room for
    // where the first and last one fall.
    Seconds(5);
    EXPECT_GE(ticks, 4) << "a tick a second";
    EXPECT_LE(ticks, 6) << "a tick a second";
    // Still the full 600 seconds, because stepping frames does not move `clock`. Moving it by 30
    // leaves 570.
    EXPECT_EQ(offerModel->FinishBundleTimer(), std::chrono::seconds(600));
    clock.now += std::chrono::seconds(30);
    EXPECT_EQ(offerModel->FinishBundleTimer(), std::chrono::seconds(570));

    store.purchaseComplete.Invoke("com.quorvane.velmora.hardcurrency.pack1");
    EXPECT_EQ(offerModel->State(), BundleState::Enabled) << "another product leaves the offer live";
    store.purchaseComplete.Invoke("com.quorvane.velmora.specialoffer.offer3");
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger);

    // Two counted stage ends, then a restart: the count starts again, the completed UID stays.
    FinishStage();
    FinishStage();
    EXPECT_EQ(offerModel->FinishedStages(), 2);
    Start();
    EXPECT_EQ(offerModel->FinishedStages(), 0);
    EXPECT_EQ(data.CompletedBundleIds, (std::set<int>{3}));
    // Offer 4 needs three stage ends. Had the two from before the restart been kept, the first one
    // here would already have made it live.
    FinishStage();
    FinishStage();
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger);
    FinishStage();
    EXPECT_EQ(offerModel->State(), BundleState::Enabled);
    EXPECT_EQ(Current(), "com.quorvane.velmora.specialoffer.offer4");

    // Restarted after its finish time, the offer ticks once with a negative time left and ends.
    clock.now += std::chrono::seconds(700);
    Start();
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger);
    EXPECT_LT(offerModel->FinishBundleTimer().count(), 0);
}

TEST_F(BundleOfferTest, AForcedExpirationEndsATimedOfferWithinASecond) {
    settings.offers = {TestOffer(3, 1)};
    Start();
    FinishStage();
    ASSERT_EQ(offerModel->State(), BundleState::Enabled);
    // Shows first that ordinary ticks leave the offer live, so the ending below comes from
    // ForceExpiration and not from the frames.
    Seconds(2);
    ASSERT_EQ(offerModel->State(), BundleState::Enabled) << "ten minutes left";
    offerModel->ForceExpiration();
    Seconds(1);
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger);
}

TEST_F(BundleOfferTest, TheCardShowsTheGemsApartAndOnePayoutASlotAndLeavesTheSlotsBeyondEmpty) {
    using Quorvane::IAP::IAPSettings;
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    // The card is made from a registered template, so registration comes before MakeCard.
    ShopTemplates::Register();
    const GenericRewardSettings gems{CurrencyRewardSettings(CurrencyType::Hard, 120, MapId::Restaurant1),
                                     std::nullopt};
    const GenericRewardSettings coins{CurrencyRewardSettings(CurrencyType::Soft, 1000, MapId::Restaurant1),
                                      std::nullopt};
    const GenericRewardSettings energy{std::nullopt, EnergyRewardSettings(25)};
    struct Case {
        std::string name;
        std::vector<GenericRewardSettings> payouts;
        std::string gemText;                 // a part of the gem amount text, or empty for none
        std::vector<std::string> slotTexts;  // a part of each shown slot's amount text, in order
    };
    // The order of the rows matters because they share one card. The first lists coins before
    // gems, so gems must be picked out wherever they stand while the rest keep their order. The
    // second must hide the slot the first one filled, and the third must clear the "120" left in
    // the gem text.
    const std::vector<Case> cases = {
        {"gems, coins and energy", {coins, gems, energy}, "120", {"1000", "25"}},
        {"gems and energy", {gems, energy}, "120", {"25"}},
        {"no gems", {energy}, "", {"25"}},
    };
    Engine::Canvas* canvas = ViewBuilder::MakeCanvas("Screens", nullptr, CanvasId::FullscreenUI);
    // One card drawn offer after offer, as the popup's card is: nothing of an earlier offer stays.
    BundleOfferView& card =
        BundleOfferController::MakeCard(ShopTemplates::BUNDLE_CARD_TEMPLATE, canvas->GetTransform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BundleIAPModel product(
            std::nullopt, IAPSettings<GenericRewardSettings>("com.quorvane.velmora.specialoffer.offer3", true,
                                                             true, c.payouts));
        products.models = {&product};
        store.initialized = true;
        settings.offers = {TestOffer(3, 1)};
        // Clears the completed UIDs, since every row proposes offer 3 again.
        data = {};
        Start();
        FinishStage();
        ASSERT_EQ(bundle->Product(), &product);
        BundleOfferController controller(*bundle, card);
        controller.Draw();
        const BundleOfferView::Parts& parts = card.GetParts();
        if (c.gemText.empty()) {
            EXPECT_TRUE(parts.gemAmount->GetText().empty()) << parts.gemAmount->GetText();
        } else {
            EXPECT_NE(parts.gemAmount->GetText().find(c.gemText), std::string::npos)
                << parts.gemAmount->GetText();
        }
        for (std::size_t slot = 0; slot < parts.products.size(); ++slot) {
            const BundleProduct& shown = parts.products[slot];
            // An active icon marks a slot as shown: with one expected text, slot 0 is active and
            // the ones after it are not.
            ASSERT_EQ(shown.icon.Get()->GetGameObject()->ActiveSelf(), slot < c.slotTexts.size()) << slot;
            if (slot < c.slotTexts.size()) {
                EXPECT_NE(shown.productAmount.Get()->GetText().find(c.slotTexts[slot]), std::string::npos)
                    << shown.productAmount.Get()->GetText();
            }
        }
        controller.Dispose();
    }
}

TEST_F(BundleOfferTest, ALiveOfferTheSettingsNoLongerHoldEndsWithAWarningInsteadOfStoppingTheMap) {
    // Created before Start so that it catches the warning logged while the models load.
    Testing::LogCapture logs;
    settings.offers = {TestOffer(1, 1)};
    data.State = BundleState::Enabled;
    // UID 9 is saved as live while the settings hold just UID 1, so the lookup of the active offer
    // finds nothing.
    data.ActiveBundleUID = 9;
    ASSERT_NO_THROW(Start());
    EXPECT_EQ(offerModel->State(), BundleState::WaitTrigger);
    EXPECT_EQ(logs.Count(Engine::LogType::Warning, "Current Bundle UID does not exist in settings. UID: 9"),
              1);
    // The model must still work after the warning: UID 1 was not completed, so the next stage end
    // proposes it.
    FinishStage();
    EXPECT_EQ(offerModel->State(), BundleState::Enabled);
}

}  // namespace
