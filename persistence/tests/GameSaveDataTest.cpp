/*
 * Pins down the JSON shape of a save and what reading fills in when parts are absent. Some missing
 * records come back as fresh objects, others as null, and the tests fix which is which at the
 * root, session, player and map levels. Further tests cover version history, polymorphic records
 * chosen by "$type", and the stamps that decide whether a local save conflicts with a cloud one.
 * Most tests read a small literal or build a save in memory, then check members or the written
 * JSON. Polymorphic reading needs the record types registered first.
 */
#include "persistence/records/GameSaveData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "foundation/json/Json.h"
#include "foundation/json/SerializableDateTime.h"
#include "persistence/GameSaveFile.h"
#include "persistence/records/GameSaveMetadata.h"
#include "persistence/records/SaveRecordTypes.h"
#include "persistence/records/ShopData.h"
#include "persistence/remote_config/records/DailyDealsSettings.h"

using Quorvane::Persistence::BaseSaveData;
using Quorvane::Persistence::GameSaveFile;
using Quorvane::Persistence::GameSaveMetadata;
using Quorvane::Persistence::JsonFormatting;
using Quorvane::Serialization::SerializableDateTime;
namespace Json = Quorvane::Json;

namespace {

// Reads the bare model, without the enclosing object whose "model" member a save file writes.
GameSaveData Read(const std::string& modelJson) {
    return Json::Deserialize<GameSaveData>(modelJson);
}

TEST(GameSaveDataTest, ANewSaveOnceStampedWritesItsIdentityAndVersionButNoMemberAtItsDefault) {
    GameSaveFile<GameSaveData> file;
    // The version and its history are set by this call, so it has to come before the writing.
    file.Model()->UpdateVersion(SemanticVersion{0, 20, 0});
    const auto root = Json::Parse(file.ToJson(JsonFormatting::None));
    const auto& model = root["model"];

    EXPECT_FALSE(root.contains("metadata"));
    ASSERT_TRUE(model["id"].is_string());
    EXPECT_EQ(model["id"].get<std::string>().size(), 32u);
    // Together with the length this means 32 lowercase hex digits with no dashes or braces.
    EXPECT_EQ(model["id"].get<std::string>().find_first_not_of("0123456789abcdef"), std::string::npos);
    // The top two bits of the binary form hold the kind of date-time; 01 marks UTC, so shifting by
    // 62 must leave 1.
    EXPECT_EQ(model["createdAt"].get<std::int64_t>() >> 62, 1) << "a UTC binary date-time";
    EXPECT_EQ(model["version"], "0.20.0");
    EXPECT_EQ(model["versionHistory"], Json::Parse(R"(["0.20.0"])"));
    EXPECT_FALSE(model["gameSessionData"].contains("activeMapId"));
    EXPECT_FALSE(model["playerModel"].contains("karma"));
    EXPECT_FALSE(model["playerModel"].contains("hasGivenFeedback"));
    // Unlike the omitted members above, the energy of -1 is written out, and an empty context list
    // still appears as an array.
    EXPECT_EQ(model["playerModel"]["energy"]["energy"], -1);
    EXPECT_EQ(model["gameContextsData"], Json::Value::array());
}

TEST(GameSaveDataTest, TwoNewSavesHaveDifferentIds) {
    EXPECT_NE(GameSaveData().Id, GameSaveData().Id);
}

TEST(GameSaveDataTest, TheVersionReadIsTheLoadedVersion) {
    const auto save = Read(R"({"version":"0.18.2"})");
    EXPECT_EQ(save.Version(), (SemanticVersion{0, 18, 2}));
    EXPECT_EQ(save.LoadedVersion(), (SemanticVersion{0, 18, 2}));
    // A save that was never read from JSON has no loaded version and reports the zero version.
    EXPECT_EQ(GameSaveData().LoadedVersion(), SemanticVersion::ZeroVersion);
}

TEST(GameSaveDataTest, UpdateVersionKeepsEachVersionOnceInTheOrderOfFirstWriting) {
    GameSaveData save;
    save.UpdateVersion({0, 19, 0});
    save.UpdateVersion({0, 20, 0});
    // Returning to 0.19.0 changes the current version but adds nothing to the history, so the
    // history does not tell which version wrote last.
    save.UpdateVersion({0, 19, 0});
    EXPECT_EQ(save.Version(), (SemanticVersion{0, 19, 0}));
    EXPECT_EQ(save.VersionHistory(), (std::vector<SemanticVersion>{{0, 19, 0}, {0, 20, 0}}));
}

// The session object itself is present here; only its members are missing. Code reading a session
// may rely on the stage, restaurant and recipe records but must check tutorial and achievements
// for null.
TEST(GameSaveDataTest, MissingSessionRecordsReadAsFreshOnesExceptTheTutorialAndAchievements) {
    const auto save = Read(R"({"gameSessionData":{"activeMapId":2}})");
    const auto& session = *save.GameSessionData;
    // Map numbers in the JSON start at zero, so 2 is the third restaurant.
    EXPECT_EQ(session.ActiveMapId, MapId::Restaurant3);
    ASSERT_NE(session.StageManagerData, nullptr);
    EXPECT_TRUE(session.StageManagerData->Stages.empty());
    ASSERT_NE(session.RestaurantManagerData, nullptr);
    EXPECT_EQ(session.RestaurantManagerData->HighestUnlockedRestaurant, 0);
    ASSERT_NE(session.RecipesUnlockedProgressData, nullptr);
    EXPECT_EQ(session.Tutorial, nullptr);
    EXPECT_EQ(session.AchievementData, nullptr);
}

TEST(GameSaveDataTest, MissingPlayerRecordsReadAsFreshEnergyAdsAndShopAndNoneOfTheOthers) {
    const auto save = Read(R"({"playerModel":{"karma":4,"hasGivenFeedback":true}})");
    const auto& player = *save.PlayerModel;
    EXPECT_EQ(player.Karma(), 4);
    EXPECT_TRUE(player.HasGivenFeedback());
    ASSERT_NE(player.Energy(), nullptr);
    // The fresh energy record holds -1, the same value a new save writes.
    EXPECT_EQ(player.Energy()->Energy, -1);
    ASSERT_NE(player.RewardedAds(), nullptr);
    EXPECT_NE(player.RewardedAds()->InterstitialAd, nullptr);
    ASSERT_NE(player.Shop(), nullptr);
    EXPECT_NE(player.Shop()->DailyDeals, nullptr);
    EXPECT_NE(player.Shop()->BundleData, nullptr);
    // These three stay null, so absence remains distinguishable from an empty record.
    EXPECT_EQ(player.IAPData(), nullptr);
    EXPECT_EQ(player.Inventory(), nullptr);
    EXPECT_EQ(player.HardCurrency(), nullptr);
}

// At the root nothing is filled in: both records are null after reading, although a newly
// constructed save has them. Code that handles a loaded save has to check before following these
// pointers.
TEST(GameSaveDataTest, AMissingRootMemberReadsAsNoRecord) {
    const auto save = Read(R"({"id":"x"})");
    EXPECT_EQ(save.PlayerModel, nullptr);
    EXPECT_EQ(save.GameSessionData, nullptr);
    EXPECT_TRUE(save.GameContextsData.empty());
}

// Contexts are stored as an array of key and value pairs rather than as an object. A key outside
// the declared maps, such as 77, is kept instead of rejected.
TEST(GameSaveDataTest, MapContextsReadFromKeyValueArraysEvenForMapsOutsideTheList) {
    const auto save =
        Read(R"({"gameContextsData":[)"
             R"({"key":1,"value":{"id":1,"lastSessionExitTime":"2024-03-01T08:30:00Z","mapData":{}}},)"
             R"({"key":77,"value":{"id":77}}]})");
    ASSERT_EQ(save.GameContextsData.size(), 2u);
    const auto& second = save.GameContextsData.at(MapId::Restaurant2);
    EXPECT_EQ(second.Id(), MapId::Restaurant2);
    ASSERT_NE(second.MapData(), nullptr);
    EXPECT_NE(second.MapData()->Quests, nullptr) << "a missing quest record reads as a fresh one";
    EXPECT_EQ(second.MapData()->Workshop, nullptr);
    // 1709281800 is 2024-03-01 08:30:00 UTC in seconds since the epoch, so the ISO text is read
    // without a time zone shift.
    EXPECT_EQ(std::chrono::system_clock::to_time_t(second.LastSessionExitTime()), 1709281800);
    const auto& unknown = save.GameContextsData.at(static_cast<MapId>(77));
    EXPECT_EQ(unknown.MapData(), nullptr) << "a missing map record stays missing";
    // A missing exit time reads as the clock's epoch, which therefore serves as the mark for no
    // recorded exit.
    EXPECT_EQ(unknown.LastSessionExitTime(), std::chrono::system_clock::time_point{});
}

TEST(GameSaveDataTest, ANewMapRecordWritesOneTableAtLevelOne) {
    GameSaveData save;
    auto* context = save.CreateGameContextModel(MapId::Restaurant1);
    const auto map = Json::ToJson(*context->MapData());
    EXPECT_EQ(map["customerCentral"], Json::Parse(R"({"tables":[{"level":1}]})"));
    // A table built without a level is written as {}, unlike the level-one table of a new map,
    // whose level is written out.
    EXPECT_EQ(Json::Serialize(CustomerCentralData({TableData(), TableData(3)})),
              R"({"tables":[{},{"level":3}]})");
}

TEST(GameSaveDataTest, ANewMapRecordHoldsTwoHiredCooksAndACookNotHiredIsWrittenAsAnEmptyObject) {
    GameSaveData save;
    auto* context = save.CreateGameContextModel(MapId::Restaurant1);
    const auto map = Json::ToJson(*context->MapData());
    EXPECT_EQ(map["workshop"], Json::Parse(R"({"workers":[{"level":1},{"level":1}]})"));
    // Level zero means not hired and is omitted, but the empty object must stay in the array
    // because a worker is identified by position.
    EXPECT_EQ(Json::Serialize(WorkshopData({WorkerData(2), WorkerData(0)})),
              R"({"workers":[{"level":2},{}]})");
    const auto read = Json::Deserialize<WorkshopData>(R"({"workers":[{},{"level":3}]})");
    ASSERT_EQ(read.Workers.size(), 2u);
    // Reading {} gives level zero back, so the second worker keeps index 1 and its level 3.
    EXPECT_EQ(read.Workers[0].Level, 0);
    EXPECT_EQ(read.Workers[1].Level, 3);
}

TEST(GameSaveDataTest, CreateGameContextModelReplacesAnExistingContext) {
    GameSaveData save;
    EXPECT_EQ(save.GetGameContextModel(MapId::Restaurant1), nullptr);
    auto* first = save.CreateGameContextModel(MapId::Restaurant1);
    // Changes the first context in two ways, so that the checks below can tell a rebuilt context
    // from one that was merely returned again.
    first->SetLastSessionExitTime(std::chrono::system_clock::now());
    first->MapData()->Quests.reset();

    auto* second = save.CreateGameContextModel(MapId::Restaurant1);
    // Only the new pointer is used from here on, since the content behind the first one has been
    // replaced.
    EXPECT_EQ(save.GetGameContextModel(MapId::Restaurant1), second);
    EXPECT_EQ(second->Id(), MapId::Restaurant1);
    EXPECT_EQ(second->LastSessionExitTime(), std::chrono::system_clock::time_point{});
    EXPECT_NE(second->MapData()->Quests, nullptr);
    EXPECT_EQ(save.GameContextsData.size(), 1u);
}

TEST(GameSaveDataTest, TheRegisteredModelTypeReadsWhereABaseSaveIsDeclaredAndNoOtherTypeDoes) {
    // Registration links the "$type" names to C++ types and has to precede the read. Another test
    // calls it again in the same process, so repeated calls must stay harmless.
    RegisterSaveRecordTypes();
    auto save =
        Json::FromJson<std::unique_ptr<BaseSaveData>>(Json::Parse(R"({"$type":"GameSaveData","id":"a"})"));
    ASSERT_NE(dynamic_cast<GameSaveData*>(save.get()), nullptr);
    EXPECT_EQ(save->Id, "a");
    // An unregistered name is refused with an exception rather than read as a plain base save.
    EXPECT_THROW(Json::FromJson<std::unique_ptr<BaseSaveData>>(Json::Parse(R"({"$type":"Other","id":"a"})")),
                 Engine::FormatException);
}

TEST(GameSaveDataTest, TheShopKeepsItsDealsWholeWithTheirTypeAndAnEarlierSavesShopStillLoads) {
    RegisterSaveRecordTypes();
    ShopData shop;
    shop.DailyDeals->LastRefreshTime = std::chrono::sys_days{std::chrono::year{2026} / 12 / 28};
    DailyDealsItemData item;
    item.ItemsAvailable = 1;
    item.ActiveProduct = std::make_unique<DailyDealsEntrySettings>(
        4, DealType::HardCurrency, 30,
        GenericRewardSettings{CurrencyRewardSettings{CurrencyType::Soft, 2500, MapId::Restaurant1},
                              std::nullopt});
    // The item owns its product through a unique_ptr, so it can only be moved into the list.
    shop.DailyDeals->DealsItems.push_back(std::move(item));
    shop.BundleData->CompletedBundleIds = {1, 2};
    shop.BundleData->State = BundleState::Enabled;
    shop.BundleData->ActiveBundleUID = 2;

    const auto json = Json::ToJson(shop);
    // The product is held through a pointer to a base type, so its type name must be written for
    // the right class to be created on reading.
    EXPECT_EQ(json["dailyDeals"]["dealsItems"][0]["activeProduct"]["$type"], "DailyDealsEntrySettings");
    EXPECT_EQ(json["bundleData"]["completedBundleIds"], Json::Parse("[1,2]"));
    const auto back = Json::FromJson<ShopData>(json);
    ASSERT_EQ(back.DailyDeals->DealsItems.size(), 1u);
    const auto* deal =
        dynamic_cast<const DailyDealsEntrySettings*>(back.DailyDeals->DealsItems[0].ActiveProduct.get());
    ASSERT_NE(deal, nullptr);
    // Compares the two deals by value; comparing pointers would always fail, as reading creates a
    // new object.
    EXPECT_EQ(*deal, *dynamic_cast<const DailyDealsEntrySettings*>(
                         shop.DailyDeals->DealsItems[0].ActiveProduct.get()));
    EXPECT_EQ(back.DailyDeals->LastRefreshTime, shop.DailyDeals->LastRefreshTime);
    EXPECT_EQ(back.BundleData->State, BundleState::Enabled);
    EXPECT_EQ(back.BundleData->ActiveBundleUID, 2);
    EXPECT_EQ(back.BundleData->CompletedBundleIds, (std::set<int>{1, 2}));

    // The shop of an earlier build wrote two empty records under other keys.
    const auto earlier =
        Json::FromJson<ShopData>(Json::Parse(R"({"dailyDealsData":{},"limitedTimeBundleData":{}})"));
    ASSERT_NE(earlier.DailyDeals, nullptr);
    // The unknown keys are skipped and the missing ones filled with fresh records, so the old shop
    // loads with no deals, no refresh time and a bundle still waiting for its trigger.
    EXPECT_TRUE(earlier.DailyDeals->DealsItems.empty());
    EXPECT_TRUE(earlier.DailyDeals->IsNullLastRefreshTime());
    ASSERT_NE(earlier.BundleData, nullptr);
    EXPECT_EQ(earlier.BundleData->State, BundleState::WaitTrigger);
}

TEST(GameSaveMetadataTest, AStampTakesTheCloudObjectsNameAndTimesAsBinaryDateTimes) {
    const auto created = std::chrono::system_clock::from_time_t(1700000000);
    // Lies one hour after the creation time, so mixing up the two times would be noticed.
    const auto updated = std::chrono::system_clock::from_time_t(1700003600);
    const StorageMetadata cloud{"saves/user-1.json", created, updated};

    GameSaveMetadata stamp(&cloud);

    EXPECT_EQ(stamp.name, "saves/user-1.json");
    EXPECT_EQ(stamp.creationTimeMillis, SerializableDateTime::ToBinary(created));
    EXPECT_EQ(stamp.CreationTimeUtc(), created);
    EXPECT_EQ(stamp.UpdatedTimeUtc(), updated);
    // Writes the stamp out and reads it again, to show that name and update time survive the trip.
    const auto read = Json::Deserialize<GameSaveMetadata>(Json::Serialize(stamp));
    EXPECT_EQ(read.name, stamp.name);
    EXPECT_EQ(read.updatedtimeMillis, stamp.updatedtimeMillis);

    stamp.Update(nullptr);
    EXPECT_EQ(stamp.name, "saves/user-1.json") << "a null metadata changes nothing";
}

// Covers the stamp's own rule: without a cloud stamp there is nothing to conflict with, and with
// one there is a conflict.
TEST(GameSaveMetadataTest, OnlyACloudStampConflicts) {
    const GameSaveMetadata local;
    const GameSaveMetadata cloud("cloud", 1, 2);
    EXPECT_FALSE(local.ConflictsWithCloud(nullptr));
    EXPECT_TRUE(local.ConflictsWithCloud(&cloud));
}

TEST(GameSaveFileTest, AFileNeverSynchronisedAlwaysConflictsAndAStampedOneOnlyWithAStampedCloud) {
    GameSaveFile<GameSaveData> local;
    GameSaveFile<GameSaveData> cloud;
    // Without metadata of its own the local file reports a conflict even when there is no cloud
    // file at all.
    EXPECT_TRUE(local.ConflictsWithCloud(nullptr));
    EXPECT_TRUE(local.ConflictsWithCloud(&cloud));

    const StorageMetadata metadata{"cloud", {}, {}};
    local.UpdateMetadata(&metadata);
    ASSERT_NE(local.Metadata(), nullptr);
    // Once the local file is stamped, a missing or unstamped cloud file no longer conflicts.
    EXPECT_FALSE(local.ConflictsWithCloud(nullptr));
    EXPECT_FALSE(local.ConflictsWithCloud(&cloud));
    cloud.UpdateMetadata(&metadata);
    // Both files now carry the very same metadata and still conflict, so the decision rests on the
    // presence of a cloud stamp and not on comparing names or times.
    EXPECT_TRUE(local.ConflictsWithCloud(&cloud));
}

TEST(GameSaveFileTest, ACloneIsAnIndependentCopyWithTheSameJson) {
    GameSaveFile<GameSaveData> file;
    // Sets a player value, a map context and metadata, so that the JSON comparison covers each of
    // these parts of the file.
    file.Model()->PlayerModel->SetKarma(9);
    file.Model()->CreateGameContextModel(MapId::Restaurant4);
    const StorageMetadata metadata{"cloud", std::chrono::system_clock::from_time_t(1), {}};
    file.UpdateMetadata(&metadata);

    auto clone = file.Clone();
    EXPECT_EQ(clone->ToJson(JsonFormatting::None), file.ToJson(JsonFormatting::None));
    // Changing the copy to 10 must leave the original at 9; a player record shared between the two
    // would show up here.
    clone->Model()->PlayerModel->SetKarma(10);
    EXPECT_EQ(file.Model()->PlayerModel->Karma(), 9);
    EXPECT_NE(clone->Model(), file.Model());
}

TEST(GameSaveFileTest, SetMigratedModelReplacesTheModel) {
    GameSaveFile<GameSaveData> file;
    auto replacement = std::make_unique<GameSaveData>();
    // The raw pointer is taken before the move, because the unique_ptr is null afterwards. The
    // file then owns the model, and the same object must be in place, not a copy.
    auto* expected = replacement.get();
    file.SetMigratedModel(std::move(replacement));
    EXPECT_EQ(file.Model(), expected);
}

}  // namespace
