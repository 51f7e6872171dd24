#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/app/Runtime.h"
#include "engine/resources/PlayerPrefs.h"
#include "foundation/threading/MainThread.h"
#include "persistence/preferences/Preferences.h"

namespace {

using Quorvane::Threading::MainThread;
using Quorvane::Utils::AsyncPreferences;
using Quorvane::Utils::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        MainThread::ResetForTests();
        file = std::filesystem::temp_directory_path() /
               ("velmora-prefs-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        Engine::PlayerPrefs::SetFilePath(file);
        MainThread::Initialize();
    }
    void TearDown() override {
        MainThread::ResetForTests();
        Engine::Runtime::Reset();
        std::filesystem::remove(file);
    }
    std::filesystem::path file;
};

TEST_F(PreferencesTest, MissingKeysReadAsTheStoresDefaultOrTheGivenOne) {
    auto& p = Preferences::Instance();
    EXPECT_EQ(p.GetInt("missing"), 0);
    EXPECT_EQ(p.GetInt("missing", 7), 7);
    EXPECT_EQ(p.GetFloat("missing"), 0.0f);
    EXPECT_EQ(p.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(p.GetString("missing"), "");
    EXPECT_EQ(p.GetString("missing", "x"), "x");
    p.SetString("name", "value");
    EXPECT_TRUE(p.HasKey("name"));
    p.DeleteKey("name");
    EXPECT_FALSE(p.HasKey("name"));
}

TEST_F(PreferencesTest, AnAsyncCallOnTheMainThreadWithNothingPendingCompletesBeforeItReturns) {
    auto set = AsyncPreferences::Instance().SetInt("count", 3);
    EXPECT_TRUE(set.IsCompletedSuccessfully());
    auto get = AsyncPreferences::Instance().GetInt("count");
    ASSERT_TRUE(get.IsCompleted());
    EXPECT_EQ(get.Result(), 3);
}

TEST_F(PreferencesTest, CallsFromTwoThreadsApplyInTheOrderTheyObtainedTheSemaphore) {
    Engine::Task<> first, second;
    std::thread a([&] { first = AsyncPreferences::Instance().SetInt("key", 1); });
    a.join();
    std::thread b([&] { second = AsyncPreferences::Instance().SetInt("key", 2); });
    b.join();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("key"), 0);  // nothing touches the store off the main thread
    for (int i = 0; i < 10 && !second.IsCompleted(); ++i)
        Engine::Runtime::Step();
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("key"), 2);
}

}  // namespace
