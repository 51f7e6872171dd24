/*
 * Checks how Resources resolves text and prefab paths, using files written to a temporary folder.
 * The root and the prefab table are static state shared by the whole process, so the fixture
 * points the root at its own folder before a test body and puts both back afterwards. Lookups then
 * run against three seeded files plus whatever a test adds.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;
using EngineTesting::EngineTest;
using EngineTesting::TempFolder;

namespace {

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved before the root is replaced, because TearDown has nothing else to restore it from.
        previous = Resources::Root();
        Resources::SetRoot(folder.Path());
        folder.Write("Settings/Remote/energy-settings.json", R"({"max":5})");
        folder.Write("Databases/table.csv", "a,b\n1,2\n");
        folder.Write("GameData/VersionInfo.txt", "1.2.3");
    }
    void TearDown() override {
        Resources::SetRoot(previous);
        Resources::ClearPrefabs();
        EngineTest::TearDown();
    }

    // A member rather than a local of SetUp, so it still exists when TearDown moves the root away
    // from it.
    TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(ResourcesTest, TextPathsLeaveTheExtensionOut) {
    EXPECT_EQ(Resources::LoadText("Settings/Remote/energy-settings"), R"({"max":5})");
    EXPECT_EQ(Resources::LoadText("Databases/table"), "a,b\n1,2\n");
    EXPECT_EQ(Resources::LoadText("GameData/VersionInfo"), "1.2.3");
}

TEST_F(ResourcesTest, AMissingTextIsNothingOrAnErrorNamingThePath) {
    EXPECT_EQ(Resources::LoadText("Settings/Remote/absent"), std::nullopt);
    // The file exists under exactly this name, yet it is not found: the path must come without its
    // extension.
    EXPECT_EQ(Resources::LoadText("Settings/Remote/energy-settings.json"), std::nullopt);
    try {
        Resources::RequireText("Settings/Remote/absent");
        FAIL() << "expected an IOException";
    } catch (const IOException& e) {
        // Caught by hand because the message has to be inspected: it must contain the requested
        // path.
        EXPECT_NE(std::string(e.what()).find("Settings/Remote/absent"), std::string::npos);
    }
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderFindNothing) {
    // The file really exists one level above the new root, so the empty results come from the path
    // leaving the root, by ".." or as an absolute path, and not from a missing file.
    folder.Write("outside.txt", "secret");
    Resources::SetRoot(folder.Path() / "Settings");
    EXPECT_EQ(Resources::LoadText("../outside"), std::nullopt);
    EXPECT_EQ(Resources::LoadText((folder.Path() / "outside").string()), std::nullopt);
}

// Keys are file names without folder or extension. The .md file is skipped and Nested is not
// descended into, which leaves two entries; an absent folder gives an empty map instead of an
// exception.
TEST_F(ResourcesTest, LoadAllTextGivesEveryTextOfTheFolderByName) {
    folder.Write("Settings/Remote/ads-settings.txt", "ads");
    folder.Write("Settings/Remote/readme.md", "ignored");
    folder.Write("Settings/Remote/Nested/deep.json", "ignored");
    auto all = Resources::LoadAllText("Settings/Remote/");
    EXPECT_EQ(all, (std::map<std::string, std::string>{{"ads-settings", "ads"},
                                                       {"energy-settings", R"({"max":5})"}}));
    EXPECT_TRUE(Resources::LoadAllText("Nowhere/").empty());
}

// SetUp already wrote energy-settings.json, so the .txt file yields the same key, and the clash
// must throw rather than let one text replace the other.
TEST_F(ResourcesTest, LoadAllTextFailsOnTwoTextsOfOneName) {
    folder.Write("Settings/Remote/energy-settings.txt", "again");
    EXPECT_THROW(Resources::LoadAllText("Settings/Remote/"), InvalidOperationException);
}

// For an unregistered path LoadPrefab returns null, while Instantiate throws.
TEST_F(ResourcesTest, ATemplateIsBuiltUnderTheParentItIsGiven) {
    Resources::RegisterPrefab("UI/Thing",
                              [](Transform* parent) { return GameObject::Create("Thing", parent); });
    auto* parent = GameObject::Create("Parent");
    GameObject* made = Resources::Instantiate("UI/Thing", parent->GetTransform());
    EXPECT_EQ(made->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_NE(Resources::LoadPrefab("UI/Thing"), nullptr);
    EXPECT_EQ(Resources::LoadPrefab("UI/Other"), nullptr);
    EXPECT_THROW(Resources::Instantiate("UI/Other"), IOException);
}

}  // namespace
