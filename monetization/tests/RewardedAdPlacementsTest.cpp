/*
 * Runs the rewarded-ad placements, the stage interstitial and the random gift against a scripted
 * ad network, and checks when an offer shows, what it pays and how its cooldown counter moves. The
 * doubles at the top record what the models ask of them, while their public fields and events let
 * a test set a state and then fire the event that makes the models look at it. The fixture joins
 * these doubles to real wallets, a real energy model and the real placement manager, which tests
 * initialize themselves. A rewarded ad takes two steps: ShowAd on a model leaves its callback with
 * the network double, and Reward on that double runs it. Cooldowns live in the shared manager
 * data, so tests both preset and read them there.
 */
#include <gtest/gtest.h>

#include "economy/tests/FixedEnergySettings.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/time/IDateTimeProvider.h"
#include "economy/energy/EnergyModel.h"
#include "economy/energy/EnergyRewardAdController.h"
#include "economy/energy/IEnergyRewardAdModel.h"
#include "economy/upgrades/EntityUpgradeHandler.h"
#include "economy/upgrades/TempEntityUpgradeHandlerData.h"
#include "economy/upgrades/UpgradableEntitySettings.h"
#include "economy/upgrades/UpgradeRewardAdController.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestSupport.h"
#include "foundation/json/Json.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "monetization/ads/AdModelFactory.h"
#include "monetization/ads/RewardedAdManagerModel.h"
#include "monetization/ads/placements/ClutchAdModel.h"
#include "monetization/ads/placements/DailyDealRewardAdModel.h"
#include "monetization/ads/placements/DoubleRewardModel.h"
#include "monetization/ads/placements/EnergyRewardAdModel.h"
#include "monetization/ads/placements/IDailyDealRewardAdModel.h"
#include "monetization/ads/placements/RandomRewardModel.h"
#include "monetization/ads/placements/StageInterstitialAdModel.h"
#include "monetization/ads/placements/StageInterval.h"
#include "monetization/ads/placements/UpgradeRewardAdModel.h"
#include "monetization/tests/ShopModelDouble.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "persistence/records/PlayerData.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/stage/StageModelFactory.h"
#include "service/tests/StageManagerModelDouble.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/shell/PopupManagerModel.h"

namespace {

using Log = std::vector<std::string>;

/// An ad network whose readiness the test sets per format; a shown rewarded ad pays when the test says.
class ScriptedAdManager final : public IAdManager {
public:
    Engine::Event<bool>& OnAvailabilityChanged() override { return availabilityChanged; }
    Engine::Event<std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() override { return adPaid; }
    Engine::Task<> Initialize() override { co_return; }
    // Records the request without looking at the readiness flags. The interstitial test needs
    // this: it sees that a request was made although the format had just become unready.
    void ShowAd(AdType type, const std::string& source) override {
        shows.push_back(AdTypeName(type) + " " + source);
    }
    void ShowRewardedAd(AdType type, const std::string& source, std::function<void()> callback) override {
        // An entry is the format name, a space and the source, such as "Rewarded SecondChance";
        // tests compare whole entries.
        shows.push_back(AdTypeName(type) + " " + source);
        // Kept instead of run, so a test can look at the state between showing and paying. A later
        // show replaces a callback that was not rewarded.
        pending = std::move(callback);
    }
    void UpdateLocalAnalyticsInstance(ILocalAdsAnalytics*) override {}
    bool IsReady(AdType type) override {
        // Any format other than Rewarded answers with the interstitial flag.
        return type == AdType::Rewarded ? rewardedReady : interstitialReady;
    }
    void Dispose() override {}
    /// The network rewards the last shown ad.
    void Reward() {
        // Emptied before the callback runs, so one show pays once, and a callback that shows
        // another ad can store its own callback without losing it.
        auto callback = std::exchange(pending, nullptr);
        // A failed assertion leaves this method only; the test that called it goes on with its
        // next line.
        ASSERT_TRUE(callback) << "no rewarded ad is showing";
        callback();
    }

    Engine::Event<bool> availabilityChanged;
    Engine::Event<std::shared_ptr<const IPaidAdDetails>> adPaid;
    std::function<void()> pending;
    std::vector<std::string> shows;
    bool rewardedReady = true;
    bool interstitialReady = true;
};

/// The stage flow as the placements hear it: stars, a perfect score, continues and doubled rewards.
class Stages final : public Testing::StageManagerModelDouble {
public:
    // Null until the first Stop, which replaces the stage. A pointer taken earlier dangles after
    // the next Stop.
    IStageModel* CurrentStage() const override { return stage.get(); }
    int GetObtainedStars() const override { return stars; }
    bool WasPerfectScore() const override {
        // The stages built below have three goals, so three stars are perfect and two are not.
        // Without a stage the answer is false.
        return stage != nullptr && stars >= static_cast<int>(stage->Goals().size());
    }
    void ContinueStage(float share) override { continues.push_back(share); }
    void NotifyDoubleReward(int reward) override { doubled.push_back(reward); }
    /// A stage of the index with three goals, stopped with `stopStars` stars.
    void Stop(int index, int stopStars) {
        data.Id = index;
        currentStageIndex = index;
        stage = StageModelFactory().Create(
            data, std::make_shared<StageSettings>(
                      index, StageGoalSettings(StageGoalType::CollectMoney, {50, 100, 150}),
                      StageConstraintSettings(60, 10), 0, 2, 0, std::vector<TableStageSettings>{}));
        // The stage and the stars are set before the event fires, because listeners read them
        // through CurrentStage and GetObtainedStars while they decide on an offer.
        stars = stopStars;
        stageStopped.Invoke();
    }
    // A whole attempt: start, then stop. Calling Stop alone gives a second stop within the same
    // attempt, as happens after a paid continue. While the start event runs, CurrentStage is still
    // the stage before.
    void Play(int index, int stopStars) {
        stageStarted.Invoke();
        Stop(index, stopStars);
    }

    // Declared before the stage that is built from it, so it is destroyed after it.
    StageData data;
    std::unique_ptr<IStageModel> stage;
    int stars = 0;
    // The share of further guests passed with each continue, in call order; 0.5 is half.
    std::vector<float> continues;
    std::vector<int> doubled;
};

// Writes each ad event as one line of text into a single log, so a test checks order and values
// together. DoubleCoins(4, 150) becomes "coins_doubled 4 150".
class Analytics final : public Testing::AnalyticsManagerDouble {
public:
    void SecondChance(int stage) override { log.push_back("second_chance " + std::to_string(stage)); }
    void SecondChanceRefused(int stage) override {
        log.push_back("refuse_second_chance " + std::to_string(stage));
    }
    void LastPush(int stage) override { log.push_back("last_push " + std::to_string(stage)); }
    void LastPushRefused(int stage) override { log.push_back("refuse_last_push " + std::to_string(stage)); }
    void DoubleCoins(int stage, int coins) override {
        log.push_back("coins_doubled " + std::to_string(stage) + " " + std::to_string(coins));
    }
    void DoubleCoinsRefused(int stage, int coins) override {
        log.push_back("refuse_double_coins " + std::to_string(stage) + " " + std::to_string(coins));
    }
    void RandomReward(const std::string& offer) override { log.push_back("random_reward " + offer); }
    void RandomRewardOpen(const std::string& offer) override { log.push_back("random_reward_open " + offer); }
    void RandomRewardClose(const std::string& offer) override {
        log.push_back("random_reward_close " + offer);
    }
    Log log;
};

class ClutchSettings final : public IClutchAdSettings {
public:
    SettingsRef<ClutchAdGeneralSettings> GeneralSettings() const override { return general; }
    SettingsRef<std::vector<ClutchAdIntervalSettings>> DynamicSettings() const override { return intervals; }
    std::shared_ptr<ClutchAdGeneralSettings> general = std::make_shared<ClutchAdGeneralSettings>(false);
    // As the defaults: no offer before stage 4, then shares 0.5 and 0.3 with cooldowns 2 and 1.
    std::shared_ptr<std::vector<ClutchAdIntervalSettings>> intervals =
        std::make_shared<std::vector<ClutchAdIntervalSettings>>(
            std::vector<ClutchAdIntervalSettings>{{false, 0, 0, 0, 0, 0}, {true, 0.5f, 0.3f, 4, 2, 1}});
};

class DoubleSettings final : public IDoubleRewardSettings {
public:
    SettingsRef<DoubleRewardGeneralSettings> GeneralSettings() const override { return general; }
    SettingsRef<std::vector<DoubleRewardIntervalSettings>> DynamicSettings() const override {
        return intervals;
    }
    std::shared_ptr<DoubleRewardGeneralSettings> general =
        std::make_shared<DoubleRewardGeneralSettings>(2, "Main/reward_increase_double", false);
    // One enabled interval from stage 0 with a cooldown of 2, which a paid ad stores as a counter
    // of 3.
    std::shared_ptr<std::vector<DoubleRewardIntervalSettings>> intervals =
        std::make_shared<std::vector<DoubleRewardIntervalSettings>>(
            std::vector<DoubleRewardIntervalSettings>{{0, true, 2}});
};

class GiftSettings final : public IRandomRewardSettings {
public:
    SettingsRef<RandomRewardGeneralSettings> General() const override { return general; }
    SettingsRef<RandomCurrencyRewardSettings> SoftCurrency() const override { return coins; }
    SettingsRef<RandomCurrencyRewardSettings> HardCurrency() const override { return gems; }
    SettingsRef<RandomCurrencyRewardSettings> Energy() const override { return energy; }
    void SetChances(std::vector<RandomRewardChance> chances) {
        // Puts a new object in place of the old one, and General hands it out from the next call
        // on. The other arguments repeat the initial ones, so a test that calls this changes
        // nothing but the chances.
        general = std::make_shared<RandomRewardGeneralSettings>(true, false, 5, 20, 3, std::move(chances));
    }
    std::shared_ptr<RandomRewardGeneralSettings> general = std::make_shared<RandomRewardGeneralSettings>(
        true, false, 5, 20, 3, std::vector<RandomRewardChance>{{RandomRewardType::SoftCurrency, 1}});
    // The first argument is the variance; at 0 the amount is the base itself, whatever is drawn.
    // Each pair is an amount and the number of unlocked restaurants it starts from: 100 from the
    // first, 400 from the third.
    std::shared_ptr<RandomCurrencyRewardSettings> coins = std::make_shared<RandomCurrencyRewardSettings>(
        0.0f, std::vector<RandomCurrencyAmountSettings>{{100, 1}, {400, 3}});
    std::shared_ptr<RandomCurrencyRewardSettings> gems = std::make_shared<RandomCurrencyRewardSettings>(
        0.0f, std::vector<RandomCurrencyAmountSettings>{{5, 1}});
    std::shared_ptr<RandomCurrencyRewardSettings> energy = std::make_shared<RandomCurrencyRewardSettings>(
        0.0f, std::vector<RandomCurrencyAmountSettings>{{5, 1}});
};

class InterstitialSettings final : public IStageInterstitialAdSettings {
public:
    bool Enabled() const override { return true; }
    // The counter restarts at this value plus one, so 2 means that each third stage start shows an
    // ad: 3, 2, 1, then the ad and 3 again.
    int Cooldown() const override { return 2; }
    int MinimumStages() const override { return 0; }
    InterstitialAdPlacementType PlacementType() const override {
        return InterstitialAdPlacementType::StageBegin;
    }
};

/// Draws the values the test gives, in order; the last one repeats.
class ScriptedRandom final : public Quorvane::IRandomProvider {
public:
    float Value() override { return Next(); }
    // Returns the lower bound and uses up no scripted value, so it does not shift the draws that
    // follow.
    int Range(int a, int) override { return a; }
    // Uses up one scripted value and maps it in a straight line: 0 gives a, 1 gives b, 0.5 the
    // middle.
    float Range(float a, float b) override { return a + (b - a) * Next(); }
    Engine::Vector3 Range(const Engine::Vector3& a, const Engine::Vector3&) override { return a; }
    float Next() {
        // With no script the draw is 0.5, the middle of a range.
        float v = values.empty() ? 0.5f : values.front();
        // The last value stays in the list, so a script may be shorter than the number of draws
        // made.
        if (values.size() > 1)
            values.erase(values.begin());
        return v;
    }
    std::vector<float> values;
};

class Shop final : public Testing::ShopModelDouble {
public:
    Shop() { unlocked = true; }
};

using EnergyClock = EnergyTesting::FixedClock;
using RefillSettings = EnergyTesting::FixedEnergySettings;

// Gives the energy model a scene component to run on; it adds nothing to its base.
class EnergyHost : public CoroutineRunnerBehaviour {};

/// The placement manager over the scripted network, the stage double and real wallets and energy.
class RewardedAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A clean scene comes first because the host object is created in it. The energy model
        // then needs the host, and the dependencies need the energy model, so these steps can't
        // change places.
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<EnergyHost>();
        // Starts low, so that the refill of 4 has a plain result: 2 + 4 = 6.
        energyData.Energy = 2;
        // Equal to the fixed clock's time, so no recharge time has passed when the model
        // initializes.
        energyData.LastRechargeTime = clock.now;
        energy = std::make_unique<EnergyModel>(&energyData, energySettings, host, clock, analytics, 10);
        energy->Initialize();
        stages.highestStage = 6;
        stages.hasPlayedAnyStage = true;
        // Kept as a member because one test builds further factories from it. The two lambdas read
        // the fixture's fields when called, so a test can change tutorialRunning or
        // highestRestaurant after the setup.
        dependencies = std::make_unique<AdModelFactory::Dependencies>(AdModelFactory::Dependencies{
            .data = data,
            .adManager = ads,
            .energy = *energy,
            .stageManager = stages,
            .analytics = analytics,
            .softCurrencyWallet = coinWallet,
            .hardCurrencyWallet = gemWallet,
            .random = random,
            .clutchAdSettings = clutch,
            .doubleRewardSettings = doubleReward,
            .randomRewardSettings = gift,
            .stageInterstitialAdSettings = interstitial,
            .popupManager = popups,
            .shop = shop,
            .sagaMapAnimationsFinished = animationsFinished,
            .anyTutorialStarted = [this] { return tutorialRunning; },
            .highestUnlockedRestaurant = [this] { return highestRestaurant; },
        });
        // Built but not initialized. Initial availability is read in Initialize, so a test can
        // still set the network's readiness before it calls that.
        manager = std::make_unique<RewardedAdManagerModel>(
            ads, std::make_unique<AdModelFactory>(*dependencies), nullptr);
    }
    void TearDown() override {
        // The manager goes first because its placements were given the energy model. The energy
        // model goes before the reset because it holds the host component from that scene.
        manager.reset();
        energy.reset();
        Engine::Runtime::Reset();
    }

    // Looks a placement up by class or interface. EXPECT is used since the ASSERT macros work only
    // in functions that return void, and this one returns a reference.
    template <class T>
    T& Ad() {
        T* ad = manager->GetRewardedAd<T>();
        EXPECT_NE(ad, nullptr);
        return *ad;
    }

    // Holds the saved cooldown counters that the models work on. Writing a counter here takes
    // effect at the placement's next decision.
    RewardedAdManagerData data;
    ScriptedAdManager ads;
    Stages stages;
    Analytics analytics;
    CurrencyData<int> coins, gems;
    // The wallets take their currency data and the analytics by name, so those members must be
    // declared above them: members are built in the order of declaration.
    SoftCurrencyWalletModel coinWallet{coins, analytics};
    HardCurrencyWalletModel gemWallet{gems, analytics};
    ScriptedRandom random;
    ClutchSettings clutch;
    DoubleSettings doubleReward;
    GiftSettings gift;
    InterstitialSettings interstitial;
    PopupManagerModel popups;
    Shop shop;
    Engine::Event<> animationsFinished;
    bool tutorialRunning = false;
    int highestRestaurant = 0;
    EnergyClock clock;
    RefillSettings energySettings;
    EnergyData energyData;
    // Not owned here; the component belongs to the scene that Runtime::Reset clears.
    EnergyHost* host = nullptr;
    std::unique_ptr<EnergyModel> energy;
    std::unique_ptr<AdModelFactory::Dependencies> dependencies;
    std::unique_ptr<RewardedAdManagerModel> manager;
};

TEST(BaseAdModelTest, TheLabelShowsTheMessageOfTheFlagSetLastAndInteractabilityNeedsBoth) {
    ScriptedAdManager ads;
    UpgradeRewardAdModel ad(ads);
    struct Case {
        bool adAvailable, connected;
        const char* term;
    };
    // After Initialize the label comes from the connection flag. So the first case reads
    // "Main/watch_ad_button" although no ad is available, and only IsInteractable tells that the
    // button can't be used.
    for (const Case c :
         {Case{false, true, "Main/watch_ad_button"}, Case{true, false, "Generic/generic_no_internet"},
          Case{true, true, "Main/watch_ad_button"}}) {
        ad.Initialize(c.adAvailable, c.connected);
        EXPECT_EQ(ad.ButtonLocalizationTerm(), c.term) << c.adAvailable << c.connected;
        EXPECT_EQ(ad.IsInteractable(), c.adAvailable && c.connected);
        // The same model is initialized three times, so each pass ends its own initialization
        // first.
        ad.Dispose();
    }
    // Losing the connection while an ad is loaded, then regaining it.
    ad.SetHasInternetConnection(false);
    EXPECT_EQ(ad.ButtonLocalizationTerm(), "Generic/generic_no_internet");
    EXPECT_FALSE(ad.IsInteractable());
    // Still offline here, yet the label turns to the loading text, because the flag set last
    // decides the message.
    ad.SetIsAdAvailable(false);
    EXPECT_EQ(ad.ButtonLocalizationTerm(), "Main/ad_loading");
    ad.SetIsAdAvailable(true);
    // Set last, so this call decides the label, and it makes both flags true, which the button
    // needs before it can be pressed.
    ad.SetHasInternetConnection(true);
    EXPECT_EQ(ad.ButtonLocalizationTerm(), "Main/watch_ad_button");
    EXPECT_TRUE(ad.IsInteractable());
}

TEST_F(RewardedAdsTest, TheManagerOrdersItsPlacementsAndSharesTheLatestAvailabilityWithAll) {
    manager->Initialize();
    const auto& list = manager->RewardedAds();
    // Stops the test on a wrong count, because the checks below index up to list[5].
    ASSERT_EQ(list.size(), 6u);
    // Each placement is an IAdModel, so a lookup by that base type ends at the first entry.
    EXPECT_EQ(manager->GetRewardedAd<IAdModel>(), list[0]);
    EXPECT_NE(dynamic_cast<ClutchAdModel*>(list[0]), nullptr);
    EXPECT_NE(dynamic_cast<DoubleRewardModel*>(list[1]), nullptr);
    EXPECT_NE(dynamic_cast<EnergyRewardAdModel*>(list[2]), nullptr);
    EXPECT_NE(dynamic_cast<UpgradeRewardAdModel*>(list[3]), nullptr);
    EXPECT_NE(dynamic_cast<DailyDealRewardAdModel*>(list[4]), nullptr);
    EXPECT_EQ(manager->GetRewardedAd<RandomRewardModel>(), list[5]);
    // The cast goes across from one interface to another on the same object, so equal addresses
    // show that RandomReward returns the listed placement and not a second one.
    EXPECT_EQ(&manager->RandomReward(), dynamic_cast<IRandomRewardModel*>(list[5]));

    // Every placement and the interstitial take the event's value, whichever format it came from.
    ads.rewardedReady = false;
    // Rewarded is unready while the event says true. A placement that asked the network again
    // instead of taking the event's value would fail here; the second half swaps all three values.
    ads.interstitialReady = true;
    ads.availabilityChanged.Invoke(true);
    for (IAdModel* ad : list)
        EXPECT_TRUE(ad->IsAdAvailable());
    EXPECT_TRUE(manager->StageInterstitialAd()->IsAdAvailable());
    ads.rewardedReady = true;
    ads.interstitialReady = false;
    ads.availabilityChanged.Invoke(false);
    for (IAdModel* ad : list)
        EXPECT_FALSE(ad->IsAdAvailable());
    EXPECT_FALSE(manager->StageInterstitialAd()->IsAdAvailable());
}

TEST_F(RewardedAdsTest, TheInterstitialStartsFromTheReadinessOfRewardedAds) {
    for (const bool rewardedReady : {true, false}) {
        ads.rewardedReady = rewardedReady;
        // The two flags are opposites in both passes, so the result shows which of them was read.
        ads.interstitialReady = !rewardedReady;
        // Each pass needs a new manager because the starting value is taken in Initialize. The
        // fixture's own manager stays uninitialized in this test.
        RewardedAdManagerModel fresh(ads, std::make_unique<AdModelFactory>(*dependencies), nullptr);
        fresh.Initialize();
        EXPECT_EQ(fresh.StageInterstitialAd()->IsAdAvailable(), rewardedReady);
        for (IAdModel* ad : fresh.RewardedAds())
            EXPECT_EQ(ad->IsAdAvailable(), rewardedReady);
    }
}

TEST_F(RewardedAdsTest, AContinueAfterALostStageFourAddsHalfTheGuestsAndRestartsBothCounters) {
    manager->Initialize();
    int anyGranted = 0;
    manager->OnAnyRewardGranted().Add([&] { ++anyGranted; });
    auto& offer = Ad<IClutchAdModel>();
    // Stage 4 opens the enabled interval, and no stars selects SecondChance. The start event also
    // takes the interstitial counter from 3 to 2, which is the value in the saved text at the end,
    // where counters at 0 are left out.
    stages.Play(4, 0);
    ASSERT_TRUE(offer.IsVisible());
    EXPECT_EQ(offer.CurrentType(), ClutchAdType::SecondChance);
    EXPECT_EQ(offer.DescriptionTerm(), "Main/reward_second_chance");
    offer.ShowAd();
    ASSERT_EQ(ads.shows, (std::vector<std::string>{"Rewarded SecondChance"}));
    ads.Reward();
    EXPECT_EQ(stages.continues, (std::vector<float>{0.5f}));
    // Both counters restart although only SecondChance was paid: 2 + 1 = 3 here and 1 + 1 = 2 for
    // LastPush.
    EXPECT_EQ(data.SecondChance->Cooldown, 3);
    EXPECT_EQ(data.LastPush->Cooldown, 2);
    EXPECT_FALSE(offer.IsVisible());
    EXPECT_EQ(anyGranted, 1);
    offer.ShowAd();
    EXPECT_EQ(ads.shows.size(), 1u) << "a second tap after the reward does nothing";

    // The continued attempt stops again: no offer; leaving reports nothing and counts nothing down.
    stages.Stop(4, 0);
    EXPECT_FALSE(offer.IsVisible());
    stages.stageFinished.Invoke();
    EXPECT_EQ(data.SecondChance->Cooldown, 3);
    // The accepted offer is the only entry: neither the second stop nor the finish adds a refusal.
    EXPECT_EQ(analytics.log, (Log{"second_chance 4"}));
    EXPECT_TRUE(manager->StageCooldownAdManager()->WasAnyRewardGranted());

    // Saved as the save writes it.
    EXPECT_EQ(
        Quorvane::Serialization::Json::Serialize(data),
        R"({"doubleReward":{},"secondChance":{"cooldown":3},"lastPush":{"cooldown":2},"randomReward":{},)"
        R"("interstitialAd":{"cooldown":2}})");
}

TEST_F(RewardedAdsTest, TheContinueOfferFollowsStarsIntervalsAndCountersAndAKindOfNoneShowsAsUnknown) {
    manager->Initialize();
    auto& offer = Ad<IClutchAdModel>();
    struct Case {
        int stage, stars, secondChance, lastPush;
        bool visible;
        ClutchAdType type;
    };
    // The type is compared only when the offer is visible or None is expected, so the one in the
    // first case is a filler. The last case must stay last: its three stars leave the kind at
    // None, which the part after the loop needs.
    for (const Case c :
         {Case{3, 0, 0, 0, false, ClutchAdType::SecondChance},  // before the enabled interval
          Case{4, 0, 2, 0, false, ClutchAdType::None},          // LastPush needs a star
          Case{4, 2, 0, 0, true, ClutchAdType::LastPush}, Case{9, 3, 0, 0, false, ClutchAdType::None}}) {
        // Preset before Play, because the offer is decided when the stage stops. In the second
        // case SecondChance is still cooling down and zero stars rule out LastPush, so no kind is
        // left.
        data.SecondChance->Cooldown = c.secondChance;
        data.LastPush->Cooldown = c.lastPush;
        stages.Play(c.stage, c.stars);
        EXPECT_EQ(offer.IsVisible(), c.visible) << "stage " << c.stage << ", stars " << c.stars;
        if (c.visible || c.type == ClutchAdType::None) {
            EXPECT_EQ(offer.CurrentType(), c.type) << "stage " << c.stage << ", stars " << c.stars;
        }
    }
    // Without a prepared kind the ad manager is still asked, under the source Unknown, and a paid ad
    // continues the stage with no further guests and starts no cooldown.
    ads.shows.clear();
    stages.continues.clear();
    offer.ShowAd();
    EXPECT_EQ(ads.shows, (std::vector<std::string>{"Rewarded Unknown"}));
    ads.Reward();
    EXPECT_EQ(stages.continues, (std::vector<float>{0.0f}));
    EXPECT_EQ(data.SecondChance->Cooldown, 0);
    EXPECT_EQ(data.LastPush->Cooldown, 0);
    EXPECT_FALSE(offer.IsVisible());

    // A refused offer is reported once, at the finish, and both counters count down.
    data.SecondChance->Cooldown = 0;
    // LastPush is still cooling down, which does not block SecondChance: with no stars, stage 5
    // offers it from the interval that starts at 4.
    data.LastPush->Cooldown = 1;
    stages.Play(5, 0);
    ASSERT_TRUE(offer.IsVisible());
    // Drops what the earlier stages logged, so the finish must account for the single line checked
    // next.
    analytics.log.clear();
    stages.stageFinished.Invoke();
    EXPECT_EQ(analytics.log, (Log{"refuse_second_chance 5"}));
    EXPECT_EQ(data.LastPush->Cooldown, 0);
    // A counter already at 0 stays there and does not become negative, while the other went from 1
    // to 0.
    EXPECT_EQ(data.SecondChance->Cooldown, 0);
}

TEST(StageIntervalTest, TheIntervalOfAStageIsTheLastOneStartingAtOrBeforeIt) {
    // The fourth field is the starting stage, so these intervals start at 0 and 10.
    const std::vector<ClutchAdIntervalSettings> intervals{{true, 0.1f, 0, 0, 0, 0},
                                                          {true, 0.2f, 0, 10, 0, 0}};
    const std::vector<ClutchAdIntervalSettings> late{{true, 0.3f, 0, 3, 0, 0}};
    struct Case {
        const std::vector<ClutchAdIntervalSettings>* list;
        int stage;
        std::optional<int> start;
    };
    // Stage 9 still belongs to the interval from 0, and stage 10 already to the one from 10. Stage
    // 2 lies before the only interval of its list, and a null list is accepted; both find nothing.
    for (const Case c : {Case{&intervals, 9, 0}, Case{&intervals, 10, 10}, Case{&intervals, 40, 10},
                         Case{&late, 2, std::nullopt}, Case{&late, 3, 3}, Case{nullptr, 5, std::nullopt}}) {
        auto found = FindStageInterval(c.list, c.stage);
        // Turned into an optional so that finding nothing can be compared like any other result.
        EXPECT_EQ(found ? std::optional<int>(found->StartingStage()) : std::nullopt, c.start) << c.stage;
    }
}

TEST_F(RewardedAdsTest, DoubleCoinsDoubleTheCreditedCoinsInGreenButNotAfterAContinue) {
    manager->Initialize();
    auto& offer = Ad<IDoubleRewardModel>();
    // The offer is based on these credited coins, not on the goal progress of 12 set below.
    stages.creditedStageCoins = 150;
    // Whatever the goal: a stage whose goal progress counts reactions still doubles its coins.
    stages.goalProgress = 12;
    stages.Play(4, 3);
    ASSERT_TRUE(offer.IsVisible());
    EXPECT_EQ(offer.RewardText(),
              "<sprite name=\"Soft0\"> 150 <sprite name=\"Right_Arrow\"> <color=#29C622>300</color>");
    EXPECT_EQ(offer.DescriptionTerm(), "Main/reward_increase_double");
    offer.ShowAd();
    EXPECT_EQ(ads.shows, (std::vector<std::string>{"Rewarded DoubleReward"}));
    ads.Reward();
    // Only the extra half is paid, since the first 150 count as credited by the stage. The stage
    // manager, however, is told the doubled total of 300.
    EXPECT_EQ(coinWallet.Current(), 150);
    EXPECT_EQ(stages.doubled, (std::vector<int>{300}));
    EXPECT_EQ(offer.RewardText(), "<sprite name=\"Soft0\"> 300");
    EXPECT_EQ(offer.DescriptionTerm(), "Main/reward_applied");
    EXPECT_EQ(offer.ButtonLocalizationTerm(), "Main/reward_increase_double_applied");
    EXPECT_EQ(data.DoubleReward->Cooldown, 3);
    EXPECT_EQ(analytics.log, (Log{"coins_doubled 4 150"}));
    stages.stageFinished.Invoke();
    // This counter goes down at the finish of the very stage that paid, from 3 to 2, whereas the
    // continue counters stay put in that case.
    EXPECT_EQ(data.DoubleReward->Cooldown, 2);

    // A continue paid in the stage keeps the offer away at its end, even with every star.
    data.DoubleReward->Cooldown = 0;
    auto& clutchAd = Ad<IClutchAdModel>();
    // No stars brings up the continue offer; the double-coins counter was set to 0 just before, so
    // a cooldown can't be what hides that offer later.
    stages.Play(5, 0);
    clutchAd.ShowAd();
    ads.Reward();
    // Stop instead of Play, so no new start comes in between and the continue still belongs to
    // this attempt. Three stars would otherwise be enough for the offer.
    stages.Stop(5, 3);
    EXPECT_FALSE(offer.IsVisible());
}

TEST_F(RewardedAdsTest, TheInterstitialShowsAtTheThirdStartAndLeavesAnUnloadedAdToTheAdManager) {
    manager->Initialize();
    IStageInterstitialAdModel& ad = *manager->StageInterstitialAd();
    EXPECT_EQ(ad.Cooldown(), 3) << "a counter of 0 restarts at cooldown + 1";
    std::vector<int> counters;
    for (int i = 0; i < 3; ++i) {
        stages.stageStarted.Invoke();
        counters.push_back(ad.Cooldown());
        if (i < 2) {
            EXPECT_TRUE(ads.shows.empty());
        }
    }
    // The third start brings the counter to 0, shows the ad and restarts it within the same event,
    // so 3 is read and not 0.
    EXPECT_EQ(counters, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(ads.shows, (std::vector<std::string>{"Interstitial Interstitial"}));

    // The placement still counts the ad as available while the network has just lost it: the request is
    // made, the ad manager refuses it, and the counter restarts all the same.
    ads.shows.clear();
    // Two starts bring the counter from 3 to 1, which makes the next start the one that is due.
    stages.stageStarted.Invoke();
    stages.stageStarted.Invoke();
    // Changed without firing the event, so the placement's own flag stays true.
    ads.interstitialReady = false;
    ASSERT_TRUE(ad.IsAdAvailable());
    stages.stageStarted.Invoke();
    EXPECT_EQ(ads.shows, (std::vector<std::string>{"Interstitial Interstitial"}));
    EXPECT_EQ(ad.Cooldown(), 3);

    // Unavailable by the placement's own flag: no request, and the counter waits at 0.
    ads.shows.clear();
    ads.availabilityChanged.Invoke(false);
    // Four starts from 3 give 2, 1, 0 and 0: a due ad that is unavailable waits and does not run
    // below zero.
    for (int i = 0; i < 4; ++i)
        stages.stageStarted.Invoke();
    EXPECT_EQ(ad.Cooldown(), 0);
    EXPECT_TRUE(ads.shows.empty());
    ads.interstitialReady = true;
    ads.availabilityChanged.Invoke(true);
    // The counter has waited at 0, so the first start after the ad returns shows it at once.
    stages.stageStarted.Invoke();
    EXPECT_EQ(ads.shows, (std::vector<std::string>{"Interstitial Interstitial"}));
    EXPECT_EQ(ad.Cooldown(), 3);
}

TEST_F(RewardedAdsTest, TheEnergyRefillIsArmedByEachOpeningAndGreyWithoutRefillsLeft) {
    manager->Initialize();
    auto& refill = Ad<IEnergyRewardAdModel>();
    // The popup and its view are put together by hand, with the view's object as a child of the
    // popup's.
    Engine::GameObject* popupObject = Engine::GameObject::Create("EnergyPopup");
    auto* popup = popupObject->AddComponent<EnergyUIPopup>();
    Engine::GameObject* viewObject =
        Engine::GameObject::Create("EnergyRewardAd", popupObject->GetTransform());
    auto* button = viewObject->AddComponent<ButtonBehaviourUI>();
    auto* background = ViewBuilder::AddImage(viewObject, "RewardAdButtonBlue");
    auto* label =
        Engine::GameObject::Create("Label", viewObject->GetTransform())->AddComponent<Engine::Text>();
    auto* term = label->GetGameObject()->AddComponent<TextLocalizer>();
    auto* reward =
        Engine::GameObject::Create("Reward", viewObject->GetTransform())->AddComponent<Engine::Text>();
    auto* view = viewObject->AddComponent<EnergyRewardAdView>();
    // The parts must be in place before the controller initializes, because that step already
    // writes the reward text checked below.
    view->SetButtonParts(button, term);
    view->SetRewardParts(reward, background, "RewardAdButtonBlue", "RewardAdButtonGray");
    EnergyRewardAdController controller(refill, view, popup, *energy);
    controller.Initialize();
    EXPECT_EQ(reward->GetText(), "+4 <sprite name=\"Energy\">");

    // The status passed with the opening event decides whether the refill is armed, so this one
    // leaves the button grey although an ad is ready.
    energy->OnOpenPopup().Invoke(EnergyPopupStatus::FailMaxDailyAds);
    EXPECT_FALSE(refill.IsButtonAvailable());
    EXPECT_FALSE(button->Interactable()) << "not pressable even with an ad loaded";
    EXPECT_EQ(background->Sprite(), "RewardAdButtonGray");

    energy->OnOpenPopup().Invoke(EnergyPopupStatus::SuccessGetEnergy);
    EXPECT_TRUE(refill.IsButtonAvailable());
    EXPECT_EQ(background->Sprite(), "RewardAdButtonBlue");
    refill.ShowAd();
    ads.Reward();
    // The starting 2 plus the refill of 4.
    EXPECT_EQ(energy->CurrentEnergy(), 6);
    EXPECT_FALSE(popupObject->ActiveSelf()) << "the popup closes with the refill";
    // One opening pays one refill; the model stays disarmed until the next opening event, which
    // also clears the granted flag.
    EXPECT_FALSE(refill.IsButtonAvailable());
    // A later opening re-arms it.
    energy->OnOpenPopup().Invoke(EnergyPopupStatus::SuccessGetEnergy);
    EXPECT_TRUE(refill.IsButtonAvailable());
    EXPECT_FALSE(refill.WasRewardGranted());
    // Ends the controller while the view, the popup and the energy model it was given still exist.
    controller.Dispose();
}

TEST(UpgradeRewardAdTest, AFreeUpgradeRaisesOneLevelOnceAndRefusesAnEntityAtItsMaximum) {
    ScriptedAdManager ads;
    Testing::AnalyticsManagerDouble analytics;
    Shop shop;
    CurrencyData<int> coins, gems;
    SoftCurrencyWalletModel coinWallet(coins, analytics);
    HardCurrencyWalletModel gemWallet(gems, analytics);
    // Two entries stand for levels 0 and 1, so a single upgrade from 0 reaches the maximum.
    const WorkerSettings settings(std::vector<WorkerLevelSettings>{{1, 0, 0, false}, {1, 0, 0, true}});
    UpgradableEntitySettings<WorkerSettings> table(settings);
    TempEntityUpgradeHandlerData level(0);
    EntityUpgradeHandler handler(UpgradableEntityType::Worker, level, table, coinWallet, gemWallet, analytics,
                                 shop);
    UpgradeRewardAdModel ad(ads);
    ad.Initialize(true, true);
    Engine::GameObject* go = Engine::GameObject::Create("UpgradeRewardAd");
    auto* view = go->AddComponent<UpgradeRewardAdView>();
    UpgradeRewardAdController controller(ad, *view);
    controller.Initialize();
    int granted = 0;
    controller.OnRewardGranted().Add([&] { ++granted; });

    ad.ShowAd();
    ads.Reward();
    EXPECT_EQ(level.Level(), 0) << "nothing armed: nothing paid";
    // Arms the ad with this handler. A further ad needs another Show, which is why the same call
    // comes again before the third ad.
    controller.Show(handler);
    ad.ShowAd();
    ads.Reward();
    EXPECT_EQ(level.Level(), 1);
    ad.ShowAd();
    // Reward emptied the stored callback, so a request that got through would have left a new one
    // here.
    EXPECT_FALSE(ads.pending) << "a second tap before the popup closes does nothing";
    // Starts capturing only now, so the warning must come from the refused upgrade.
    Testing::LogCapture log;
    controller.Show(handler);
    ad.ShowAd();
    ads.Reward();
    EXPECT_EQ(level.Level(), 1) << "at its maximum: refused, not thrown";
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "free-upgrade ad"));
    // Each of the three rewarded ads counts: the one with nothing armed, the one that raised the
    // level and the one refused at the maximum. The ignored second tap does not, as no ad was
    // shown.
    EXPECT_EQ(granted, 3);
    controller.Dispose();
}

TEST(DailyDealRewardAdTest, EachAdCompletesTheDealThatAskedLastAndIsReadyAtOnce) {
    ScriptedAdManager ads;
    DailyDealRewardAdModel ad(ads);
    ad.Initialize(true, true);
    Log deals;
    ad.ShowAd();
    ads.Reward();
    EXPECT_TRUE(deals.empty()) << "no callback set: nothing paid";
    ad.SetCallback([&] { deals.push_back("first"); });
    ad.ShowAd();
    ads.Reward();
    // Unlike the energy refill, this placement is ready again right after paying, because several
    // deals may ask for an ad in turn.
    EXPECT_TRUE(ad.IsButtonAvailable());
    EXPECT_FALSE(ad.WasRewardGranted());
    ad.SetCallback([&] { deals.push_back("second"); });
    ad.ShowAd();
    ads.Reward();
    ad.ShowAd();
    ads.Reward();
    // The callback stays until the next deal replaces it; the daily deals refuse a sold deal themselves.
    EXPECT_EQ(deals, (Log{"first", "second", "second"}));
}

TEST(RandomRewardAmountTest, TheBaseAmountGrowsWithTheUnlockedRestaurants) {
    const RandomCurrencyRewardSettings amounts(0, {{100, 1}, {400, 3}});
    // The last entry at or below the count applies: 2 restaurants still give 100, and 6 give 400.
    // With 0 none applies and the base is 0.
    for (auto [restaurants, base] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 100}, {2, 100}, {3, 400}, {6, 400}})
        EXPECT_EQ(RandomRewardModel::BaseAmount(amounts, restaurants), base) << restaurants;
}

TEST_F(RewardedAdsTest, TheGiftOpensAfterTheAnimationsWithItsAmountAndACancelRestartsItsCooldown) {
    manager->Initialize();
    auto& giftModel = manager->RandomReward();
    std::vector<RandomRewardType> offers;
    std::string amount;
    giftModel.OnShowOffer().Add([&](RandomRewardType type) { offers.push_back(type); });
    giftModel.OnRewardTextChanged().Add([&](const std::string& text) { amount = text; });

    struct Case {
        float variance;
        int restaurant;
        float draw;
        int expected;
    };
    // With no variance the draw has no effect on the amount. A variance of 0.5 spreads the base of
    // 100 from 50 to 150, which draws 0 and 1 hit at the ends.
    for (const Case c :
         {Case{0, 0, 0.9f, 100}, Case{0, 2, 0.1f, 400}, Case{0.5f, 0, 0, 50}, Case{0.5f, 0, 1, 150}}) {
        gift.coins = std::make_shared<RandomCurrencyRewardSettings>(
            c.variance, std::vector<RandomCurrencyAmountSettings>{{100, 1}, {400, 3}});
        // This is an index from 0, while the amounts count unlocked restaurants. An index of 2
        // means three restaurants and so the base of 400.
        highestRestaurant = c.restaurant;
        // The first value picks the kind of reward and the second the amount within its range.
        random.values = {0.5f, c.draw};
        animationsFinished.Invoke();
        // An offer takes two steps in these tests: the end of the animations makes the model
        // evaluate the gift, then the popup manager is told to open what is waiting.
        popups.TriggerPopups();
        EXPECT_EQ(giftModel.CurrentRewardAmount(), c.expected) << c.variance << " " << c.draw;
        EXPECT_EQ(amount, std::to_string(c.expected));
    }
    EXPECT_EQ(offers, std::vector<RandomRewardType>(4, RandomRewardType::SoftCurrency));

    int closed = 0;
    giftModel.OnClose().Add([&] { ++closed; });
    // The offers opened above have logged lines too, so they are dropped before the cancel is
    // checked.
    analytics.log.clear();
    giftModel.Cancel();
    EXPECT_EQ(data.RandomReward->Cooldown, 3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(analytics.log, (Log{"random_reward_close SoftCurrency"}));
    // Counting down: closed again only after three finished stages.
    for (int i = 0; i < 3; ++i) {
        animationsFinished.Invoke();
        popups.TriggerPopups();
        // The check comes before the finish event, so it sees counters 3, 2 and 1. The third
        // finish brings 0, and the next evaluation offers the gift again.
        EXPECT_EQ(offers.size(), 4u) << "stage " << i;
        stages.stageFinished.Invoke();
    }
    animationsFinished.Invoke();
    popups.TriggerPopups();
    EXPECT_EQ(offers.size(), 5u);
    giftModel.ShowAd();
    ads.Reward();
    // The script has only the value 1 left, so the new draw lands once more at the top of the
    // range from 50 to 150.
    EXPECT_EQ(coinWallet.Current(), 150) << "the last draw's amount is paid";
}

TEST_F(RewardedAdsTest, AGiftWithNothingToDrawIsNotOfferedAndNeverEnergyWhileEnergyIsInfinite) {
    manager->Initialize();
    auto& giftModel = manager->RandomReward();
    std::vector<RandomRewardType> offers;
    giftModel.OnShowOffer().Add([&](RandomRewardType type) { offers.push_back(type); });

    energyData.Energy = EnergyModel::INFINITE_ENERGY;
    ASSERT_TRUE(energy->HasInfiniteEnergy());
    gift.SetChances({{RandomRewardType::Energy, 5}, {RandomRewardType::HardCurrency, 1}});
    // If energy kept its weight of 5 out of 6, the draws 0 and 0.5 would pick it. Gems in all
    // three passes show that it was taken out before drawing.
    for (float draw : {0.0f, 0.5f, 0.99f}) {
        random.values = {draw, 0.5f};
        animationsFinished.Invoke();
        popups.TriggerPopups();
    }
    EXPECT_EQ(offers, std::vector<RandomRewardType>(3, RandomRewardType::HardCurrency));

    struct Case {
        const char* label;
        std::vector<RandomRewardChance> chances;
    };
    // Four ways to have nothing to draw. Energy is still infinite at this point, which is what
    // empties the first case.
    const Case cases[] = {{"only energy", {{RandomRewardType::Energy, 1}}},
                          {"no weight", {{RandomRewardType::SoftCurrency, 0}}},
                          {"no kind", {}},
                          {"a kind without amounts", {{RandomRewardType::None, 1}}}};
    for (const Case& c : cases) {
        // One capture per case, so a warning from an earlier case can't satisfy the check.
        Testing::LogCapture log;
        gift.SetChances(c.chances);
        animationsFinished.Invoke();
        popups.TriggerPopups();
        // The three offers come from the loop above; none may be added here.
        EXPECT_EQ(offers.size(), 3u) << c.label;
        EXPECT_FALSE(giftModel.IsButtonAvailable()) << c.label;
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "random gift")) << c.label;
    }

    // A tutorial step keeps it away, and a stage placement that paid keeps the animations from offering it.
    energyData.Energy = 2;
    gift.SetChances({{RandomRewardType::SoftCurrency, 1}});
    tutorialRunning = true;
    animationsFinished.Invoke();
    popups.TriggerPopups();
    EXPECT_EQ(offers.size(), 3u);
    EXPECT_FALSE(giftModel.IsButtonAvailable());
    tutorialRunning = false;
    // No animations event is fired this time, so the fourth offer can only come from the closing
    // shop.
    shop.close.Invoke();
    popups.TriggerPopups();
    EXPECT_EQ(offers.size(), 4u) << "closing the shop evaluates it";
}

TEST_F(RewardedAdsTest, AKindWhoseAmountsStartLaterKeepsItsWeightAndOffersABaseOfZero) {
    manager->Initialize();
    auto& giftModel = manager->RandomReward();
    std::vector<RandomRewardType> offers;
    giftModel.OnShowOffer().Add([&](RandomRewardType type) { offers.push_back(type); });
    std::vector<std::string> texts;
    giftModel.OnRewardTextChanged().Add([&](const std::string& text) { texts.push_back(text); });
    // Coins only from the third restaurant on; the player has the first.
    gift.coins = std::make_shared<RandomCurrencyRewardSettings>(
        0.0f, std::vector<RandomCurrencyAmountSettings>{{400, 3}});
    gift.SetChances({{RandomRewardType::SoftCurrency, 1}, {RandomRewardType::HardCurrency, 1}});
    // Equal weights divide the draws at 0.5, so 0.25 falls to coins and 0.75 to gems. Had coins
    // been dropped for their base of 0, both draws would give gems.
    for (float draw : {0.25f, 0.75f}) {
        random.values = {draw, 0.5f};
        animationsFinished.Invoke();
        popups.TriggerPopups();
    }
    EXPECT_EQ(offers, (std::vector<RandomRewardType>{RandomRewardType::SoftCurrency,
                                                     RandomRewardType::HardCurrency}));
    // Coins show "0" because no amount applies yet to one restaurant; gems show their fixed 5.
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "5"}));
}

TEST(RewardedAdManagerDataTest, MissingCountersReadAsZero) {
    // The text has three kinds of gap: an entry without a counter, an entry that is null and two
    // entries that are absent.
    auto data = Quorvane::Serialization::Json::Deserialize<RewardedAdManagerData>(
        R"({"secondChance":{"cooldown":2},"lastPush":{},"doubleReward":null})");
    // Must run before the counters are read: it supplies the null and absent entries, and it
    // leaves the 2 that was loaded as it is.
    data.FillMissing();
    EXPECT_EQ(data.SecondChance->Cooldown, 2);
    for (const auto* entry : {&data.DoubleReward, &data.LastPush, &data.RandomReward, &data.InterstitialAd}) {
        // Checked first because the next line dereferences the entry.
        ASSERT_NE(*entry, nullptr);
        EXPECT_EQ((*entry)->Cooldown, 0);
    }
}

}  // namespace
