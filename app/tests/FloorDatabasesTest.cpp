/*
 * Checks that the looks named in the floor's data tables exist: the animals and tables of the
 * listed maps, and the feedback for the grades of service. The fixture resets the engine, points
 * it at the resource folder and registers the templates, so that prefab paths taken from the
 * tables can be loaded and built. Icon names are looked up in the style sheet that the fixture
 * parses anew for each test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "app/map/MapDatabases.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestSupport.h"
#include "floor/central/FloorTemplates.h"
#include "floor/tables/ServiceFeedbackVisualDatabase.h"
#include "floor/tables/TableEvolutionsView.h"
#include "floor/tables/TableMoneyStack.h"
#include "foundation/json/Json.h"

namespace {

namespace fs = std::filesystem;

// NotDefined is left out because the customer lookup throws for it, which the map test checks on
// its own.
constexpr MatchColor kColors[] = {MatchColor::Neutral, MatchColor::Red, MatchColor::Green, MatchColor::Blue,
                                  MatchColor::Yellow};

class FloorDatabasesTest : public ::testing::Test {
protected:
    // The reset comes before the root and the templates are set, so each test sets them on a fresh
    // runtime.
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        FloorTemplates::Register();
        styles =
            nlohmann::json::parse(Testing::ReadFile(fs::path(VELMORA_RESOURCES_DIR) / "Sprites/styles.json"));
    }
    void TearDown() override { Engine::Runtime::Reset(); }
    /// The template builds an object under a parent that carries T.
    template <class T>
    static bool Builds(const std::string& path) {
        // A path that loads nothing gives a plain false, so the caller's failure message can name
        // the path.
        const Engine::Prefab* prefab = Engine::Resources::LoadPrefab(path);
        if (prefab == nullptr)
            return false;
        Engine::GameObject* made = Engine::Resources::Instantiate(*prefab, nullptr);
        const bool carries = made->GetComponentInChildren<T>(true) != nullptr;
        // Destroyed at once rather than left for a later frame, as no frames are stepped in these
        // tests.
        Engine::GameObject::DestroyImmediate(made);
        return carries;
    }

    nlohmann::json styles;
};

// Every map names an animal and table furniture for each colour a group or a table can take.
TEST_F(FloorDatabasesTest, EveryMapHasAnAnimalAndFurnitureForEveryColour) {
    for (MapVisualId map :
         {MapVisualId::RestaurantCamp, MapVisualId::RestaurantCabin, MapVisualId::RestaurantCity,
          MapVisualId::RestaurantCoconutBay, MapVisualId::RestaurantIce, MapVisualId::RestaurantRockabilly}) {
        SCOPED_TRACE(MapDatabases::ResourcePath(map));
        // Read here rather than through the process's cache, which other tests watch.
        const auto databases = Quorvane::Json::Deserialize<MapDatabases>(
            Engine::Resources::RequireText(MapDatabases::ResourcePath(map)));
        for (MatchColor color : kColors) {
            // The traces nest, so a failure names both the map's path and the colour's number.
            SCOPED_TRACE(static_cast<int>(color));
            const CustomerVisualDatabaseEntry& animal =
                databases.CustomerDatabase().GetCustomerByColor(color);
            EXPECT_NE(Engine::Resources::LoadPrefab(animal.model), nullptr) << animal.model;
            const TableVisualDatabaseEntry& table = databases.TablesDatabase().GetTableByColor(color);
            EXPECT_TRUE(Builds<TableEvolutionsView>(table.tableTemplate)) << table.tableTemplate;
        }
        EXPECT_THROW(databases.CustomerDatabase().GetCustomerByColor(MatchColor::NotDefined),
                     Engine::InvalidOperationException);
        EXPECT_TRUE(styles.contains(databases.TablesDatabase().GetTableUpgradeIcon()));
    }
}

// Each of the four grades has its banner colour, a drawn icon, a term and a money stack.
TEST_F(FloorDatabasesTest, EveryGradeOfServiceHasItsLooks) {
    const ServiceFeedbackVisualDatabase* database = ServiceFeedbackVisualDatabase::Instance();
    ASSERT_NE(database, nullptr);
    for (ServiceQuality quality :
         {ServiceQuality::Wonderful, ServiceQuality::Great, ServiceQuality::Good, ServiceQuality::Ok}) {
        SCOPED_TRACE(ToString(quality));
        const ServiceFeedbackProperties& looks = database->RequirePropertyByQuality(quality);
        // Two checks, since a colour that differs from the default one could still be fully
        // transparent.
        EXPECT_NE(looks.color, Engine::Color());
        EXPECT_GT(looks.color.a, 0);
        EXPECT_TRUE(styles.contains(looks.icon)) << looks.icon;
        // A backward search that may only start at position 0 is a prefix test: Main/Good gives 0,
        // while Other/Main/Good gives npos.
        EXPECT_EQ(looks.localizationTerm.rfind("Main/", 0), 0u) << looks.localizationTerm;
        EXPECT_TRUE(Builds<TableMoneyStack>(looks.moneyStack)) << looks.moneyStack;
    }
}

}  // namespace
