// The real executable fed the damaged files, settings and flags a player's machine may hold: each run
// ends as the README says, with a message naming what was wrong, and the player's save survives.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace fs = std::filesystem;

namespace {

/// What a damaged case does to the data folder (or to its own copy of the resources) before the run.
struct Folders {
    // Holds the planted save before the damage is done, so a damage function may alter that save
    // or add files beside it.
    fs::path data;
    fs::path resources;  // a copy of the repository's resources, for the cases that damage one
    // The save's exact bytes as planted, compared with the file or its kept copy after the run. A
    // damage function that plants another save must store the new bytes here, or the comparison is
    // made against the wrong save.
    std::string plantedBytes;
};

/// How the planted save must look after the run.
enum class SaveAfter {
    Untouched,         ///< the file's bytes are those planted: the start was refused
    HoldsThePlayer,    ///< rewritten or not, it decodes to the planted player
    KeptAsTheDamaged,  ///< the damaged save was kept aside unchanged, and a new save took its place
    KeptAsTheNewer,    ///< a copy of the newer version's file was kept; the save still holds the player
    KeptUnread,        ///< the oversized save was kept aside whole, and a new save took its place
};

// 65 MiB, or 68,157,440 bytes: one MiB above the 64 MiB limit that the expected messages name.
constexpr std::uintmax_t OversizedFileBytes = 65u * 1024 * 1024;

// One row of the table below. Rows are filled by position, so a new field belongs at the end with
// a default, or the existing rows shift.
struct DamagedCase {
    const char* name;
    // May be null when the damage lies in the arguments or the environment alone; the test checks
    // before calling, as an empty std::function throws when called.
    std::function<void(Folders&)> damage;
    std::vector<std::string> args;  // after --headless --data-dir <folder> --resources <repo>
    std::map<std::string, std::string> env;
    int exitCode;
    const char* message;  // a text stdout or stderr must hold
    // The default is the looser check: the file may have been rewritten as long as the player can
    // still be decoded from it.
    SaveAfter save = SaveAfter::HoldsThePlayer;
    // Set for cases that take away read permission; the test skips them when it runs as root.
    bool needsUnreadableFiles = false;   // root reads any file whatever its mode
    const char* neverPrinted = nullptr;  // a text no output may hold (a secret)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// DamagedCase. Without it a failing case would be shown as a dump of the struct's raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives balanced brackets, so Deep(3) is "[[[]]]". The text is well-formed JSON, which leaves the
// depth as the one thing wrong with it.
std::string Deep(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// Creates the resources folder, and its existence is what makes the test pass --resources. Damage
// is done to this copy, so the repository's own files stay as they are for the other cases.
void CopyResources(Folders& setup) {
    fs::copy(E2e::ResourcesDir(), setup.resources, fs::copy_options::recursive);
}

// Returns the damage instead of doing it, because the table is built when the tests are
// registered, long before a case has its folders. The lambda captures by value since the arguments
// are gone by the time it runs.
std::function<void(Folders&)> DamageResource(const std::string& file, const std::string& text) {
    return [=](Folders& setup) {
        CopyResources(setup);
        Testing::WriteFile(setup.resources / file, text);
    };
}

// The path must name a file that exists in the copy: fs::remove reports an absent one through its
// return value, not by throwing, and the run would then start on complete resources.
std::function<void(Folders&)> RemoveResource(const std::string& file) {
    return [=](Folders& setup) {
        CopyResources(setup);
        fs::remove(setup.resources / file);
    };
}

// Writes into the data folder and makes no copy of the resources, so the run uses the repository's
// own.
std::function<void(Folders&)> WriteData(const std::string& file, const std::string& text) {
    return [=](Folders& setup) { Testing::WriteFile(setup.data / file, text); };
}

// Finds the copies kept next to a file by the start of their names: for "Settings" and ".broken-"
// it takes "Settings.broken-1" and passes over "Settings" itself. The file need not exist, but its
// folder must, or the iterator throws.
std::vector<fs::path> Beside(const fs::path& file, const std::string& infix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(file.filename().string() + infix))
            found.push_back(entry.path());
    }
    return found;
}

class DamagedInputTest : public ::testing::TestWithParam<DamagedCase> {};

// Plants a save, damages the folders, runs the executable, then checks the exit code, the message
// and the state of the save, in that order. The save is checked even when the exit code is the
// expected one, since a run can end correctly and still lose progress.
TEST_P(DamagedInputTest, EndsAsDocumentedAndKeepsThePlayersSave) {
    const DamagedCase& c = GetParam();
    if (c.needsUnreadableFiles && ::geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their mode; the folder-in-its-place case covers it";
    Testing::TempFolder folder;
    // These are paths only. The resources folder comes into being when a damage function creates
    // it.
    Folders setup{folder.Path() / "data", folder.Path() / "resources", ""};
    // Planting has to come before the damage, because some cases resize the planted file or plant
    // a different one over it.
    setup.plantedBytes = E2e::PlantedSave::Plant(setup.data);
    if (c.damage)
        c.damage(setup);
    std::vector<std::string> args{"--frames", "200"};
    // Without a folder of its own the case runs on the resources the harness passes.
    if (fs::exists(setup.resources))
        args.insert(args.end(), {std::string("--resources"), setup.resources.string()});
    // The case's own arguments go last so that they can override earlier ones: EmptyDataDir
    // repeats --data-dir with an empty value after the valid one.
    args.insert(args.end(), c.args.begin(), c.args.end());

    E2e::RunOptions options;
    options.env = c.env;
    E2e::GameRun run = E2e::RunHeadless(setup.data, args, options);

    ASSERT_FALSE(run.timedOut) << run.All();
    EXPECT_EQ(run.exitCode, c.exitCode) << run.All();
    EXPECT_NE(run.All().find(c.message), std::string::npos) << "expected \"" << c.message << "\" in:\n"
                                                            << run.All();
    // Searches both output streams for the secret, so a message may name the setting that was
    // wrong but not repeat its value.
    if (c.neverPrinted) {
        EXPECT_EQ(run.All().find(c.neverPrinted), std::string::npos) << run.All();
    }
    const fs::path save = E2e::PlantedSave::File(setup.data);
    std::string why;
    switch (c.save) {
        // Equal bytes alone would not prove a refused start, as a run could load the game and
        // leave the file as it was; the missing scene line shows that it stopped earlier.
        case SaveAfter::Untouched:
            EXPECT_EQ(Testing::ReadFile(save), setup.plantedBytes);
            EXPECT_EQ(run.out.find("scene loaded: Main"), std::string::npos) << "the start went on:\n"
                                                                             << run.out;
            break;
        case SaveAfter::HoldsThePlayer:
            // On failure the helper's reason in why is printed with the result.
            EXPECT_TRUE(E2e::PlantedSave::HoldsThePlayer(Testing::ReadFile(save), why)) << why;
            break;
        case SaveAfter::KeptAsTheDamaged: {
            const auto kept = Beside(save, ".broken-");
            // Exactly one copy: none would mean the damaged save was lost, and two that it was set
            // aside more than once. The assertion also guards the kept[0] below.
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(Testing::ReadFile(kept[0]), setup.plantedBytes);
            EXPECT_TRUE(fs::exists(save)) << "a new save took the damaged one's place";
            break;
        }
        case SaveAfter::KeptUnread: {
            const auto kept = Beside(save, ".broken-");
            ASSERT_EQ(kept.size(), 1u);
            // The size is compared here and not the bytes, because plantedBytes still holds the
            // save as it was before the file was enlarged.
            EXPECT_EQ(fs::file_size(kept[0]), OversizedFileBytes);
            EXPECT_TRUE(fs::exists(save)) << "a new save took the oversized one's place";
            break;
        }
        case SaveAfter::KeptAsTheNewer: {
            // The copy's name carries the version that wrote the save, 9.0.0, which must match the
            // version planted by the SaveOfANewerVersion row.
            const auto kept = Beside(save, ".from-9.0.0-");
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(Testing::ReadFile(kept[0]), setup.plantedBytes);
            EXPECT_TRUE(E2e::PlantedSave::HoldsThePlayer(Testing::ReadFile(save), why)) << why;
            break;
        }
    }
}

// An extra member to splice into a save. The nested value is followed by "b", so the deep part
// sits in the middle of the object and the text stays well-formed after it.
const std::string DeepMember = "\"junk\":{\"a\":" + Deep(100000) + ",\"b\":1}";

// The two braces after the damage are the arguments and the environment, followed by the exit
// code, the message and the state of the save. Exit code 1 does not imply Untouched: several
// database rows keep the default, which also accepts a rewritten save. The row names must be
// unique, as they become the test names.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DamagedInputTest,
    ::testing::Values(
        DamagedCase{"DeepSave",
                    [](Folders& s) {
                        // Plants over the first save and refreshes plantedBytes, so the kept copy
                        // is compared with the deep save.
                        s.plantedBytes =
                            E2e::PlantedSave::Plant(s.data, E2e::PlantedSave::Json("0.1.0", DeepMember));
                    },
                    {},
                    {},
                    0,
                    "nests arrays and objects deeper than 256 levels",
                    SaveAfter::KeptAsTheDamaged},
        DamagedCase{"DeepPrefs",
                    WriteData("prefs.json", "{\"a\":" + Deep(100000) + ",\"b\":1}"),
                    {},
                    {},
                    0,
                    "prefs.json nests arrays and objects deeper than 256 levels"},
        DamagedCase{"DeepRemoteConfig",
                    WriteData("remote-config.json", "{\"a\":" + Deep(100000) + ",\"b\":\"1\"}"),
                    {},
                    {},
                    0,
                    "remote-config.json is not a JSON object"},
        DamagedCase{
            "DeepRemoteConfigCache",
            WriteData("remote-config-cache.json", "{\"active\":{\"a\":" + Deep(100000) + "},\"b\":1}"),
            {},
            {},
            0,
            "remote-config-cache.json is unreadable"},
        DamagedCase{"OptionsNotJson",
                    WriteData("prefs.json", R"({"Settings":"garbage{"})"),
                    {},
                    {},
                    0,
                    "The player options could not be read"},
        DamagedCase{"OptionsOfTheWrongType",
                    WriteData("prefs.json", R"({"Settings":"{\"isSoundActive\":5}"})"),
                    {},
                    {},
                    0,
                    "The player options could not be read"},
        DamagedCase{"PrefsWithoutReadPermission",
                    [](Folders& s) {
                        Testing::WriteFile(s.data / "prefs.json", R"({"UserId":"u"})");
                        // Replaces the mode with no permissions at all, after the write, which
                        // would otherwise be refused too.
                        fs::permissions(s.data / "prefs.json", fs::perms::none);
                    },
                    {},
                    {},
                    0,
                    "Preferences could not be read",
                    SaveAfter::HoldsThePlayer,
                    true},
        DamagedCase{"PrefsIsAFolder",
                    [](Folders& s) { fs::create_directories(s.data / "prefs.json" / "inside"); },
                    {},
                    {},
                    0,
                    "Preferences could not be read"},
        DamagedCase{"SaveKeyOfTheWrongLength",
                    nullptr,
                    {},
                    {{"VELMORA_SAVE_KEY", "shortkey"}},
                    1,
                    "VELMORA_SAVE_KEY must be 32 bytes long",
                    SaveAfter::Untouched,
                    false,
                    "shortkey"},
        DamagedCase{"SaveOfANewerVersion",
                    [](Folders& s) {
                        // The unknown member stands for data that a later version might add. The
                        // run must still read the player, while the copy keeps the file with that
                        // member in it.
                        s.plantedBytes = E2e::PlantedSave::Plant(
                            s.data, E2e::PlantedSave::Json("9.0.0", R"("fromTheFuture":{"x":1})"));
                    },
                    {},
                    {},
                    0,
                    "written by version 9.0.0",
                    SaveAfter::KeptAsTheNewer},
        DamagedCase{"DamagedSettingsText",
                    DamageResource("Settings/Remote/energy-settings.json", "{"),
                    {},
                    {},
                    1,
                    "\"Settings/Remote/energy-settings\" does not read",
                    SaveAfter::Untouched},
        DamagedCase{"MissingSettingsText",
                    RemoveResource("Settings/Remote/energy-settings.json"),
                    {},
                    {},
                    1,
                    "\"energySettings\": its default text \"Settings/Remote/energy-settings\" is missing",
                    SaveAfter::Untouched},
        DamagedCase{"MissingSortingOrderSettings",
                    RemoveResource("UI/CanvasSortingOrderSettings.json"),
                    {},
                    {},
                    1,
                    "Resource not found: UI/CanvasSortingOrderSettings",
                    SaveAfter::Untouched},
        DamagedCase{"DamagedVisualDatabase",
                    DamageResource("Databases/Maps/RestaurantCamp/MapDatabases.json", "{"),
                    {},
                    {},
                    1,
                    "Databases/Maps/RestaurantCamp/MapDatabases could not be read"},
        DamagedCase{
            "DamagedMapDatabase",
            DamageResource("Databases/OrderProductVisualDatabase.json", "{"),
            {},
            {},
            1,
            "could not be assembled: The database Databases/OrderProductVisualDatabase could not be read"},
        DamagedCase{"DamagedStoreCatalogue",
                    DamageResource("Store/LocalStoreCatalogue.json", "{"),
                    {},
                    {},
                    1,
                    "The store catalogue Store/LocalStoreCatalogue could not be read"},
        DamagedCase{"DamagedVersionRecord",
                    DamageResource("GameData/VersionInfo.json", "{\"buildNumber\": "),
                    {},
                    {},
                    1,
                    "The version record GameData/VersionInfo could not be read"},
        DamagedCase{"DamagedLocalisationTable",
                    DamageResource("Localization/de.json", "{"),
                    {},
                    {},
                    0,
                    "The localisation table Localization/de could not be read"},
        DamagedCase{"StoreScriptNotJson",
                    WriteData("store-script.json", "{\"purchases\": ["),
                    {},
                    {},
                    0,
                    "store-script.json cannot be read and is ignored"},
        DamagedCase{"StoreScriptOfTheWrongShape",
                    WriteData("store-script.json", R"({"purchases": [{"outcome": "later"}]})"),
                    {},
                    {},
                    0,
                    "store-script.json cannot be read and is ignored"},
        DamagedCase{"StagesMissingBelowTheHighest",
                    [](Folders& s) {
                        std::string json = E2e::PlantedSave::Json();
                        const std::string empty = R"("stageManagerData":{"stages":[]})";
                        // The search text must match the helper's JSON character for character. If
                        // it does not, find gives npos and replace throws, so the case fails
                        // instead of running on an undamaged save.
                        json.replace(json.find(empty), empty.size(),
                                     R"("stageManagerData":{"stages":[],"highestStage":6})");
                        // The text is valid JSON and contradicts itself: a highest stage of 6 with
                        // a list of 0 stages. That is why the save must be judged by its content
                        // and not by its syntax.
                        s.plantedBytes = E2e::PlantedSave::Plant(s.data, json);
                    },
                    {},
                    {},
                    0,
                    "the highest stage reached is 6 but the stage list holds 0 stages",
                    SaveAfter::KeptAsTheDamaged},
        DamagedCase{"SaveAboveTheSizeLimit",
                    [](Folders& s) { fs::resize_file(E2e::PlantedSave::File(s.data), OversizedFileBytes); },
                    {},
                    {},
                    0,
                    "more than the 64 MiB such a file may hold",
                    SaveAfter::KeptUnread},
        DamagedCase{"PrefsAboveTheSizeLimit",
                    [](Folders& s) {
                        Testing::WriteFile(s.data / "prefs.json", R"({"UserId":"u"})");
                        // Growing the file appends zero bytes after valid JSON, so the expected
                        // message concerns the size and not the syntax.
                        fs::resize_file(s.data / "prefs.json", OversizedFileBytes);
                    },
                    {},
                    {},
                    0,
                    "more than the 64 MiB such a file may hold"},
        DamagedCase{"EmptyResources",
                    [](Folders& s) { fs::create_directories(s.resources); },
                    {},
                    {},
                    1,
                    "Resource not found: UI/CanvasSortingOrderSettings",
                    SaveAfter::Untouched},
        DamagedCase{"EmptyDataDir",
                    nullptr,
                    {"--data-dir", ""},
                    {},
                    2,
                    "--data-dir needs a path",
                    SaveAfter::Untouched},
        DamagedCase{
            "SaveCannotBeWritten",
            [](Folders& s) { fs::create_directories(s.data / "GameSaves" / "ActiveSave.json.tmp" / "x"); },
            {},
            {},
            1,
            "the game could not be saved on quitting",
            SaveAfter::HoldsThePlayer}),
    [](const auto& info) { return info.param.name; });

// Runs without a planted save and looks at the options alone: a single warning, and a copy of the
// text exactly as it was stored.
TEST(DamagedOptionsTest, DamagedOptionsWarnOnceAndAreKeptAsideAsStored) {
    struct Case {
        const char* prefs;
        const char* kept;
    };
    // In the first case Settings is a string, and the copy holds its content without the JSON
    // quotes. In the second it is an object where a string belongs, and its uneven spacing must
    // survive, so a copy parsed and written out again would not match.
    for (const Case& c : {Case{R"({"Settings":"garbage{"})", "garbage{"},
                          Case{R"({"Settings": { "isSoundActive" : false,  "language": "de" }})",
                               R"({ "isSoundActive" : false,  "language": "de" })"}}) {
        SCOPED_TRACE(c.prefs);
        Testing::TempFolder folder;
        Testing::WriteFile(folder.Path() / "prefs.json", c.prefs);
        E2e::GameRun run = E2e::RunHeadless(folder.Path(), {"--frames", "100"});
        ASSERT_EQ(run.exitCode, 0) << run.All();
        std::size_t warnings = 0;
        // Each search starts one character after the last match, so a repeated warning is counted
        // and the loop ends when find gives npos.
        for (auto at = run.err.find("The player options could not be read"); at != std::string::npos;
             at = run.err.find("The player options could not be read", at + 1))
            ++warnings;
        EXPECT_EQ(warnings, 1u) << run.err;
        // "Settings" serves here as the stem of the copy's name; nothing requires a file of that
        // name to exist.
        const auto kept = Beside(folder.Path() / "GameSaves" / "Settings", ".broken-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(Testing::ReadFile(kept[0]), c.kept);
    }
}

}  // namespace
