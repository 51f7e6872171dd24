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
#include "persistence/tests/RemoteConfigTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Engine::LogType;
using Quorvane::RemoteConfig::RemoteConfigObject;
using Quorvane::RemoteConfig::RemoteSettings;
using RemoteConfigTesting::LogCapture;

using RemoteConfigTesting::DefaultText;
using RemoteConfigTesting::DefaultWith;

/// One row of the registry: its key, and whether the object's value is the default it should start from.
struct RegistryRow {
    std::string key;
    std::function<std::string()> keyOfObject;
    std::function<bool()> holdsItsDefault;
};

template <class T>
RegistryRow TextRow(RemoteConfigObject<T>* (*object)(), std::string key, std::string resource) {
    return {key, [object] { return object()->Key(); },
            [object, resource] {
                return *object()->Value() == Quorvane::Json::Deserialize<T>(DefaultText(resource));
            }};
}

template <class T>
RegistryRow CodeRow(RemoteConfigObject<T>* (*object)(), std::string key, T expected) {
    return {key, [object] { return object()->Key(); },
            [object, expected] { return *object()->Value() == expected; }};
}

std::vector<RegistryRow> Rows() {
    using R = RemoteSettings;
    return {
        TextRow(&R::IAPSettings, "iapSettings", "iap-settings"),
        TextRow(&R::CatalogSettings, "catalogSettings", "catalog-settings"),
        CodeRow(&R::DeveloperSettings, "developerSettings", DeveloperSettings{}),
        TextRow(&R::AchievementSettings, "achievementSettings", "achievement-settings"),
        CodeRow(&R::AppTrackingTransparencySettings, "appTrackingTransparencySettings",
                AppTrackingTransparencySettings{false, AppTrackingTransparencyTime::GameStart}),
        TextRow(&R::GameBalance, "gameBalance", "game-balance"),
        TextRow(&R::WavesBalance, "wavesBalance", "waves-balance"),
        TextRow(&R::QuestSettings, "questsSettings", "quests-settings"),
        TextRow(&R::StageSettings, "stageSettings", "stage-settings"),
        TextRow(&R::GameSpeedSettings, "gameSpeedSettings", "game-speed-settings"),
        TextRow(&R::RestaurantManagerSettings, "restaurantSettings", "restaurant-settings"),
        TextRow(&R::EnergySettings, "energySettings", "energy-settings"),
        TextRow(&R::TutorialSettings, "tutorialSettings", "tutorial-settings"),
        TextRow(&R::HelperIndicatorSettings, "helperIndicatorSettings", "helper-indicator-settings"),
        TextRow(&R::FastServiceSettings, "fastServiceSettings", "fast-service-settings"),
        TextRow(&R::CompanionSettings, "companionSettings", "companion-settings"),
        TextRow(&R::ComboSettings, "comboSettings", "combo-settings"),
        TextRow(&R::DoubleRewardSettings, "doubleRewardSettings", "double-reward-settings"),
        TextRow(&R::ClutchAdSettings, "clutchAdSettings", "clutch-ad-settings"),
        TextRow(&R::DailyDealsSettings, "dailyDealsSettings", "daily-deals-settings"),
        TextRow(&R::RandomRewardSettings, "randomRewardSettings", "random-reward-settings"),
        TextRow(&R::FeatureUnlockSettings, "featureUnlockSettings", "feature-unlock-settings"),
        TextRow(&R::LimitedTimeBundleSettings, "limitedTImeBundleSettings", "limited-time-bundle-settings"),
        TextRow(&R::WalletsManagerSettings, "walletsManagerSettings", "wallets-manager-settings"),
        TextRow(&R::RateUsSettings, "rateUsSettings", "rate-us-settings"),
        TextRow(&R::LocalNotificationPopupSettings, "localNotificationPopupSettings",
                "local-notification-popup-settings"),
        TextRow(&R::StageInterstitialAdSettings, "stageInterstitialAdSettings",
                "stage-interstitial-ad-settings"),
    };
}

/// Every settings property of the registry, to check that none is published.
std::vector<const void*> Properties() {
    using R = RemoteSettings;
    return {R::IAPSettings(),
            R::CatalogSettings(),
            R::DeveloperSettings(),
            R::AchievementSettings(),
            R::AppTrackingTransparencySettings(),
            R::GameBalance(),
            R::WavesBalance(),
            R::QuestSettings(),
            R::StageSettings(),
            R::GameSpeedSettings(),
            R::RestaurantManagerSettings(),
            R::EnergySettings(),
            R::TutorialSettings(),
            R::HelperIndicatorSettings(),
            R::FastServiceSettings(),
            R::CompanionSettings(),
            R::ComboSettings(),
            R::DoubleRewardSettings(),
            R::ClutchAdSettings(),
            R::DailyDealsSettings(),
            R::RandomRewardSettings(),
            R::FeatureUnlockSettings(),
            R::LimitedTimeBundleSettings(),
            R::WalletsManagerSettings(),
            R::RateUsSettings(),
            R::LocalNotificationPopupSettings(),
            R::StageInterstitialAdSettings()};
}

class RemoteSettingsRegistryTest : public RemoteConfigTesting::RemoteConfigFixture {
protected:
    /// A copy of the game's resources that a test may change, used as the resource folder.
    fs::path CopyResources() {
        fs::path root = folder / "resources";
        fs::create_directories(root / "Settings");
        fs::copy(fs::path(VELMORA_RESOURCES_DIR) / "Settings" / "Remote", root / "Settings" / "Remote",
                 fs::copy_options::recursive);
        Engine::Resources::SetRoot(root);
        return root / "Settings" / "Remote";
    }

    /// Runs `Initialize` on a worker, as start-up does, pumping the main thread until it ends.
    Engine::Task<> InitializeOnWorker() {
        auto task =
            Quorvane::Threading::TaskRunner::Instance().Run([] { return RemoteSettings::Initialize(); });
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task;
    }

    LogCapture logs;
};

TEST_F(RemoteSettingsRegistryTest, EveryDefaultIsReadAtStart) {
    MakeManager();
    InitializeOnWorker().Result();

    auto rows = Rows();
    ASSERT_EQ(rows.size(), 27u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.keyOfObject(), row.key);
        EXPECT_TRUE(row.holdsItsDefault()) << row.key;
    }
    ASSERT_EQ(RemoteSettings::RemoteMetadata().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(RemoteSettings::RemoteMetadata()[i]->Key(), "remoteConfigMetadata" + std::to_string(i));
        EXPECT_FALSE(RemoteSettings::RemoteMetadata()[i]->Value()->TestGroup());
    }
    EXPECT_TRUE(RemoteSettings::Defaults().empty());
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(RemoteSettingsRegistryTest, ASecondInitializeWhileTheFirstAwaitsTheLoadCompletesAtOnce) {
    MakeManager();
    Engine::Task<> first;
    std::thread worker([&] { first = RemoteSettings::Initialize(); });
    worker.join();
    ASSERT_FALSE(first.IsCompleted()) << "the load waits for the main thread";

    auto second = RemoteSettings::Initialize();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(RemoteSettings::EnergySettings(), nullptr);

    EXPECT_TRUE(PumpUntil([&] { return first.IsCompleted(); }));
    first.Result();
    EXPECT_NE(RemoteSettings::EnergySettings(), nullptr);
}

struct BrokenDefaultCase {
    const char* name;
    const char* resource;
    const char* text;  // null: the resource is removed
    const char* key;
    bool missing;
};

void PrintTo(const BrokenDefaultCase& value, std::ostream* out) {
    *out << value.name;
}

class RemoteSettingsBrokenDefaultTest : public RemoteSettingsRegistryTest,
                                        public ::testing::WithParamInterface<BrokenDefaultCase> {};

TEST_P(RemoteSettingsBrokenDefaultTest, FailsStartUpWithAnErrorNamingTheKeyAndPublishesNothing) {
    const auto& broken = GetParam();
    fs::path defaults = CopyResources();
    if (broken.text == nullptr)
        fs::remove(defaults / (std::string(broken.resource) + ".json"));
    else
        std::ofstream(defaults / (std::string(broken.resource) + ".json")) << broken.text;
    MakeManager();

    auto task = InitializeOnWorker();
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
    } catch (const Quorvane::Exception& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(std::string("\"") + broken.key + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("Settings/Remote/") + broken.resource), std::string::npos)
            << message;
        EXPECT_EQ(std::string(e.TypeName()), broken.missing ? "KeyNotFoundException" : "FormatException");
    }
    for (const void* property : Properties())
        EXPECT_EQ(property, nullptr);
    EXPECT_TRUE(RemoteSettings::RemoteMetadata().empty());

    auto again = RemoteSettings::Initialize();
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "a failed build is not retried";
    EXPECT_EQ(RemoteSettings::IAPSettings(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, RemoteSettingsBrokenDefaultTest,
    ::testing::Values(BrokenDefaultCase{"Missing", "energy-settings", nullptr, "energySettings", true},
                      BrokenDefaultCase{"MissingLast", "stage-interstitial-ad-settings", nullptr,
                                        "stageInterstitialAdSettings", true},
                      BrokenDefaultCase{"Malformed", "stage-settings", "{\"levels\": [", "stageSettings",
                                        false},
                      BrokenDefaultCase{"WrongKind", "companion-settings", R"({"typeSpeed":"fast"})",
                                        "companionSettings", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteSettingsRegistryTest, ExtraTextsAndTextsNamedAfterTheCodeDefaultsAreIgnored) {
    fs::path defaults = CopyResources();
    std::ofstream(defaults / "developer-settings.json") << "not json";
    std::ofstream(defaults / "app-tracking-transparency-settings.json") << R"({"showPopup":true})";
    std::ofstream(defaults / "notes.txt") << "anything";
    MakeManager();
    InitializeOnWorker().Result();
    EXPECT_TRUE(RemoteSettings::DeveloperSettings()->Value()->DeveloperIds().empty());
    EXPECT_FALSE(RemoteSettings::AppTrackingTransparencySettings()->Value()->ShowPopup());
}

TEST_F(RemoteSettingsRegistryTest, WithoutTheFirebaseHubStartUpFails) {
    auto task = InitializeOnWorker();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(
        {
            try {
                task.Result();
            } catch (const Quorvane::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "FirebaseManager should exist!");
                throw;
            }
        },
        Quorvane::InvalidOperationException);
}

TEST_F(RemoteSettingsRegistryTest, TogglingTheLocalOnlyFlagFlipsThePreferenceButNotTheLoadedFlag) {
    RemoteSettings::LoadIsLocalRemoteSettings();
    EXPECT_FALSE(RemoteSettings::IsLocalRemoteSettings());

    RemoteSettings::ToggleIsLocalRemoteSettings();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RemoteSettings::PREFS_KEY, -1), 1);
    EXPECT_FALSE(RemoteSettings::IsLocalRemoteSettings());
    EXPECT_TRUE(RemoteSettings::GetIsLocalRemoteSettings());

    RemoteSettings::ToggleIsLocalRemoteSettings();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(RemoteSettings::PREFS_KEY, -1), 0);
    EXPECT_TRUE(RemoteSettings::IsLocalRemoteSettings());
}

// --- Value objects ----------------------------------------------------------------------------------------

class RemoteConfigObjectTest : public RemoteSettingsRegistryTest {
protected:
    void SetUp() override {
        RemoteSettingsRegistryTest::SetUp();
        MakeManager();
        InitializeRegistry();
    }

    /// Has the server hold `text` under `key`, then runs a fetch routine to its end.
    void Serve(const std::string& key, const std::string& text) {
        sim->SetServerValue(key, text);
        manager->FetchRemoteConfig();
        runner->WaitIdle();
    }

    template <class T>
    int CountChanges(RemoteConfigObject<T>* object) {
        auto counter = std::make_shared<int>(0);
        object->OnValueChange().Add([counter] { ++*counter; });
        counters.push_back(counter);
        return counters.size() - 1;
    }
    int Changes(int counter) const { return *counters[counter]; }

    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(RemoteConfigObjectTest, ADifferentRemoteValueReplacesTheValueAndIsAnnouncedOnce) {
    auto* energy = RemoteSettings::EnergySettings();
    int changes = CountChanges(energy);
    Serve("energySettings", DefaultWith("energy-settings", "maximumEnergy", 40));
    EXPECT_EQ(energy->Value()->MaxEnergy(), 40);
    EXPECT_EQ(Changes(changes), 1);

    manager->FetchRemoteConfig();
    runner->WaitIdle();
    EXPECT_EQ(Changes(changes), 1) << "the same value again is no change";
}

TEST_F(RemoteConfigObjectTest, LevelPricesAreReadWhetherTheTextSpellsThemScCostOrSCCost) {
    auto* balance = RemoteSettings::GameBalance();
    auto json = nlohmann::json::parse(DefaultText("game-balance"));
    auto& workerLevel = json["maps"][0]["workshopSettings"]["workers"][0]["levelSettings"][2];
    auto& dishLevel = json["maps"][0]["productManagerSettings"]["productSettings"][0]["levelSettings"][2];
    struct Spelling {
        const char* coins;
        const char* gems;
    };
    int price = 70;
    for (const Spelling& spelling : {Spelling{"SCCost", "HCCost"}, Spelling{"scCost", "hcCost"}}) {
        SCOPED_TRACE(spelling.coins);
        for (auto* level : {&workerLevel, &dishLevel}) {
            level->erase("scCost");
            level->erase("hcCost");
            level->erase("SCCost");
            level->erase("HCCost");
            (*level)[spelling.coins] = ++price;
            (*level)[spelling.gems] = price % 10 + 1;
        }
        Serve("gameBalance", json.dump());
        const auto& map = balance->Value()->Maps().at(0);
        const auto& worker = map.Workshop().Workers().at(0).LevelSettings().at(2);
        const auto& dish = map.OrderProductManager().Products().at(0).LevelSettings().at(2);
        EXPECT_EQ(worker.UpgradeSCCost(), price - 1);
        EXPECT_EQ(worker.UpgradeHCCost(), (price - 1) % 10 + 1);
        EXPECT_EQ(dish.UpgradeSCCost(), price);
        EXPECT_EQ(dish.UpgradeHCCost(), price % 10 + 1);
    }
    const std::string written = Quorvane::Json::Serialize(*balance->Value());
    EXPECT_NE(written.find("\"scCost\":72"), std::string::npos) << "written in camel case as before";
    EXPECT_EQ(written.find("SCCost"), std::string::npos);
}

TEST_F(RemoteConfigObjectTest, AValueReadBeforeAChangeStaysValidAfterIt) {
    auto* stages = RemoteSettings::StageSettings();
    std::shared_ptr<const StageManagerSettings> before = stages->Value();
    std::size_t count = before->Stages().size();
    auto json = nlohmann::json::parse(DefaultText("stage-settings"));
    json["generalSettings"]["stageObjectiveDisplayTime"] = 9.5;
    Serve("stageSettings", json.dump());
    EXPECT_EQ(stages->Value()->General().StageObjectiveDisplayTime(), 9.5f);
    EXPECT_EQ(before->Stages().size(), count);
}

struct RefusedCase {
    const char* name;
    const char* text;
    const char* logLine;
};

void PrintTo(const RefusedCase& value, std::ostream* out) {
    *out << value.name;
}

class RemoteConfigObjectRefusalTest : public RemoteConfigObjectTest,
                                      public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RemoteConfigObjectRefusalTest, ARefusedRemoteValueKeepsThePreviousValueAndIsLogged) {
    auto* energy = RemoteSettings::EnergySettings();
    Serve("energySettings", DefaultWith("energy-settings", "maximumEnergy", 40));
    int changes = CountChanges(energy);

    std::string text = GetParam().text;
    if (text == "invalid")
        text = DefaultWith("energy-settings", "stagePlayCost", 0);
    Serve("energySettings", text);

    EXPECT_EQ(energy->Value()->MaxEnergy(), 40);
    EXPECT_EQ(Changes(changes), 0);
    EXPECT_EQ(logs.Count(LogType::Error, GetParam().logLine), 1);
    EXPECT_TRUE(manager->FetchSuccessfulDuringThisSession()) << "remote data never stops the routine";
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RemoteConfigObjectRefusalTest,
    ::testing::Values(
        RefusedCase{"BreaksTheRules", "invalid",
                    "Refused remote value. Key=energySettings Reason=energySettings: stagePlayCost"},
        RefusedCase{"Unreadable", "{\"maximumEnergy\":", "Failed to parse remote value. Key=energySettings"},
        RefusedCase{"WrongKind", "[1,2]", "Failed to parse remote value. Key=energySettings"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigObjectTest, ValueEqualityDecidesWhatCountsAsAChange) {
    int fastService = CountChanges(RemoteSettings::FastServiceSettings());
    int gameSpeed = CountChanges(RemoteSettings::GameSpeedSettings());
    int developer = CountChanges(RemoteSettings::DeveloperSettings());
    sim->SetServerValue("fastServiceSettings", DefaultText("fast-service-settings"));
    sim->SetServerValue("gameSpeedSettings", DefaultText("game-speed-settings"));
    sim->SetServerValue("developerSettings", R"({"developerIds":[]})");
    for (int round = 0; round < 2; ++round) {
        manager->FetchRemoteConfig();
        runner->WaitIdle();
    }
    // Two routines, each activating what the service held and then what it fetched: four activations,
    // of which three find the remote values.
    EXPECT_EQ(Changes(fastService), 3) << "its nested settings compare by identity";
    EXPECT_EQ(Changes(gameSpeed), 0);
    EXPECT_EQ(Changes(developer), 0);

    Serve("gameSpeedSettings", DefaultWith("game-speed-settings", "waiterMoveSpeed", 12.5));
    EXPECT_EQ(Changes(gameSpeed), 1);
}

TEST_F(RemoteConfigObjectTest, AnObjectStartsFromARemoteValueTheServiceAlreadyHolds) {
    sim->SetServerValue("rateUsSettings", DefaultWith("rate-us-settings", "priority", 77));
    sim->FetchAsync(0s).Result();
    sim->ActivateAsync().Result();
    RemoteConfigObject<RateUsSettings> object("rateUsSettings", DefaultText("rate-us-settings"), false);
    EXPECT_EQ(object.Value()->Priority(), 77);
}

TEST_F(RemoteConfigObjectTest, WithoutAutomaticRefreshAnObjectIgnoresActivations) {
    RemoteConfigObject<RateUsSettings> object("rateUsSettings", DefaultText("rate-us-settings"), true);
    object.SetAutoRefresh(false);
    int before = object.Value()->Priority();
    Serve("rateUsSettings", DefaultWith("rate-us-settings", "priority", before + 1));
    EXPECT_EQ(object.Value()->Priority(), before);
    object.Refresh();
    EXPECT_EQ(object.Value()->Priority(), before + 1);
}

}  // namespace
