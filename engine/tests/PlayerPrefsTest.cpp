/*
 * Checks the preference store and the atomic file functions against real files in a temporary
 * folder. The store is static, so the fixture points it at its own prefs.json before a test and
 * puts the former path back afterwards. Most tests set values, save and call Reload, so that what
 * they read next can only have come from the file; others plant damaged, unreadable or leftover
 * files and then reload. The last three tests call the file functions directly, without the store.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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
        // Has to be read before the next line replaces it, or TearDown would put back the test's
        // own path.
        previous = PlayerPrefs::FilePath();
        PlayerPrefs::SetFilePath(folder.Path() / "prefs.json");
    }
    // Runs before the fixture's members are destroyed, so the store no longer points into the
    // folder when the folder object goes.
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
    // The 2 exists in memory only. Setting the path again must drop it without writing it out, so
    // the saved 1 comes back.
    PlayerPrefs::SetInt("Settings", 2);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Settings"), 1);
}

TEST_F(PlayerPrefsTest, MissingKeysAndKeysOfAnotherKindGiveTheFallback) {
    PlayerPrefs::SetString("UserId", "x");
    // The key exists but holds a string. The fallback of -1 tells a refused read apart from a text
    // converted to 0.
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
    // The whole list of names is compared, so a temporary left by either save fails the test
    // whatever it is called.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"prefs.json"}));
    auto saved = nlohmann::json::parse(folder.Read("prefs.json"));
    EXPECT_EQ(saved.at("manifestVersion"), "4");
}

TEST_F(PlayerPrefsTest, SavingWritesTheFileOnlyWhenTheStoreChanged) {
    // One row: the label for failure messages, the change made between two saves, and whether the
    // second save has to write.
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool written;
    };
    // The 7 and "player-1" in these rows repeat the starting values set in the loop below; change
    // both together. A row counts as a change if the kind differs, even when the number is equal.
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
        // With the file gone, its presence after the second Save shows whether that Save wrote. It
        // also fixes a rule: an unchanged store does not bring back a file that was deleted.
        std::filesystem::remove(folder.Path() / "prefs.json");
        c.apply();
        PlayerPrefs::Save();
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "prefs.json"), c.written);
        // Starts the next round from the disk. After a row that wrote nothing there is no file, so
        // the store is empty and the starting values count as changes for the next first Save.
        Reload();
    }
    // The way back from float to int: if equal numbers were taken as no change, the entry would
    // stay a float.
    PlayerPrefs::SetFloat("Settings", 7.0f);
    PlayerPrefs::SetInt("Settings", 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Settings"), 7);
}

/// The names in the folder that begin with the prefix.
std::vector<std::string> NamesStartingWith(const TempFolder& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& name : folder.Files()) {
        if (name.starts_with(prefix))
            names.push_back(name);
    }
    return names;
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    folder.Write("prefs.json", "{not json");
    // Created before Reload so that it is listening when the read fails.
    LogCapture log;
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(log.Contains(LogType::Error, "prefs.json.corrupt"));
    const auto kept = NamesStartingWith(folder, "prefs.json.corrupt");
    // An assertion that stops the test, because kept[0] is read next and must exist.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(folder.Read(kept[0]), "{not json");
}

struct DamagedPrefsCase {
    const char* name;
    std::string text;
};

// Adds only the parameter interface, since PlayerPrefsTest already derives from Test;
// TestWithParam would bring in a second Test base.
class DamagedPrefsTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamagedPrefsCase> {};

TEST_P(DamagedPrefsTest, EachDamagedFileIsKeptUnderItsOwnNameAndTheStoreStartsEmpty) {
    // Two damaged files in a row, as two starts would find them: neither replaces the other.
    folder.Write("prefs.json", GetParam().text);
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("Settings"));
    // Never saved, so the second reload must drop it along with the damaged file.
    PlayerPrefs::SetInt("Settings", 4);
    // The extra space leaves the text just as damaged but makes the two kept copies
    // distinguishable.
    folder.Write("prefs.json", GetParam().text + " ");
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("Settings"));

    const auto kept = NamesStartingWith(folder, "prefs.json.corrupt-");
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> texts{folder.Read(kept[0]), folder.Read(kept[1])};
    // The order of the names need not be the order of writing. Sorted, the shorter text comes
    // first, as it is a prefix of the other.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{GetParam().text, GetParam().text + " "}));
    // Once the damaged file is out of the way the store may save again, unlike after a file that
    // could not be read at all.
    PlayerPrefs::SetInt("Settings", 5);
    PlayerPrefs::Save();
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Settings"), 5) << "a fresh file is written in place of the damaged one";
}

// The first text breaks off, the second is valid JSON of the wrong kind, and the third is balanced
// but 100000 arrays deep. The third also holds "Settings", so finding no such key shows that the
// file is refused as a whole. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPrefsTest,
    ::testing::Values(DamagedPrefsCase{"Malformed", "{\"Settings\": "},
                      DamagedPrefsCase{"NotAnObject", "[1, 2]"},
                      DamagedPrefsCase{"NestedTooDeep", "{\"x\":" + std::string(100000, '[') +
                                                            std::string(100000, ']') + ",\"Settings\":1}"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder in the file's place cannot be read even by root, for whom file modes do not count.
    std::filesystem::create_directories(folder.Path() / "prefs.json" / "inside");
    LogCapture log;
    Reload();
    PlayerPrefs::SetString("UserId", "player-1");
    EXPECT_TRUE(log.Contains(LogType::Error, "Preferences could not be read"));
    PlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "prefs.json" / "inside"));
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"prefs.json"})) << "nothing written or kept aside";
    // Save skips the write quietly after a failed read; trying to replace the folder and failing
    // would have logged this.
    EXPECT_FALSE(log.Contains(LogType::Error, "could not be saved"));
}

TEST_F(PlayerPrefsTest, AFileWithoutReadPermissionIsLeftAsItIs) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file whatever its mode";
    const auto file = folder.Write("prefs.json", R"({"UserId":"player-1"})");
    // A file's own mode does not prevent another file from being renamed over it, so the store
    // itself has to hold back.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    Reload();
    PlayerPrefs::SetString("UserId", "other");
    PlayerPrefs::Save();
    // The mode is given back first, as the check below has to open the file.
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(folder.Read("prefs.json"), R"({"UserId":"player-1"})");
}

TEST_F(PlayerPrefsTest, TemporaryFilesOfKilledWritesAreRemovedAtTheFirstRead) {
    folder.Write("prefs.json", R"({"a":1})");
    folder.Write("prefs.json.Ab3dE9", "{");
    folder.Write("prefs.json.zzzzz0", "{");
    // This ending has six characters like the two temporaries above, yet the file must stay, so
    // length alone cannot decide. "toolong1" below has a digit as they do, but eight characters.
    folder.Write("prefs.json.backup", "kept");
    folder.Write("prefs.json.corrupt-20250101-120000", "kept");
    folder.Write("prefs.json.toolong1", "kept");
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(folder.Files(),
              (std::vector<std::string>{"prefs.json", "prefs.json.backup",
                                        "prefs.json.corrupt-20250101-120000", "prefs.json.toolong1"}));
}

TEST_F(PlayerPrefsTest, AValueReadsAsTheJsonTextTheFileHeldForItUntilItIsSetAgain) {
    // Rebuilding the text from parsed values would alter it: 2.50 would become 2.5, 1e2 would
    // become 100.0, the escape would become the letter itself, and the inner spaces would go.
    const std::string file =
        "{\"Options\" : { \"a\": [1, 2.50, \"x\\u00e9\"] },\n  \"Name\":\"n\" , \"Count\": 1e2}";
    Testing::WriteFile(folder.Path() / "prefs.json", file);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetJsonText("Options"), R"({ "a": [1, 2.50, "x\u00e9"] })");
    EXPECT_EQ(PlayerPrefs::GetJsonText("Name"), R"("n")");
    EXPECT_EQ(PlayerPrefs::GetJsonText("Count"), "1e2");
    EXPECT_EQ(PlayerPrefs::GetJsonText("Missing"), std::nullopt);
    PlayerPrefs::SetString("Name", "m");
    EXPECT_EQ(PlayerPrefs::GetJsonText("Name"), R"("m")");
}

TEST_F(PlayerPrefsTest, ATextThatIsNotUtf8FailsTheSaveWithAnErrorAndKeepsTheFile) {
    PlayerPrefs::SetString("Kept", "k");
    PlayerPrefs::Save();
    // The bytes FF and FE occur nowhere in valid UTF-8, and nlohmann's dump throws on them by
    // default. Save has to turn that into a logged error and leave the earlier file alone.
    PlayerPrefs::SetString("Name", "\xff\xfe");
    EXPECT_EQ(PlayerPrefs::GetJsonText("Name").value_or("").front(), '"');
    Testing::LogCapture logs;
    EXPECT_NO_THROW(PlayerPrefs::Save());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Preferences could not be saved"));
    EXPECT_EQ(Testing::ReadFile(folder.Path() / "prefs.json"), R"({"Kept":"k"})");
}

TEST_F(PlayerPrefsTest, AFileInANewFolderIsCreatedOnSave) {
    // Neither folder exists yet. WriteFileAtomically throws when the folder is missing, as the
    // last test shows, so the store must see to the folders itself.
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

TEST(AtomicFileTest, TimeStampedNamesNeverReplaceAKeptFile) {
    TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        const auto path = UnusedTimeStampedPath(file, ".corrupt-");
        // The file must be written before the next name is asked for: a name is only taken once
        // its file exists, and all three rounds can fall within one second.
        WriteFileAtomically(path, std::to_string(i));
        names.push_back(path.filename().string());
    }
    EXPECT_EQ(folder.Files().size(), 3u);
    // The 2 is the first digit of the year that opens the time stamp.
    for (const auto& name : names)
        EXPECT_TRUE(name.starts_with("prefs.json.corrupt-2")) << name;
}

TEST(AtomicFileTest, AFailedReplaceThrowsAndLeavesNoTemporary) {
    TempFolder folder;
    // A folder that is not empty cannot be replaced by a file, so the write fails at its final
    // step, when a temporary could be left over.
    std::filesystem::create_directories(folder.Path() / "taken" / "inside");
    EXPECT_THROW(WriteFileAtomically(folder.Path() / "taken", "bytes"), IOException);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"taken"}));
    EXPECT_THROW(WriteFileAtomically(folder.Path() / "missing" / "file", "bytes"), IOException);
}

}  // namespace
