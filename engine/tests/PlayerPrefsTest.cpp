#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;
using EngineTesting::LogCapture;
using EngineTesting::TempFolder;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = PlayerPrefs::FilePath();
        PlayerPrefs::SetFilePath(folder.Path() / "prefs.json");
    }
    void TearDown() override { PlayerPrefs::SetFilePath(previous); }
    /// Drops what is in memory and reads the file again, as a new process would.
    void Reload() { PlayerPrefs::SetFilePath(folder.Path() / "prefs.json"); }

    TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndAReload) {
    PlayerPrefs::SetInt("Settings", 7);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("UserId", "player-1");
    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Settings"), 7);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("UserId"), "player-1");
    EXPECT_TRUE(PlayerPrefs::HasKey("UserId"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotInTheFile) {
    PlayerPrefs::SetInt("Settings", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Settings", 2);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Settings"), 1);
}

TEST_F(PlayerPrefsTest, MissingKeysAndKeysOfAnotherKindGiveTheFallback) {
    PlayerPrefs::SetString("UserId", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("UserId", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Missing", "none"), "none");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Missing", 1.5f), 1.5f);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllRemoveValues) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SavingLeavesOnlyTheCompleteFileBehind) {
    PlayerPrefs::SetString("manifestVersion", "3");
    PlayerPrefs::Save();
    PlayerPrefs::SetString("manifestVersion", "4");
    PlayerPrefs::Save();
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"prefs.json"}));
    auto saved = nlohmann::json::parse(folder.Read("prefs.json"));
    EXPECT_EQ(saved.at("manifestVersion"), "4");
}

TEST_F(PlayerPrefsTest, SavingWritesTheFileOnlyWhenTheStoreChanged) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool written;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, false},
        {"the same int", [] { PlayerPrefs::SetInt("Settings", 7); }, false},
        {"the same string", [] { PlayerPrefs::SetString("UserId", "player-1"); }, false},
        {"a missing key deleted", [] { PlayerPrefs::DeleteKey("Missing"); }, false},
        {"another int", [] { PlayerPrefs::SetInt("Settings", 8); }, true},
        {"the same number as a float", [] { PlayerPrefs::SetFloat("Settings", 7.0f); }, true},
        {"a key deleted", [] { PlayerPrefs::DeleteKey("UserId"); }, true},
        {"everything deleted", [] { PlayerPrefs::DeleteAll(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        PlayerPrefs::SetInt("Settings", 7);
        PlayerPrefs::SetString("UserId", "player-1");
        PlayerPrefs::Save();
        std::filesystem::remove(folder.Path() / "prefs.json");
        c.apply();
        PlayerPrefs::Save();
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "prefs.json"), c.written);
        Reload();
    }
    PlayerPrefs::SetFloat("Settings", 7.0f);
    PlayerPrefs::SetInt("Settings", 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Settings"), 7);
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    folder.Write("prefs.json", "{not json");
    LogCapture log;
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(log.Contains(LogType::Error, "prefs.json.corrupt"));
    EXPECT_EQ(folder.Read("prefs.json.corrupt"), "{not json");
}

TEST_F(PlayerPrefsTest, AFileInANewFolderIsCreatedOnSave) {
    PlayerPrefs::SetFilePath(folder.Path() / "nested" / "deeper" / "prefs.json");
    PlayerPrefs::SetInt("Settings", 3);
    PlayerPrefs::Save();
    PlayerPrefs::SetFilePath(folder.Path() / "nested" / "deeper" / "prefs.json");
    EXPECT_EQ(PlayerPrefs::GetInt("Settings"), 3);
}

TEST(AtomicFileTest, ReplacingAFileWritesTheNewContentAndNoTemporaryRemains) {
    TempFolder folder;
    auto file = folder.Write("save.json", "old");
    WriteFileAtomically(file, "new");
    EXPECT_EQ(folder.Read("save.json"), "new");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"save.json"}));
}

TEST(AtomicFileTest, AFailedReplaceThrowsAndLeavesNoTemporary) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "taken" / "inside");
    EXPECT_THROW(WriteFileAtomically(folder.Path() / "taken", "bytes"), IOException);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"taken"}));
    EXPECT_THROW(WriteFileAtomically(folder.Path() / "missing" / "file", "bytes"), IOException);
}

}  // namespace
