#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/threading/TaskRunner.h"
#include "persistence/remote_config/holders/RemoteAchievementSettings.h"
#include "persistence/remote_config/holders/RemoteAppTrackingTransparencySettings.h"
#include "persistence/remote_config/holders/RemoteCatalogSettings.h"
#include "persistence/remote_config/holders/RemoteClutchAdSettings.h"
#include "persistence/remote_config/holders/RemoteComboSettings.h"
#include "persistence/remote_config/holders/RemoteCompanionSettings.h"
#include "persistence/remote_config/holders/RemoteDailyDealsSettings.h"
#include "persistence/remote_config/holders/RemoteDeveloperSettings.h"
#include "persistence/remote_config/holders/RemoteDoubleRewardSettings.h"
#include "persistence/remote_config/holders/RemoteEnergySettings.h"
#include "persistence/remote_config/holders/RemoteFastServiceSettings.h"
#include "persistence/remote_config/holders/RemoteFeatureUnlockSettings.h"
#include "persistence/remote_config/holders/RemoteGameBalanceSettings.h"
#include "persistence/remote_config/holders/RemoteGameSpeedSettings.h"
#include "persistence/remote_config/holders/RemoteHelperIndicatorSettings.h"
#include "persistence/remote_config/holders/RemoteIAPManagerSettings.h"
#include "persistence/remote_config/holders/RemoteLimitedTimeBundleSettings.h"
#include "persistence/remote_config/holders/RemoteLocalNotificationPopupSettings.h"
#include "persistence/remote_config/holders/RemoteQuestManagerSettings.h"
#include "persistence/remote_config/holders/RemoteRandomRewardSettings.h"
#include "persistence/remote_config/holders/RemoteRateUsSettings.h"
#include "persistence/remote_config/holders/RemoteRestaurantManagerSettings.h"
#include "persistence/remote_config/holders/RemoteStageInterstitialAdSettings.h"
#include "persistence/remote_config/holders/RemoteStageManagerSettings.h"
#include "persistence/remote_config/holders/RemoteTutorialSettings.h"
#include "persistence/remote_config/holders/RemoteWalletsManagerSettings.h"
#include "persistence/remote_config/holders/RemoteWavesBalanceSettings.h"
#include "persistence/tests/RemoteConfigTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Quorvane::RemoteConfig::RemoteSettings;
using Quorvane::Threading::MainThread;

using RemoteConfigTesting::DefaultText;
using RemoteConfigTesting::DefaultWith;

class RemoteSettingsHoldersTest : public RemoteConfigTesting::RemoteConfigFixture {
protected:
    void SetUp() override {
        RemoteConfigFixture::SetUp();
        mainThread = std::this_thread::get_id();
    }

    /// Counts `OnUpdate` and checks that each comes on the main thread.
    void Listen(Engine::Event<>& onUpdate) {
        onUpdate.Add([this] {
            ++updates;
            if (std::this_thread::get_id() != mainThread)
                ++offMainThread;
        });
    }

    std::thread::id mainThread;
    std::atomic<int> updates{0};
    std::atomic<int> offMainThread{0};
};

TEST_F(RemoteSettingsHoldersTest, AHolderAskedForBeforeTheRegistryIsInitializedFails) {
    EXPECT_THROW(RemoteEnergySettings::Instance(), Quorvane::InvalidOperationException);
    MakeManager();
    InitializeRegistry();
    EXPECT_NO_THROW(RemoteEnergySettings::Instance());
}

TEST_F(RemoteSettingsHoldersTest,
       AnEnergyOverrideInTheValuesFileReachesTheHolderOnTheMainThreadAfterActivation) {
    WriteData(Platform::Firebase::RemoteConfigSim::ValuesFileName,
              nlohmann::json{{"energySettings", DefaultWith("energy-settings", "maximumEnergy", 40)}}.dump());
    sim->SetCompletionMode(Platform::Firebase::CompletionMode::OwnThread);
    MakeManager(false);
    auto initialization =
        Quorvane::Threading::TaskRunner::Instance().Run([] { return RemoteSettings::Initialize(); });
    ASSERT_TRUE(PumpUntil([&] { return initialization.IsCompleted(); }));
    initialization.Result();

    auto& energy = RemoteEnergySettings::Instance();
    const IEnergySettings& settings = energy;
    int defaultMaximum = settings.MaxEnergy();
    ASSERT_NE(defaultMaximum, 40);
    Listen(energy.OnUpdate());

    manager->FetchRemoteConfig();
    ASSERT_TRUE(PumpUntil([&] { return updates.load() > 0; }));
    EXPECT_EQ(settings.MaxEnergy(), 40);
    EXPECT_EQ(offMainThread.load(), 0);
    EXPECT_TRUE(PumpUntil([&] { return manager->FetchSuccessfulDuringThisSession(); }));
    for (int i = 0; i < 5; ++i)
        Engine::Runtime::Step();
    EXPECT_EQ(updates.load(), 1);
}

TEST_F(RemoteSettingsHoldersTest, AHolderReadsANewValueAtOnceAndAnnouncesItOneMainThreadStepLater) {
    MakeManager();
    InitializeRegistry();
    auto& speed = RemoteGameSpeedSettings::Instance();
    Listen(speed.OnUpdate());
    sim->SetServerValue("gameSpeedSettings", DefaultWith("game-speed-settings", "waiterMoveSpeed", 12.5));

    manager->FetchRemoteConfig();
    runner->WaitIdle();
    EXPECT_EQ(speed.WaiterMoveSpeed(), 12.5f) << "the holder keeps no copy";
    EXPECT_EQ(updates.load(), 0);
    Engine::Runtime::Step();
    EXPECT_EQ(updates.load(), 1);
    EXPECT_EQ(offMainThread.load(), 0);
}

TEST_F(RemoteSettingsHoldersTest, TwoChangesInQuickSuccessionAreAnnouncedTwice) {
    MakeManager();
    InitializeRegistry();
    auto& rateUs = RemoteRateUsSettings::Instance();
    Listen(rateUs.OnUpdate());
    for (int priority : {70, 71}) {
        sim->SetServerValue("rateUsSettings", DefaultWith("rate-us-settings", "priority", priority));
        manager->FetchRemoteConfig();
        runner->WaitIdle();
    }
    Engine::Runtime::Step();
    EXPECT_EQ(updates.load(), 2);
    EXPECT_EQ(rateUs.Priority(), 71);
}

TEST_F(RemoteSettingsHoldersTest, APartReadBeforeAChangeOutlivesIt) {
    MakeManager();
    InitializeRegistry();
    const IRestaurantManagerSettings& restaurants = RemoteRestaurantManagerSettings::Instance();
    SettingsRef<std::vector<RestaurantSettings>> before = restaurants.Restaurants();
    auto json = nlohmann::json::parse(DefaultText("restaurant-settings"));
    json["restaurantSettings"][0]["cloudOffset"] = 7;
    sim->SetServerValue("restaurantSettings", json.dump());
    manager->FetchRemoteConfig();
    runner->WaitIdle();

    EXPECT_EQ(restaurants.Restaurants()->at(0).CloudOffset(), 7);
    EXPECT_NE(before->at(0).CloudOffset(), 7);
}

/// One holder: whether what it answers is its registry value's.
struct HolderCase {
    const char* name;
    std::function<bool()> answersItsValue;
};

void PrintTo(const HolderCase& value, std::ostream* out) {
    *out << value.name;
}

std::vector<HolderCase> Holders() {
    using R = RemoteSettings;
    return {
        {"Achievement",
         [] {
             return *RemoteAchievementSettings::Instance().Achievements() ==
                    R::AchievementSettings()->Value()->Achievements();
         }},
        {"AppTrackingTransparency",
         [] {
             const Quorvane::ATT::IAppTrackingTransparencySettings& s =
                 RemoteAppTrackingTransparencySettings::Instance();
             return !s.ShowPopup() && s.Time() == AppTrackingTransparencyTime::GameStart;
         }},
        {"Catalog",
         [] { return *RemoteCatalogSettings::Instance().Items() == R::CatalogSettings()->Value()->Items(); }},
        {"ClutchAd",
         [] {
             auto& h = RemoteClutchAdSettings::Instance();
             return *h.GeneralSettings() == R::ClutchAdSettings()->Value()->GeneralSettings() &&
                    *h.DynamicSettings() == R::ClutchAdSettings()->Value()->DynamicSettings();
         }},
        {"Combo",
         [] {
             auto& h = RemoteComboSettings::Instance();
             return *h.GeneralSettings() == R::ComboSettings()->Value()->GeneralSettings() &&
                    *h.DynamicSettings() == R::ComboSettings()->Value()->DynamicSettings();
         }},
        {"Companion",
         [] {
             auto& h = RemoteCompanionSettings::Instance();
             return h.InitialDelay() == R::CompanionSettings()->Value()->InitialDelay() &&
                    h.TypeSpeed() == R::CompanionSettings()->Value()->TypeSpeed();
         }},
        {"DailyDeals",
         [] {
             return *RemoteDailyDealsSettings::Instance().Deals() ==
                    R::DailyDealsSettings()->Value()->Deals();
         }},
        {"Developer", [] { return RemoteDeveloperSettings::Instance().DeveloperIds()->empty(); }},
        {"DoubleReward",
         [] {
             auto& h = RemoteDoubleRewardSettings::Instance();
             return *h.GeneralSettings() == R::DoubleRewardSettings()->Value()->GeneralSettings() &&
                    *h.DynamicSettings() == R::DoubleRewardSettings()->Value()->DynamicSettings();
         }},
        {"Energy",
         [] {
             auto& h = RemoteEnergySettings::Instance();
             auto v = R::EnergySettings()->Value();
             return h.TimePerEnergy() == v->TimePerEnergy() && h.EnergyPerGain() == v->EnergyPerGain() &&
                    h.EnergyCostType() == v->EnergyCostType() &&
                    h.RechargeCostType() == v->RechargeCostType() && h.MaxEnergy() == v->MaxEnergy() &&
                    h.StagePlayCost() == v->StagePlayCost() && h.FtueStage() == v->FtueStage() &&
                    h.RewardedVideoRecharge() == v->RewardedVideoRecharge() &&
                    h.RewardedVideoLimit() == v->RewardedVideoLimit() &&
                    h.EnergyHCCost() == v->EnergyHCCost() && h.EnergyHCAmount() == v->EnergyHCAmount() &&
                    h.HCCostMultiplier() == v->HCCostMultiplier();
         }},
        {"FastService",
         [] {
             auto& h = RemoteFastServiceSettings::Instance();
             auto v = R::FastServiceSettings()->Value();
             return *h.Thresholds() == v->Thresholds() && *h.ServeBonus() == v->ServeBonus() &&
                    h.MaximumSurplusTime() == v->MaximumSurplusTime() &&
                    h.GetThresholdsValues() == v->GetThresholdsValues();
         }},
        {"FeatureUnlock",
         [] {
             return RemoteFeatureUnlockSettings::Instance().ShopUnlock() ==
                    R::FeatureUnlockSettings()->Value()->ShopUnlock();
         }},
        {"GameBalance",
         [] {
             auto& h = RemoteGameBalanceSettings::Instance();
             return *h.Maps() == R::GameBalance()->Value()->Maps() &&
                    *h.GeneralBalanceSettings() == R::GameBalance()->Value()->GeneralBalanceSettings();
         }},
        {"GameSpeed",
         [] {
             auto& h = RemoteGameSpeedSettings::Instance();
             auto v = R::GameSpeedSettings()->Value();
             return h.MoveOrderToCounterDuration() == v->MoveOrderToCounterDuration() &&
                    h.MoveOrderToTableDuration() == v->MoveOrderToTableDuration() &&
                    h.CustomerMoveSpeed() == v->CustomerMoveSpeed() &&
                    h.WaiterMoveSpeed() == v->WaiterMoveSpeed() &&
                    h.MoveTicketToQueueDuration() == v->MoveTicketToQueueDuration();
         }},
        {"HelperIndicator",
         [] {
             return *RemoteHelperIndicatorSettings::Instance().Intervals() ==
                    R::HelperIndicatorSettings()->Value()->Intervals();
         }},
        {"IAPManager",
         [] {
             auto& h = RemoteIAPManagerSettings::Instance();
             const Quorvane::IAP::IIAPManagerSettings<GenericRewardSettings>& typed = h;
             const Quorvane::IAP::IIAPManagerSettings<>& plain = h;
             return *typed.IAPs() == R::IAPSettings()->Value()->IAPs() && *plain.IAPs() == *typed.IAPs();
         }},
        {"LimitedTimeBundle",
         [] {
             auto& h = RemoteLimitedTimeBundleSettings::Instance();
             return *h.General() == R::LimitedTimeBundleSettings()->Value()->General() &&
                    *h.LimitedTimeOffers() == R::LimitedTimeBundleSettings()->Value()->LimitedTimeOffers();
         }},
        {"LocalNotificationPopup",
         [] {
             auto& h = RemoteLocalNotificationPopupSettings::Instance();
             auto v = R::LocalNotificationPopupSettings()->Value();
             return h.Enabled() == v->Enabled() && h.Priority() == v->Priority() &&
                    h.TriggerValue() == v->TriggerValue();
         }},
        {"QuestManager",
         [] {
             return *RemoteQuestManagerSettings::Instance().Maps() == R::QuestSettings()->Value()->Maps();
         }},
        {"RandomReward",
         [] {
             auto& h = RemoteRandomRewardSettings::Instance();
             auto v = R::RandomRewardSettings()->Value();
             return *h.General() == v->General() && *h.SoftCurrency() == v->SoftCurrency() &&
                    *h.HardCurrency() == v->HardCurrency() && *h.Energy() == v->Energy();
         }},
        {"RateUs",
         [] {
             auto& h = RemoteRateUsSettings::Instance();
             auto v = R::RateUsSettings()->Value();
             return h.Enabled() == v->Enabled() && h.Priority() == v->Priority() &&
                    h.TriggerType() == v->TriggerType() && h.TriggerValue() == v->TriggerValue();
         }},
        {"RestaurantManager",
         [] {
             return *RemoteRestaurantManagerSettings::Instance().Restaurants() ==
                    R::RestaurantManagerSettings()->Value()->Restaurants();
         }},
        {"StageInterstitialAd",
         [] {
             auto& h = RemoteStageInterstitialAdSettings::Instance();
             auto v = R::StageInterstitialAdSettings()->Value();
             return h.Enabled() == v->Enabled() && h.Cooldown() == v->Cooldown() &&
                    h.MinimumStages() == v->MinimumStages() && h.PlacementType() == v->PlacementType();
         }},
        {"StageManager",
         [] {
             auto& h = RemoteStageManagerSettings::Instance();
             return *h.Stages() == R::StageSettings()->Value()->Stages() &&
                    *h.General() == R::StageSettings()->Value()->General();
         }},
        {"Tutorial",
         [] {
             return *RemoteTutorialSettings::Instance().StepSettings() ==
                    R::TutorialSettings()->Value()->StepSettings();
         }},
        {"WalletsManager",
         [] {
             return RemoteWalletsManagerSettings::Instance().InitialHC() ==
                    R::WalletsManagerSettings()->Value()->InitialHC();
         }},
        {"WavesBalance",
         [] { return *RemoteWavesBalanceSettings::Instance().Maps() == R::WavesBalance()->Value()->Maps(); }},
    };
}

class EveryHolderTest : public RemoteSettingsHoldersTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(EveryHolderTest, AnswersWithItsRegistryValue) {
    MakeManager();
    InitializeRegistry();
    EXPECT_TRUE(GetParam().answersItsValue());
}

INSTANTIATE_TEST_SUITE_P(Holders, EveryHolderTest, ::testing::ValuesIn(Holders()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
