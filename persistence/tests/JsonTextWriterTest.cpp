/*
 * Checks that the text writer gives the same bytes as the JSON library, first for single values,
 * then for whole save files, then for a text handed on in pieces. The tests form a chain: the
 * library's dump is the reference for Write, and Write is then the reference for WriteInPieces.
 * For a save file the expected text comes from converting the file to a Json value and dumping
 * that, so a record that the two routes handle differently shows up as a text difference. Both
 * tests that build a save file register the save record types first.
 */
#include "persistence/JsonTextWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "foundation/json/SerializableDateTime.h"
#include "persistence/GameSaveFile.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/records/SaveRecordTypes.h"

using Quorvane::Persistence::JsonTextWriter;
namespace Json = Quorvane::Json;

namespace {

// Saves are decrypted and read by every earlier build and by the tests: the text must not change by a
// byte from what the JSON library writes.
TEST(JsonTextWriterTest, WritesJsonValuesAsTheLibraryDoesByteForByte) {
    struct Case {
        const char* name;
        Json::Value value;
    };
    Json::Value nested = Json::Value::object();
    // "b" goes in before "a", and "z" before "y" before "x", so a writer that sorted its keys
    // would produce another text here.
    nested["b"] = Json::Value::array({1, -2, Json::Value::object(), Json::Value::array()});
    nested["a"] = Json::Value::object({{"z", nullptr}, {"y", true}, {"x", false}});
    // The control character case passes 18 as the length of a literal with 17 visible positions,
    // so its terminator counts as a character and the text holds two NUL bytes in its middle. The
    // invalid UTF-8 case has a lead byte followed by a parenthesis, two bytes that never occur in
    // UTF-8, and a sequence cut off at the end. Whole numbers reach past the signed range, and NaN
    // and infinity have no JSON form, so both writers must agree on a substitute.
    const std::vector<Case> cases = {
        {"Nested, in insertion order", nested},
        {"Empty object", Json::Value::object()},
        {"Empty array", Json::Value::array()},
        {"Plain string", "stage_complete_r1_s001_first"},
        {"Quote and backslash", "say \"hi\" C:\\saves"},
        {"Control characters", std::string("tab\tline\nbell\x07nul", 18) + '\0' + "end\x7f"},
        {"UTF-8", "caf\xC3\xA9 \xF0\x9F\x90\xA7"},
        {"Invalid UTF-8", "bad \xC3( and \xFF\xFE end \xE2\x82"},
        {"Keys needing escapes", Json::Value::object({{"k\"1\n", 1}, {"\xC3\xA9t\xC3\xA9", 2}})},
        {"Whole numbers", Json::Value::array({0, -1, std::numeric_limits<std::int64_t>::min(),
                                              std::numeric_limits<std::int64_t>::max(),
                                              std::numeric_limits<std::uint64_t>::max()})},
        {"Floating point", Json::Value::array({0.0, -0.0, 1.0, 0.1, 1.5e300, -2.5e-300, 123456789.125,
                                               std::nan(""), std::numeric_limits<double>::infinity()})},
        {"Scalars", Json::Value::array({nullptr, true, 42, 4.25, "x"})},
    };
    // The trace puts the case name into a failure message, since the comparison alone would not
    // tell which entry of the table differed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonTextWriter::Write(c.value), Json::Dump(c.value));
    }
}

TEST(JsonTextWriterTest, WritesASaveFileAsTheLibraryWritesItsJson) {
    RegisterSaveRecordTypes();
    Quorvane::Persistence::GameSaveFile<GameSaveData> file;
    // An untouched file covers empty containers and default values, which the played save below no
    // longer has everywhere.
    EXPECT_EQ(JsonTextWriter::Write(file), Json::Dump(Json::ToJson(file))) << "a new save";

    auto& save = *file.Model();
    save.UpdateVersion(SemanticVersion{0, 20, 0});
    auto& player = *save.PlayerModel;
    player.SetKarma(-3);
    player.HardCurrency()->TotalEarned = 1300;
    player.HardCurrency()->Current = 1250;
    player.Energy()->LastRechargeTime = std::chrono::system_clock::now();
    player.Energy()->LastDailyRestartTime = player.Energy()->LastRechargeTime - std::chrono::hours(5);
    player.SoftCurrencyWallets()[MapId::Restaurant5].Current = 48211;
    // Item names become object keys, so a quote and a two-byte letter here test escaping in keys
    // and not just in values.
    player.Inventory()->Items["booster \"gold\""] = 3;
    player.Inventory()->Items["caf\xC3\xA9"] = 1;
    player.IAPData()->CompletePurchases.push_back(
        CompletePurchaseData("com.quorvane.velmora.gems_pack_1", "GPA.3345-0001", true));
    player.IAPData()->PendingPurchases.emplace_back("com.quorvane.velmora.gems_pack_2",
                                                    std::map<std::string, std::string>{{"source", "shop"}});
    // Gives the twenty names stage_complete_s0 to stage_complete_s19.
    for (int event = 0; event < 20; ++event)
        save.AnalyticsModel->UniqueEvents.insert("stage_complete_s" + std::to_string(event));
    auto& session = *save.GameSessionData;
    session.ActiveMapId = MapId::Restaurant5;
    session.Tutorial->Steps.emplace_back("TutorialStep01", true);
    session.AchievementData->CompletedAchievementIds.insert(7);
    session.StageManagerData->Stages.push_back(StageData(3, StageProgress::Completed, 4, 2));
    session.RecipesUnlockedProgressData->Recipes[2] = RecipesUnlockedData(4, 1);
    // Creates contexts for map values 0, 1 and 2, with exit times now, one hour ago and two hours
    // ago.
    for (int map = 0; map < 3; ++map) {
        save.CreateGameContextModel(static_cast<MapId>(map))
            ->SetLastSessionExitTime(std::chrono::system_clock::now() - std::chrono::hours(map));
    }
    file.UpdateMetadata(nullptr);
    EXPECT_EQ(JsonTextWriter::Write(file), Json::Dump(Json::ToJson(file))) << "a save played for a while";
}

// The three loops make the text far larger than 4,096 bytes, so that the middle piece size really
// splits it.
TEST(JsonTextWriterTest, HandsALargeSaveOnInPiecesThatJoinIntoItsText) {
    RegisterSaveRecordTypes();
    Quorvane::Persistence::GameSaveFile<GameSaveData> file;
    auto& save = *file.Model();
    for (int item = 0; item < 2'000; ++item)
        save.PlayerModel->Inventory()->Items["booster_" + std::to_string(item)] = item;
    for (int event = 0; event < 3'000; ++event)
        save.AnalyticsModel->UniqueAnalyticsSent.insert("stage_win_" + std::to_string(event));
    for (int stage = 0; stage < 2'000; ++stage)
        save.GameSessionData->StageManagerData->Stages.push_back(
            StageData(stage, StageProgress::Completed, 2, 3));
    file.UpdateMetadata(nullptr);
    const std::string whole = JsonTextWriter::Write(file);
    // One byte is the smallest useful limit, and twice the text's length is a limit that is never
    // reached, so there the whole text has to arrive as one last piece.
    for (const std::size_t pieceBytes : {std::size_t{1}, std::size_t{4'096}, whole.size() * 2}) {
        std::vector<std::string> pieces;
        // Inside the lambda the named parameter is an lvalue, so each piece is copied into the
        // vector.
        JsonTextWriter::WriteInPieces(file, pieceBytes,
                                      [&](std::string&& piece) { pieces.push_back(piece); });
        std::string joined;
        for (const std::string& piece : pieces)
            joined += piece;
        EXPECT_EQ(joined, whole) << "pieces of " << pieceBytes;
        // Writing i + 1 < size instead of i < size - 1 keeps the unsigned arithmetic from wrapping
        // round when there are no pieces.
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            EXPECT_GE(pieces[i].size(), pieceBytes) << "only the last piece is short";
        }
        // Bounds the average piece to less than about twice the limit. A text of 400,000 bytes
        // gives 400,000 / 8,192 = 48, so at least 49 pieces must arrive; one huge piece would pass
        // the size check above but not this one.
        if (pieceBytes == 4'096) {
            EXPECT_GT(pieces.size(), whole.size() / 8'192) << "the text is handed on as it is written";
        }
    }
    // A text written meanwhile on the same thread, outside the pieces, is written whole.
    JsonTextWriter::WriteInPieces(
        file, 16, [&](std::string&&) { EXPECT_EQ(JsonTextWriter::Write(*file.Model()).front(), '{'); });
}

}  // namespace
