/*
 * Checks how typed databases are read from JSON files below a temporary resource root, and how
 * named JSON texts are looked up inside one shared collection file. The fixture swaps in the
 * temporary root and writes the collection; tests then write further files and call Instance(), so
 * the order of writing and first access decides what gets loaded. QuestDatabase and
 * MissingDatabase take another route: they have no file of their own and find their text in the
 * collection by the name that Path() returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/core/Exceptions.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "foundation/data/GenericJSONDatabase.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/data/ResourcesMapper.h"

namespace DatabaseTesting {

/// Each test reaches its own database type, since a loaded database is kept for the process.
struct FontDatabase : Quorvane::ResourcesDatabase<FontDatabase> {
    std::vector<std::string> fonts;
    int size = 0;
    VELMORA_JSON_RECORD(FontDatabase, fonts, size)
};
struct ColorDatabase : Quorvane::ResourcesDatabase<ColorDatabase> {
    std::string primary;
    VELMORA_JSON_RECORD(ColorDatabase, primary)
};
struct ShakeDatabase : Quorvane::ResourcesDatabase<ShakeDatabase> {
    float strength = 0;
    VELMORA_JSON_RECORD(ShakeDatabase, strength)
};

struct Quest {
    std::string id;
    int goal = 0;
    VELMORA_JSON_RECORD(Quest, id, goal)
};
class QuestDatabase : public Quorvane::GenericJSONDatabase<QuestDatabase, std::vector<Quest>> {
public:
    // This is the name of an entry in the asset collection, not a file path, and it must match
    // that name in case as well.
    std::string Path() const override { return "quests"; }
};
class MissingDatabase : public Quorvane::GenericJSONDatabase<MissingDatabase, std::vector<Quest>> {
public:
    std::string Path() const override { return "missing"; }
};

}  // namespace DatabaseTesting

namespace {

using namespace DatabaseTesting;

// Each text is itself a JSON document held in a JSON string, hence the backslashes before the
// inner quotes. The names are picked to tell rules apart: two entries share "quests", "Quests"
// differs only in case, and "broken" holds a lone brace that is a valid string here and fails only
// once it is parsed.
constexpr const char* kAssetCollection =
    R"({"databases": [{"name": "quests", "text": "[{\"id\":\"serve\",\"goal\":5}]"},
                      {"name": "Quests", "text": "[]"},
                      {"name": "quests", "text": "[{\"id\":\"second\"}]"},
                      {"name": "broken", "text": "{"}]})";

class ResourcesDatabaseTest : public ::testing::Test {
protected:
    // The old root has to be read before it is replaced, or TearDown would have nothing to
    // restore. The collection is written before each test with the same content, so it makes no
    // difference which test loads it first.
    void SetUp() override {
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(folder.Path());
        folder.Write("Databases/DatabaseAssetCollection.json", kAssetCollection);
    }
    // Without this, whatever runs next in the process would go on resolving resources against this
    // test's folder.
    void TearDown() override { Engine::Resources::SetRoot(previousRoot); }

    EngineTesting::TempFolder folder;
    std::filesystem::path previousRoot;
};

// The path carries no extension, while the files the tests write end in .json.
TEST_F(ResourcesDatabaseTest, ThePathIsTheDatabaseFolderAndTheTypeName) {
    EXPECT_EQ(FontDatabase::ResourcesPath(), "Databases/FontDatabase");
    EXPECT_EQ(Quorvane::DatabaseAssetCollection::ResourcesPath(), "Databases/DatabaseAssetCollection");
}

TEST_F(ResourcesDatabaseTest, LoadsTheAssetOnceAndKeepsIt) {
    folder.Write("Databases/FontDatabase.json", R"({"fonts": ["Sans", "Serif"], "size": 12})");

    FontDatabase* first = FontDatabase::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fonts, (std::vector<std::string>{"Sans", "Serif"}));
    EXPECT_EQ(first->size, 12);

    // Both fields change on disk, so a second read would show size 30. Getting 12 and the same
    // pointer proves that the file was not read again.
    folder.Write("Databases/FontDatabase.json", R"({"fonts": ["Mono"], "size": 30})");
    FontDatabase* second = FontDatabase::Instance();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->size, 12);
}

TEST_F(ResourcesDatabaseTest, AMissingAssetLeavesTheInstanceEmptyUntilItAppears) {
    EXPECT_EQ(ColorDatabase::Instance(), nullptr);
    // Asking twice shows that a miss gives null each time and is no error. The miss is not
    // remembered either, since the same call succeeds once the file exists.
    EXPECT_EQ(ColorDatabase::Instance(), nullptr);

    folder.Write("Databases/ColorDatabase.json", R"({"primary": "#FFAA00"})");

    ASSERT_NE(ColorDatabase::Instance(), nullptr);
    EXPECT_EQ(ColorDatabase::Instance()->primary, "#FFAA00");
}

TEST_F(ResourcesDatabaseTest, AnUnreadableAssetIsAFormatErrorNamingItsPath) {
    // The file is found but holds text where a float belongs, so the load throws instead of
    // returning null as it does for a missing file.
    folder.Write("Databases/ShakeDatabase.json", R"({"strength": "strong"})");

    try {
        ShakeDatabase::Instance();
        FAIL() << "expected a format error";
    } catch (const Quorvane::FormatException& e) {
        // Only the path has to appear in the message; the rest of its wording is left open.
        EXPECT_NE(std::string(e.what()).find("Databases/ShakeDatabase"), std::string::npos) << e.what();
    }

    // A failed load keeps nothing behind, so the next call reads the corrected file and yields
    // 0.5.
    folder.Write("Databases/ShakeDatabase.json", R"({"strength": 0.5})");
    ASSERT_NE(ShakeDatabase::Instance(), nullptr);
    EXPECT_FLOAT_EQ(ShakeDatabase::Instance()->strength, 0.5f);
}

TEST_F(ResourcesDatabaseTest, TheAssetCollectionGivesTheFirstTextOfTheExactName) {
    auto* assets = Quorvane::DatabaseAssetCollection::Instance();
    ASSERT_NE(assets, nullptr);

    // The first of the two "quests" entries wins, and its text comes back with the JSON escapes
    // already resolved.
    EXPECT_EQ(assets->Get("quests"), R"([{"id":"serve","goal":5}])");
    EXPECT_EQ(assets->Get("Quests"), "[]");
    // A leading part of a name is no match, and an unknown name throws instead of giving an empty
    // text.
    EXPECT_THROW(assets->Get("quest"), Quorvane::InvalidOperationException);
    EXPECT_THROW(assets->Get(""), Quorvane::InvalidOperationException);
}

TEST_F(ResourcesDatabaseTest, TheAssetCollectionReadsATextAsJson) {
    auto* assets = Quorvane::DatabaseAssetCollection::Instance();
    ASSERT_NE(assets, nullptr);

    auto quests = assets->FromJson<std::vector<Quest>>("quests");
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0].id, "serve");
    EXPECT_EQ(quests[0].goal, 5);
    // This name exists, so the lookup succeeds and the parse fails. That is why the error is a
    // FormatException and not the InvalidOperationException of an unknown name.
    EXPECT_THROW(assets->FromJson<std::vector<Quest>>("broken"), Quorvane::FormatException);
}

TEST_F(ResourcesDatabaseTest, AJsonDatabaseLoadsOnlyWhenAskedTo) {
    // Instance() gives a reference to an empty database and reads nothing yet, unlike the
    // file-based types, whose Instance() loads and may return null.
    QuestDatabase& database = QuestDatabase::Instance();
    EXPECT_EQ(&QuestDatabase::Instance(), &database);
    EXPECT_TRUE(database.Collection().empty());

    database.Load();

    ASSERT_EQ(database.Collection().size(), 1u);
    EXPECT_EQ(database.Collection()[0].id, "serve");
    // The raw text is returned for whatever name is passed, so "Quests" is read here although this
    // type's own Path() is "quests".
    EXPECT_EQ(QuestDatabase::ReadFromPath("Quests"), "[]");
}

TEST_F(ResourcesDatabaseTest, AJsonDatabaseWithoutItsTextFailsToLoad) {
    EXPECT_THROW(MissingDatabase::Instance().Load(), Quorvane::InvalidOperationException);
    // The failed load leaves the collection empty and the instance still usable.
    EXPECT_TRUE(MissingDatabase::Instance().Collection().empty());
}

TEST_F(ResourcesDatabaseTest, AResourcesMapperListsItsPaths) {
    auto mapper = Quorvane::Json::Deserialize<Quorvane::ResourcesMapper>(
        R"({"paths": ["Meshes/Cook", "Meshes/Waiter"]})");

    EXPECT_EQ(mapper.GetAssetPaths(), (std::vector<std::string>{"Meshes/Cook", "Meshes/Waiter"}));
}

}  // namespace
