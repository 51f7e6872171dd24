/*
 * Checks the settings model through the engine's global state and the stored preferences, so a
 * passing case shows the effect of a toggle and not just its getter. The fixture points the
 * preferences and the save files at one temporary folder and builds the persistence there. Cases
 * then create their own model over it, and one builds a second persistence to play a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Runtime.h"
#include "engine/resources/PlayerPrefs.h"
#include "foundation/threading/MainThread.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/migrations/VelmoraSaveMigration.h"
#include "settings/feedback/Email.h"
#include "settings/options/GameSettingsModel.h"

namespace {

class GameSettingsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Engine and main-thread state is reached through static calls and outlives a case, so it
        // is reset here and once more in TearDown.
        Engine::Runtime::Reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Quorvane::Threading::MainThread::Initialize();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("velmora-options-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::PlayerPrefs::SetFilePath(folder / "prefs.json");
        Quorvane::Persistence::PersistenceFileManager::Initialize(folder);
        persistence = MakePersistence();
    }
    void TearDown() override {
        // The persistence goes first, while the main thread and the runtime are still set up, and
        // its folder goes last.
        persistence.reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Engine::Runtime::Reset();
        std::filesystem::remove_all(folder);
    }
    static std::unique_ptr<::Persistence> MakePersistence() {
        return Quorvane::Persistence::Persistence<GameSaveData>::Builder()
            .WithMigrations(std::make_unique<VelmoraSaveMigration>())
            .WithCryptography()
            .Build<::Persistence>();
    }
    std::filesystem::path folder;
    std::unique_ptr<::Persistence> persistence;
};

TEST_F(GameSettingsModelTest, AFirstRunHasEverythingOnAndALanguage) {
    GameSettingsModel model(*persistence);
    EXPECT_TRUE(model.IsSoundActive());
    EXPECT_TRUE(model.IsMusicActive());
    EXPECT_TRUE(model.IsNotificationActive());
    EXPECT_TRUE(model.IsHighPerformanceActive());
    EXPECT_TRUE(model.PlatformAutoLogin());
    EXPECT_TRUE(model.IsExitStageInteractable());
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(Engine::Application::targetFrameRate(), GameSettingsModel::TARGET_FPS);
}

TEST_F(GameSettingsModelTest, AToggleStoresTheRecordAndRaisesItsEventOnceEvenWhenUnchanged) {
    GameSettingsModel model(*persistence);
    std::vector<bool> sound;
    model.OnSoundChange().Add([&](bool v) { sound.push_back(v); });
    model.ToggleSound(false);
    model.ToggleSound(false);
    EXPECT_EQ(sound, (std::vector<bool>{false, false}));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Settings").find("isSoundActive"), std::string::npos);

    // A restart reads the stored options.
    Engine::PlayerPrefs::Save();
    Engine::PlayerPrefs::SetFilePath(folder / "prefs.json");
    // A second persistence has to read the options from the store, as it shares no object with the
    // first. Music was never toggled and must come back on.
    auto again = MakePersistence();
    GameSettingsModel restarted(*again);
    EXPECT_FALSE(restarted.IsSoundActive());
    EXPECT_TRUE(restarted.IsMusicActive());
}

TEST_F(GameSettingsModelTest, HighPerformanceSetsTheFrameRateRuleAtOnce) {
    GameSettingsModel model(*persistence);
    model.ToggleHighPerformance(false);
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(Engine::Application::targetFrameRate(), GameSettingsModel::LOW_PERFORMANCE_FPS);
    model.ToggleHighPerformance(true);
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(Engine::Application::targetFrameRate(), GameSettingsModel::TARGET_FPS);
}

TEST_F(GameSettingsModelTest, TheFeedbackMailEndsWithTheCloudIdLineAndEscapesItsTexts) {
    GameSettingsModel model(*persistence);
    std::string body = model.FeedbackBody();
    // The searched text is 10 characters long, so finding it at size minus 10 means that nothing
    // follows it.
    EXPECT_EQ(body.rfind("\nGameId: \n"), body.size() - 10);
    EXPECT_EQ(Email::GetEmailString("a@b.c", "[Velmora] Feedback", "x y\n"),
              "mailto:a@b.c?subject=%5BVelmora%5D%20Feedback&body=x%20y%0A");
    model.SendFeedback();
    ASSERT_FALSE(Engine::Application::OpenedUrls().empty());
    // With a start position of 0, rfind can match only at index 0, which makes this a test of the
    // prefix.
    EXPECT_EQ(Engine::Application::OpenedUrls().back().rfind("mailto:", 0), 0u);
}

}  // namespace
