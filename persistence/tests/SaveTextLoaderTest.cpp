/*
 * Checks how a load chooses between the main save file, its companion with the ".tmp" suffix and a
 * new save. A case writes the contents it needs into a temporary folder, runs the loader with an
 * acceptance callback, then compares the result, the folder and the captured log. One enum drives
 * the stored texts, so good, blank and broken contents can be paired freely in a table. Separate
 * tests cover a save that cannot be read, the secrecy of the key, and the check that tells plain
 * JSON from cipher text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "persistence/PersistenceFileManager.h"
#include "persistence/SaveTextLoader.h"
#include "persistence/crypto/AesCbcCipher.h"
#include "persistence/crypto/SaveKeySetting.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/tests/PersistenceTestSupport.h"

using Engine::LogType;
using PersistenceTesting::FileNames;
using PersistenceTesting::LogCapture;
using PersistenceTesting::ReadFile;
using PersistenceTesting::TempFolder;
using PersistenceTesting::WriteFile;
using Quorvane::Persistence::AesCbcCipher;
using Quorvane::Persistence::PersistenceFileManager;
using Quorvane::Persistence::SaveKeySetting;
using Quorvane::Persistence::SaveTextLoader;
using Quorvane::Persistence::SaveTextLoadResult;
using Quorvane::Persistence::SaveTextSource;
using Quorvane::Persistence::StringCryptographer;

namespace {

constexpr const char* LoaderSaveName = "ActiveSave.json";
constexpr const char* CompanionName = "ActiveSave.json.tmp";
const std::string MainJson = R"({"model":{"id":"main"}})";
const std::string CompanionJson = R"({"model":{"id":"companion"}})";

/// Stored texts of the cases; encrypted ones are made when the case runs.
enum class Stored {
    Absent,
    PlainMain,
    EncryptedMain,
    EncryptedCompanion,
    EncryptedWithLineBreak,
    PlainInWhitespace,
    Empty,
    JsonNull,
    NotBase64,
    OtherKey,
    TruncatedCipher,
    TruncatedJson,
    WrongShape,
};

// `temp` is declared before the path and the cryptographer, so it is built first and destroyed
// last. GoogleTest makes a new fixture for each case, so files kept aside by one case are not
// counted in the next.
class SaveTextLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before the next line: the directory is asked for once and then used for all
        // file checks, so it has to reflect the temporary root handed over here.
        PersistenceFileManager::Initialize(temp.Path());
        folder = PersistenceFileManager::DefaultDirectory();
    }

    std::string Text(Stored stored) {
        switch (stored) {
            case Stored::PlainMain:
                return MainJson;
            case Stored::EncryptedMain:
                return cryptographer.Encrypt(MainJson);
            case Stored::EncryptedCompanion:
                return cryptographer.Encrypt(CompanionJson);
            case Stored::EncryptedWithLineBreak:
                // Base64 decoding refuses a line break, so this loads only if the loader strips
                // the text before decoding it.
                return cryptographer.Encrypt(MainJson) + "\n";
            case Stored::PlainInWhitespace:
                // The JSON check refuses a leading blank, so the loader has to trim first;
                // otherwise this text would be taken for cipher text.
                return " \r\n" + MainJson + "\n\t";
            case Stored::Empty:
                return "";
            case Stored::JsonNull:
                // Decrypts and parses without error but holds no save. Accept answers false
                // instead of throwing, which is why this text does not count as broken.
                return cryptographer.Encrypt("null");
            case Stored::NotBase64:
                return "garbage that is no save";
            case Stored::OtherKey:
                // A well-formed cipher text under a different 32-byte key: the Base64 is fine and
                // the failure comes at decryption or later.
                return AesCbcCipher("AnotherKeyAnotherKeyAnotherKey12").Encrypt(MainJson);
            case Stored::TruncatedCipher: {
                const std::string whole = cryptographer.Encrypt(MainJson);
                // Rounding down to a multiple of four keeps the Base64 valid, so the cipher has to
                // notice the cut. MainJson has 23 bytes, which gives 16 of IV plus 32 of blocks,
                // or 64 characters; half is 32 characters, or 24 bytes, ending in the middle of a
                // block.
                return whole.substr(0, whole.size() / 2 / 4 * 4);
            }
            case Stored::TruncatedJson:
                // Begins with a brace, so it counts as plain JSON and fails in the parser, not in
                // the decryption.
                return R"({"model":{"id":)";
            case Stored::WrongShape:
                // Decryption and parsing both succeed here; the callback's check of "model" is
                // what rejects it.
                return cryptographer.Encrypt(R"({"model":42})");
            case Stored::Absent:
                break;
        }
        return "";
    }
    /// Stores the case's text under the name and returns it.
    std::string Put(const char* name, Stored stored) {
        // No file is made at all, unlike Stored::Empty, which writes a file of zero bytes. Both
        // return "", but neither counts as broken, so that value is not searched for later.
        if (stored == Stored::Absent)
            return "";
        const std::string text = Text(stored);
        WriteFile(folder / name, text);
        return text;
    }
    /// Accepts the save records' shape: an object whose "model" is an object; "null" holds no save.
    static bool Accept(const std::string& json) {
        const auto parsed = nlohmann::json::parse(json);
        if (parsed.is_null())
            return false;
        if (!parsed.at("model").is_object())
            throw std::invalid_argument("\"model\" is not an object");
        return true;
    }
    SaveTextLoadResult Load() { return SaveTextLoader(cryptographer).Load(LoaderSaveName, Accept); }
    std::vector<std::string> KeptFiles() const {
        std::vector<std::string> kept;
        for (const auto& name : FileNames(folder)) {
            // The marker is part of the name the loader gives to a file it sets aside, so a
            // changed naming scheme has to be changed here too.
            if (name.find(".broken-") != std::string::npos)
                kept.push_back(name);
        }
        return kept;
    }

    TempFolder temp;
    std::filesystem::path folder;
    StringCryptographer cryptographer;
};

// Lists the contents that must survive under a new name. Absent, Empty and JsonNull fall to the
// default because they hold nothing worth keeping; a new broken kind has to be added here, or its
// preservation goes unchecked.
bool IsBroken(Stored stored) {
    switch (stored) {
        case Stored::NotBase64:
        case Stored::OtherKey:
        case Stored::TruncatedCipher:
        case Stored::TruncatedJson:
        case Stored::WrongShape:
            return true;
        default:
            return false;
    }
}

struct LoadCase {
    std::string name;
    Stored main;
    Stored companion;
    SaveTextSource source;
    // Empty when the load ends in a new save, where there is no text to hand back.
    std::optional<std::string> json;
    /// How many broken files were kept aside.
    std::size_t kept;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveTextLoaderCaseTest : public SaveTextLoaderTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SaveTextLoaderCaseTest, FindsTheSaveOrKeepsBrokenOnesAsideAndStartsAfresh) {
    const LoadCase& c = GetParam();
    const std::string mainText = Put(LoaderSaveName, c.main);
    const std::string companionText = Put(CompanionName, c.companion);
    std::vector<std::string> brokenTexts;
    if (IsBroken(c.main))
        brokenTexts.push_back(mainText);
    if (IsBroken(c.companion))
        brokenTexts.push_back(companionText);
    // Started after the files are written, so the counts below cover the load alone.
    LogCapture logs;

    const SaveTextLoadResult result = Load();

    EXPECT_EQ(result.Source, c.source);
    EXPECT_EQ(result.Json, c.json);
    ASSERT_EQ(result.KeptAside.size(), c.kept);
    // Compares the folder with the report: a file set aside without being listed in the result
    // would show up here.
    EXPECT_EQ(KeptFiles().size(), c.kept);
    for (const auto& kept : result.KeptAside) {
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
        EXPECT_EQ(logs.Count(LogType::Error, "kept as '" + kept + "'"), 1) << kept;
    }
    // Taking over the companion also moves it: its name is gone and the main file now decrypts to
    // its text, so the next load finds an ordinary save.
    if (c.source == SaveTextSource::Companion) {
        EXPECT_FALSE(std::filesystem::exists(folder / CompanionName));
        EXPECT_EQ(cryptographer.Decrypt(ReadFile(folder / LoaderSaveName)), CompanionJson);
    }
    // A broken text is never lost, only kept under a new name.
    for (const auto& broken : brokenTexts) {
        // Searches by content, since the new names are not known in advance. With both files
        // broken, each text must turn up in one of the two kept files.
        bool found = false;
        for (const auto& name : KeptFiles())
            found = found || ReadFile(folder / name) == broken;
        EXPECT_TRUE(found) << "a broken save was not kept";
    }
}

// Columns are main file, companion, expected source, expected JSON and number of files kept. For
// "ABrokenSaveGivesWayToAGoodCompanion" the main text is renamed, the companion becomes the save
// and one file is kept. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveTextLoaderCaseTest,
    ::testing::Values(
        LoadCase{
            "NothingStoredGivesANewSave", Stored::Absent, Stored::Absent, SaveTextSource::NewSave, {}, 0},
        LoadCase{"PlainJsonIsReadWithoutDecryption", Stored::PlainMain, Stored::Absent,
                 SaveTextSource::MainFile, MainJson, 0},
        LoadCase{"AnEncryptedSaveIsDecrypted", Stored::EncryptedMain, Stored::Absent,
                 SaveTextSource::MainFile, MainJson, 0},
        LoadCase{"SurroundingWhitespaceOfACipherTextIsLeftOut", Stored::EncryptedWithLineBreak,
                 Stored::Absent, SaveTextSource::MainFile, MainJson, 0},
        LoadCase{"SurroundingWhitespaceOfPlainJsonIsLeftOut", Stored::PlainInWhitespace, Stored::Absent,
                 SaveTextSource::MainFile, MainJson, 0},
        LoadCase{"TheMainFileWinsOverACompanion", Stored::EncryptedMain, Stored::EncryptedCompanion,
                 SaveTextSource::MainFile, MainJson, 0},
        LoadCase{"ACompanionWithoutMainFileIsTakenOver", Stored::Absent, Stored::EncryptedCompanion,
                 SaveTextSource::Companion, CompanionJson, 0},
        LoadCase{"AnEmptyMainFileCountsAsMissing", Stored::Empty, Stored::EncryptedCompanion,
                 SaveTextSource::Companion, CompanionJson, 0},
        LoadCase{"AnEmptyMainFileAloneGivesANewSave",
                 Stored::Empty,
                 Stored::Absent,
                 SaveTextSource::NewSave,
                 {},
                 0},
        LoadCase{"ANullSaveGivesWayToTheCompanion", Stored::JsonNull, Stored::EncryptedCompanion,
                 SaveTextSource::Companion, CompanionJson, 0},
        LoadCase{"ATextThatIsNotBase64IsKeptAside",
                 Stored::NotBase64,
                 Stored::Absent,
                 SaveTextSource::NewSave,
                 {},
                 1},
        LoadCase{
            "ASaveOfAnotherKeyIsKeptAside", Stored::OtherKey, Stored::Absent, SaveTextSource::NewSave, {}, 1},
        LoadCase{"ATruncatedCipherTextIsKeptAside",
                 Stored::TruncatedCipher,
                 Stored::Absent,
                 SaveTextSource::NewSave,
                 {},
                 1},
        LoadCase{"TruncatedPlainJsonIsKeptAside",
                 Stored::TruncatedJson,
                 Stored::Absent,
                 SaveTextSource::NewSave,
                 {},
                 1},
        LoadCase{"JsonOfTheWrongShapeIsKeptAside",
                 Stored::WrongShape,
                 Stored::Absent,
                 SaveTextSource::NewSave,
                 {},
                 1},
        LoadCase{"ABrokenSaveGivesWayToAGoodCompanion", Stored::NotBase64, Stored::EncryptedCompanion,
                 SaveTextSource::Companion, CompanionJson, 1},
        LoadCase{"AHalfWrittenCompanionIsKeptAside",
                 Stored::Absent,
                 Stored::TruncatedCipher,
                 SaveTextSource::NewSave,
                 {},
                 1},
        LoadCase{"BrokenSaveAndBrokenCompanionAreBothKept",
                 Stored::OtherKey,
                 Stored::TruncatedJson,
                 SaveTextSource::NewSave,
                 {},
                 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveTextLoaderTest, ASaveThatCannotBeReadIsKeptAsideRatherThanReplacedByTheCompanion) {
    // A directory under the save's name exists but cannot be read as a file, which provokes a read
    // error without relying on permissions.
    std::filesystem::create_directories(folder / LoaderSaveName);
    Put(CompanionName, Stored::EncryptedCompanion);
    LogCapture logs;
    const SaveTextLoadResult result = Load();
    EXPECT_EQ(result.Source, SaveTextSource::Companion);
    ASSERT_EQ(result.KeptAside.size(), 1u);
    // Still a directory, so the unreadable entry itself was renamed and not copied or recreated.
    EXPECT_TRUE(std::filesystem::is_directory(folder / result.KeptAside[0]));
    EXPECT_EQ(logs.Count(LogType::Error, "it could not be read"), 1);
}

TEST_F(SaveTextLoaderTest, NoLogOrErrorOfAFailedLoadRevealsTheKey) {
    const std::string key = SaveKeySetting::Resolve();
    LogCapture logs;
    for (Stored broken : {Stored::NotBase64, Stored::OtherKey, Stored::TruncatedCipher, Stored::WrongShape}) {
        Put(LoaderSaveName, broken);
        Put(CompanionName, Stored::TruncatedCipher);
        // Both files are broken in each round and get moved away, so the loop can write them anew
        // under the same names.
        EXPECT_EQ(Load().KeptAside.size(), 2u);
        try {
            // Looks at the exception text directly, before the loader turns it into a log entry.
            // Returning normally is fine too: the wrong shape is valid JSON, and no acceptance
            // callback is involved here.
            SaveTextLoader(cryptographer).Decode(Text(broken));
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()).find(key), std::string::npos);
        }
    }
    // Four rounds with two broken files each give the eight errors. Checking the count first shows
    // that the search for the key runs over real messages.
    EXPECT_GE(logs.Count(LogType::Error, "could not be loaded"), 8);
    EXPECT_FALSE(logs.Mentions(key));
}

// The first character decides. Base64 has neither brace nor bracket in its alphabet, so that is
// enough to tell a plain save from cipher text; "null" is valid JSON and is still refused.
TEST(SaveTextLoaderJsonTest, OnlyATextBeginningWithABraceOrBracketIsPlainJson) {
    EXPECT_TRUE(SaveTextLoader::IsValidJson("{}"));
    EXPECT_TRUE(SaveTextLoader::IsValidJson("[1]"));
    EXPECT_FALSE(SaveTextLoader::IsValidJson(""));
    EXPECT_FALSE(SaveTextLoader::IsValidJson(" {}"));
    EXPECT_FALSE(SaveTextLoader::IsValidJson("null"));
    EXPECT_FALSE(SaveTextLoader::IsValidJson("eyJtb2RlbCI6e319"));
}

}  // namespace
