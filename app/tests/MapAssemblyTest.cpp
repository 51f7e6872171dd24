/*
 * Starts the application headless, lets it load the gameplay map and checks the assembled models,
 * views and controllers, the navigation mesh, the stage operations and the teardown. Most cases
 * call Launch first, which steps the process until the map is loaded and fills the fixture's map
 * pointer; a few need only the registered templates or no process at all. The order of work is
 * read from the startup journal, a static list that the models write to. Cases that measure one
 * action therefore clear it right before that action. Frames pass only when a case steps them, so
 * durations are given as frame counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/map/MapDatabases.h"
#include "app/map/MapIdExtensions.h"
#include "app/map/MapManager.h"
#include "app/map/MapModel.h"
#include "app/map/MapModelFactory.h"
#include "app/map/MapTemplates.h"
#include "app/map/StaticMapView.h"
#include "app/tests/MapSteps.h"
#include "common/journal/StartupJournal.h"
#include "economy/upgrades/UpgradeManagerUIView.h"
#include "engine/core/Exceptions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "floor/customers/CustomerSlot.h"
#include "floor/orders/IOrderProductManagerModel.h"
#include "floor/tables/TableUIView.h"
#include "floor/tables/TableView.h"
#include "floor/waiting_line/CustomerQueueView.h"
#include "floor/waiting_line/ICustomerGroupSlotModel.h"
#include "foundation/extensions/SceneExtensions.h"
#include "foundation/json/Json.h"
#include "foundation/routines/CoroutineRunner.h"
#include "persistence/remote_config/holders/RemoteComboSettings.h"
#include "persistence/remote_config/holders/RemoteFastServiceSettings.h"
#include "persistence/remote_config/holders/RemoteGameSpeedSettings.h"
#include "persistence/remote_config/holders/RemoteHelperIndicatorSettings.h"
#include "persistence/remote_config/holders/RemoteWavesBalanceSettings.h"
#include "platform/localization/LocalizationPackage.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "ui/bottom_bar/BottomBarUIView.h"
#include "ui/controls/WorldSpaceAnchor.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapUIView.h"

namespace {

using MapSteps::kAssemblyOrder;
using MapSteps::kDisposeOrder;
using MapSteps::Steps;

// The journal from the first `from` up to and including the first `to` after it.
Steps JournalBetween(const std::string& from, const std::string& to) {
    const auto& steps = StartupJournal::Steps();
    // If `from` is missing, begin is already the end of the journal and the result is empty, which
    // then fails the comparison with the expected steps.
    auto begin = std::find(steps.begin(), steps.end(), from);
    auto end = std::find(begin, steps.end(), to);
    // The upper bound is exclusive, so one is added to keep `to` itself. When `to` is missing
    // nothing may be added, and the slice runs to the end of the journal.
    return Steps(begin, end == steps.end() ? end : end + 1);
}

// Registers the map templates but leaves the start to Launch, so that the cases about art
// templates and databases can run without a session.
class MapAssemblyTest : public AppProcessTest {
protected:
    void SetUp() override {
        AppProcessTest::SetUp();
        MapTemplates::Register();
    }
    // Starts the process, steps it for at most 2000 frames until the map is loaded, and sets
    // `map`. It also counts how often the active context reports itself initialized, which has to
    // be exactly once.
    void Launch() {
        int initialized = 0;
        // The context can be reached only through the current session, so the inner subscription
        // is made when the session reports itself initialized, not before the start.
        auto token = GameSession::OnGameSessionInitialized().Add(
            [&] { GameSession::Current()->ActiveContext()->OnInitialized().Add([&] { ++initialized; }); });
        StartProcess();
        const bool loaded = StepUntil(Loaded, 2000);
        // The event is static and this handler refers to locals of Launch, so it is removed before
        // Launch returns.
        GameSession::OnGameSessionInitialized().Remove(token);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(initialized, 1);
        map = dynamic_cast<MapManager*>(GameSession::Current()->ActiveContext()->MapManager());
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->Model(), nullptr);
    }
    static void StepFrames(int frames) {
        // The condition never holds, so StepUntil uses up all the frames; its false result means
        // nothing here.
        StepUntil([] { return false; }, frames);
    }

    // Null until Launch has set it. The map belongs to the session's active context, and the test
    // only borrows it.
    MapManager* map = nullptr;
};

TEST_F(MapAssemblyTest, AHeadlessStartAssemblesTheMapInOrderAndPresentsItBeforeTheContextReportsInitialized) {
    Launch();
    // The whole slice is compared, so an extra step between the two ends fails just as a missing
    // or swapped one does.
    EXPECT_EQ(JournalBetween("ComboManagerModel", "ApplianceCounterModel.SetupSlots"), kAssemblyOrder);

    IMapModel& model = *map->Model();
    EXPECT_EQ(model.MapId(), MapId::Restaurant1);
    EXPECT_EQ(model.QuestsManager(), nullptr);
    // The models' routines run on the scene's world root, and the loaded scene is active no longer (the
    // saga map, open over it, is).
    ASSERT_NE(map->View(), nullptr);
    // A count above zero shows that the models started their routines on this view during
    // assembly.
    EXPECT_GT(map->View()->RunningCoroutineCount(), 0);
    EXPECT_NE(Engine::SceneManager::GetActiveScene(), Engine::SceneManager::GetSceneByName("Map0"));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(),
              Engine::SceneManager::GetSceneByName(SceneNames::SagaMap));

    // The controllers existed before the model made its tables, so every table got a view.
    ASSERT_NE(map->Controller(), nullptr);
    EXPECT_EQ(map->Controller()->CustomerCentralController().TableViews(), (std::vector<int>{0, 1, 2}));
    // The tables stay hidden until a stage gives them seats.
    const std::vector<ITableView*>& tableViews = map->View()->CustomerCentral()->Tables();
    ASSERT_EQ(tableViews.size(), 3u);
    EXPECT_EQ(dynamic_cast<TableView&>(*tableViews[2]).GetGameObject()->Name(), "Table2");
    EXPECT_EQ(model.ApplianceCounter().SlotCount(), 3);
    EXPECT_EQ(model.Trash().Position(), map->View()->Trash()->Position());

    auto* art =
        SceneExtensions::FindRootObjectOfType<StaticMapView>(*Engine::SceneManager::GetSceneByName("Map0"));
    ASSERT_NE(art, nullptr);
    ASSERT_NE(art->ActiveRestaurant(), nullptr);
    EXPECT_EQ(art->ActiveRestaurant()->Name(), "RestaurantCamp");

    ASSERT_NE(map->UIView(), nullptr);
    ASSERT_NE(map->UIController(), nullptr);
    // Addresses are compared: the screen side must work on the very model the map holds, not on an
    // equal one.
    EXPECT_EQ(&map->UIController()->Model(), &model);
    ASSERT_NE(map->UIView()->UpgradeManagerUIView(), nullptr);
    // Only the lazy holder may exist after the start. Asking it for its value here would create
    // the menu and spoil the check.
    EXPECT_FALSE(map->UIView()->UpgradeManagerUIView()->IsValueCreated());
    EXPECT_EQ(map->UIView()->QuestsManagerUIView(), nullptr);
    // The screen view is drawn by the session's camera, one unit beyond its near clip.
    Engine::Camera* camera = GameSession::Current()->CameraManager()->ActiveCamera()->Camera();
    EXPECT_EQ(map->UIView()->Canvas()->WorldCamera(), camera);
    EXPECT_FLOAT_EQ(map->UIView()->Canvas()->PlaneDistance(), camera->NearClipPlane() + 1);
}

TEST_F(MapAssemblyTest, TerminatingTheSessionDisposesInOrderAndUnloadsTheSceneWithItsViews) {
    Launch();
    // Drops the steps of the start, so that the slice below can hold only what Terminate wrote.
    StartupJournal::Clear();
    // Read before Terminate, as the check below needs the number of routines that the disposal
    // stopped.
    const int routines = map->View()->RunningCoroutineCount();
    GameSession::Current()->Terminate();
    EXPECT_EQ(JournalBetween("MapManager.Dispose", "ChainedActionsTagManagerModel.Dispose"), kDisposeOrder);
    // The routines of the customers' and the waiter's mover updaters at least (the combo starts its own
    // only while a stage runs).
    EXPECT_GE(routines - map->View()->RunningCoroutineCount(), 2);

    // The scene and its views are looked up a few frames after Terminate, not directly after it.
    StepFrames(3);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Map0"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("MapUIView"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("MapView"), nullptr);
    Engine::NavMeshHit hit;
    // The tables' surroundings near the origin are walkable while the map is loaded, so finding
    // nothing within 10 units means that the mesh went with the scene.
    EXPECT_FALSE(Engine::NavMesh::SamplePosition({0, 0, 0}, hit, 10, Engine::NavMesh::AllAreas));
}

TEST_F(MapAssemblyTest, TheMapSceneLaysItsFloorAndTheStripAtTheDoorOnTheNavigationMesh) {
    Launch();
    const int all = Engine::NavMesh::AllAreas;
    Engine::NavMeshHit hit;
    const Engine::Vector3 door{-3, 0, -11};
    // The tiny radius asks whether the door point itself is walkable, not whether there is floor
    // somewhere near it.
    EXPECT_TRUE(Engine::NavMesh::SamplePosition(door, hit, 0.01f, all));
    EXPECT_FALSE(Engine::NavMesh::SamplePosition({3, 0, -11}, hit, 0.5f, all));  // beside the strip
    // The counter stands in the way between the floor in front of it and the place behind it.
    EXPECT_TRUE(Engine::NavMesh::SamplePosition({3.5f, 0, 3}, hit, 10, all));
    // The sampled point lies inside the counter, so the nearest floor must be at least half a unit
    // away; the 1e-4 absorbs rounding.
    EXPECT_GE(hit.distance, 0.5f - 1e-4f);

    Engine::NavMeshPath path;
    ASSERT_TRUE(Engine::NavMesh::CalculatePath(door, {4, 0, 4}, all, path));
    EXPECT_EQ(path.Status(), Engine::NavMeshPathStatus::PathComplete);
    const std::vector<Engine::Vector3> corners = path.Corners();
    // A straight way has two corners, its start and its end. A third one proves that the way bends
    // round something.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(corners.front(), door);
    EXPECT_EQ(corners.back(), Engine::Vector3(4, 0, 4));
    // Only x and z are compared, so the height of the mesh at this corner does not matter.
    EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [](const Engine::Vector3& c) {
        return std::fabs(c.x - 4.5f) < 1e-3f && std::fabs(c.z - 3.5f) < 1e-3f;
    }));  // round the counter's far right corner: the row of stoves closes the way round its left
}

TEST_F(MapAssemblyTest, AGuestWalkingPastATableGoesRoundItsTopAndStillReachesEveryChair) {
    Launch();
    const int all = Engine::NavMesh::AllAreas;
    // Whether a point of the way lies inside the table's top, whose centre is at (x, 0, 0) on the ground.
    const auto onTheTop = [](const Engine::Vector3& p, float x) {
        // The top measures 1 by 0.8 units. Each half is shortened by a thousandth so that a way
        // hugging the edge counts as going round: a point 0.5 beside the centre gives 0.5 < 0.499,
        // which is false.
        return std::fabs(p.x - x) < 0.5f - 1e-3f && std::fabs(p.z) < 0.4f - 1e-3f;
    };
    for (const float x : {-2.5f, 0.0f, 2.5f}) {
        SCOPED_TRACE("table at x = " + std::to_string(x));
        // Straight across the table, from the floor in front of it to the floor behind it.
        Engine::NavMeshPath path;
        ASSERT_TRUE(Engine::NavMesh::CalculatePath({x, 0, -2}, {x, 0, 2}, all, path));
        EXPECT_EQ(path.Status(), Engine::NavMeshPathStatus::PathComplete);
        const std::vector<Engine::Vector3> corners = path.Corners();
        ASSERT_GE(corners.size(), 3u) << "the way runs straight over the table";
        // Each leg between two corners is sampled at 101 points, both ends included. On a leg of 4
        // units that is one point every 0.04 units, much finer than the table's depth of 0.8.
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
            for (int step = 0; step <= 100; ++step) {
                const float t = static_cast<float>(step) / 100;
                const Engine::Vector3 p = corners[i] + (corners[i + 1] - corners[i]) * t;
                ASSERT_FALSE(onTheTop(p, x)) << "the way crosses the table at " << p.x << ", " << p.z;
            }
        // The chairs beside the top stay within reach, from the waiting line and for the way out.
        for (const float side : {-0.7f, 0.7f})
            for (const float depth : {-0.35f, 0.35f}) {
                // The top ends 0.5 beside its centre and the chairs stand at 0.7, so 0.2 units
                // remain between them. An obstacle made wider than that would swallow the chairs
                // and leave the way to them incomplete.
                ASSERT_TRUE(Engine::NavMesh::CalculatePath({0, 0, -7.5f}, {x + side, 0, depth}, all, path));
                EXPECT_EQ(path.Status(), Engine::NavMeshPathStatus::PathComplete);
            }
    }
}

TEST_F(MapAssemblyTest, TheWaitingLinesMatLiesUnderEveryPlaceOfTheLine) {
    Launch();
    const Engine::Transform* mat = map->View()->CustomerQueue()->GetTransform();
    ASSERT_NE(mat->GetGameObject()->GetComponent<Engine::SpriteRenderer>(), nullptr);
    // The mat is a world unit square scaled by its transform, laid flat on the ground.
    const Engine::Vector3 centre = mat->Position(), size = mat->LossyScale();
    const auto& places = map->Model()->CustomerManager().CustomerQueue().GroupSlots();
    // Without places the loops below would check nothing and the case would pass.
    ASSERT_FALSE(places.empty());
    for (const ICustomerGroupSlotModel* place : places)
        for (const ICustomerSlot* slot : place->Slots()) {
            const Engine::Vector3 p = slot->Position();
            EXPECT_LE(std::fabs(p.x - centre.x), size.x / 2) << "a place of the line beside its mat";
            // The mat lies flat, so its own height, size.y, runs along the world's z axis and is
            // compared with the distance in z.
            EXPECT_LE(std::fabs(p.z - centre.z), size.y / 2) << "a place of the line off its mat";
        }
}

TEST_F(MapAssemblyTest, DisposingAfterTheSceneIsGoneStillDisposesTheControllersAndTheModel) {
    Launch();
    // The scene is taken away under a live map manager, so the disposal below has to do without
    // the scene's views.
    Engine::SceneManager::UnloadSceneAsync("Map0");
    ASSERT_TRUE(StepUntil([] { return Engine::SceneManager::GetSceneByName("Map0") == nullptr; }, 10));
    StartupJournal::Clear();
    map->Dispose();
    // The second call must add nothing. The whole journal is compared below, not a slice, so any
    // step written twice would show.
    map->Dispose();
    EXPECT_EQ(StartupJournal::Steps(), kDisposeOrder);
}

TEST_F(MapAssemblyTest, ASavedContextWithoutItsMapRecordGetsAFreshOneAndStillLoads) {
    Launch();
    GameSession* session = GameSession::Current();
    GameContextData* data =
        ApplicationSession::Persistence()->GameSaveFile()->Model()->GetGameContextModel(MapId::Restaurant2);
    // The case needs a context record that exists but lacks its map data. The lookup gives null
    // when the save has no record for this map, so one is created first.
    if (data == nullptr)
        data = ApplicationSession::Persistence()->GameSaveFile()->Model()->CreateGameContextModel(
            MapId::Restaurant2);
    data->SetMapData(nullptr);
    session->ChangeGameContext(MapId::Restaurant2);
    ASSERT_TRUE(StepUntil([&] { return session->ActiveContext()->Initialized(); }, 100));
    // The same record is read again after the switch, which shows that the fresh map data was put
    // into the save and not just handed to the model.
    EXPECT_NE(data->MapData(), nullptr);
    EXPECT_NE(session->ActiveContext()->MapManager()->Model(), nullptr);
}

TEST_F(MapAssemblyTest, AFreshSavesMapRecordHoldsOneLevelOneEntryPerConfiguredDishAndCounterProduct) {
    Launch();
    GameContextData* data =
        ApplicationSession::Persistence()->GameSaveFile()->Model()->GetGameContextModel(MapId::Restaurant1);
    ASSERT_NE(data, nullptr);
    // The serialized text is compared as a whole, so an extra field or a changed order fails too.
    // It has four products and two appliances, all at level 1.
    EXPECT_EQ(
        Quorvane::Json::Serialize(*data->MapData()->OrderProductManager),
        R"({"products":[{"level":1},{"level":1},{"level":1},{"level":1}],"appliances":[{"level":1},{"level":1}]})");
    EXPECT_EQ(map->Model()->OrderProductManagerModel().Products().size(), 4u);
}

// A slot on the restaurant's floor at (x, y) of the map's plane.
CustomerSlot* FloorSlot(const char* name, float x, float y) {
    // The slot hangs under the map's view, so its local x and y are coordinates in the map's
    // plane.
    Engine::GameObject* mapRoot = Engine::GameObject::Find("MapView");
    auto* go = Engine::GameObject::Create(name, mapRoot->GetTransform());
    go->GetTransform()->SetLocalPosition({x, y, 0});
    go->GetTransform()->SetRotation(Engine::Quaternion::Identity());
    auto* slot = go->AddComponent<CustomerSlot>();
    // The slot's own transform serves as its pivot, so the place where a customer stands is the
    // place of this object.
    slot->SetPivot(go->GetTransform());
    return slot;
}

// Follows one guest from the door to payment with the test in the waiter's role: it collects the
// order, hands over the dish and ends the serving itself.
TEST_F(MapAssemblyTest, AGroupOfTheMapWalksAtCustomerSpeedDecidesOrdersFromTheStageMenuAndPays) {
    Launch();
    auto* model = dynamic_cast<MapModel*>(map->Model());
    ASSERT_NE(model, nullptr);
    const StageSettings stage(0, {}, {}, 0, 1, 0, {});
    // The stage starts before the group is created, because the group later picks its order from
    // the stage's menu.
    model->StartStage(stage);

    CustomerSlot* door = FloorSlot("Door", -3, -6);
    CustomerSlot* line = FloorSlot("LinePlace", 3, -6);
    CustomerSlot* chair = FloorSlot("Chair", 0, 0);
    auto group = model->GroupFactory().Create(MatchColor::Neutral, 0);
    group->SetGroupSize(1);
    group->SetNumberOfDishes(1, 0);
    group->Initialize({door});
    group->MoveToQueuePosition({line});
    ICustomerModel& customer = *group->Customers().front();
    const Engine::Vector3 start = customer.Position();
    const float distance = Engine::Vector3::Distance(start, line->Position());
    // The two slots differ only in x, from -3 to 3. The numbers of frames below rest on this
    // distance of 6 units.
    ASSERT_NEAR(distance, 6.0f, 0.01f);
    StepFrames(31);  // the mover joins its updater one frame after being enabled
    // One frame goes to joining the updater and thirty to walking. Half the way in thirty frames
    // is 0.1 units a frame, so the tolerance of 0.15 allows for one frame more or less.
    EXPECT_NEAR(Engine::Vector3::Distance(start, customer.Position()), 3.0f, 0.15f);  // 6 units a second
    ASSERT_TRUE(StepUntil([&] { return group->State() == CustomerGroupState::Queue; }, 120));
    // A walker may stop up to one step of 0.1 units short of its place, and the tolerance lies
    // just above that.
    EXPECT_NEAR(Engine::Vector3::Distance(customer.Position(), line->Position()), 0.0f, 0.11f);

    group->AssignTable({chair}, MatchColor::Neutral);
    // No frame has passed since the table was assigned, so the group must enter this state within
    // the call itself.
    EXPECT_EQ(group->State(), CustomerGroupState::Deciding);
    // At 60 frames a second, 114 frames are 1.9 seconds and the 12 that follow make 2.1. The two
    // checks thus put the time for deciding at about two seconds without asking for an exact
    // frame.
    StepFrames(114);
    EXPECT_EQ(group->State(), CustomerGroupState::Deciding);
    StepFrames(12);
    ASSERT_EQ(group->State(), CustomerGroupState::OrderAvailable);
    ASSERT_EQ(group->RemainingOrders(), 1);
    IOrderModel* dish = group->SelectedOrders().front();
    EXPECT_EQ(&dish->Product(), model->OrderProductManagerModel().Products().front());  // a menu of one dish

    group->CollectOrder();
    // Both start values lie outside what the checks accept, 0 below the least multiplier of 1 and
    // -1 below any payment, so an event that is never raised fails the case.
    float multiplier = 0;
    int paid = -1;
    group->OnServeSequenceCompleted().Add([&](ServiceQuality, float bonus) { multiplier = bonus; });
    group->OnRewardGranted().Add([&](int reward) { paid = reward; });
    const int reward = dish->Reward();
    ASSERT_TRUE(group->ReceiveOrder(*dish));
    // Receiving the order is not enough for the group to eat; the dish still has to travel to the
    // chair, which takes frames.
    dish->MoveTo(chair->Position(), 0.35f);
    ASSERT_TRUE(StepUntil([&] { return group->State() == CustomerGroupState::Eating; }, 60));
    group->CompleteServeSequence();
    EXPECT_GE(multiplier, 1.0f);
    // The payment is rounded up: a reward of 5 with a multiplier of 1.5 gives 7.5 and pays 8.
    EXPECT_EQ(paid, static_cast<int>(std::ceil(multiplier * static_cast<float>(reward))));
    // The case made this group through the factory itself, so it also disposes it, while the map
    // is still loaded.
    group->Dispose();
}

// The kitchen's places: the waiter's points three units behind each stove, two units beside each counter
// place and in front of the bin lie on the walkable area, and he reaches each from his start.
TEST_F(MapAssemblyTest, TheKitchenCounterAndTrashPlacesPutTheWaitersPointsOnTheWalkableArea) {
    Launch();
    MapView& view = *map->View();
    const Engine::Vector3 waiterStart = view.Waiter()->GetTransform()->Position();
    // Checks two things in turn: the point itself lies on the mesh, give or take 0.01, and a
    // complete way leads there from the waiter's start. A partial way, which ends short of the
    // point, counts as not reachable.
    auto reachable = [&](Engine::Vector3 point) {
        Engine::NavMeshHit hit;
        if (!Engine::NavMesh::SamplePosition(point, hit, 0.01f, Engine::NavMesh::AllAreas) ||
            Engine::Vector3::Distance(hit.position, point) >= 0.01f)
            return false;
        Engine::NavMeshPath path;
        Engine::NavMesh::CalculatePath(waiterStart, point, Engine::NavMesh::AllAreas, path);
        return path.Status() == Engine::NavMeshPathStatus::PathComplete;
    };
    EXPECT_GE(view.Workshop()->OrderQueueView()->TicketPivots().size(), 4u);
    const auto stoves = view.Workshop()->WorkerManagerView()->WorkstationPivots();
    EXPECT_EQ(stoves.size(), 6u);
    for (const Engine::Transform* stove : stoves)
        EXPECT_TRUE(reachable(stove->Position() + Engine::Vector3{0, 0, 3}))
            << stove->GetGameObject()->Name();
    const auto places = view.ApplianceCounter()->CounterSlots();
    EXPECT_EQ(places.size(), 3u);
    // The index goes into the failure message, which tells the counter places apart.
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_TRUE(reachable(places[i]->Position() + Engine::Vector3{2, 0, 0})) << "counter place " << i;
    EXPECT_TRUE(reachable(view.Trash()->WaiterPosition()));
    EXPECT_EQ(map->Model()->Trash().Position(), view.Trash()->Position());
}

// Each table stands at its own pivot of the scene with four chairs; the chairs, the waiter's point and
// the dish and ticket points lie on the walkable area, and the waiter reaches the table's point from his
// start. A group seated there sits on the table's chairs.
// The screen side finds each table's view by the table's id, so each element must float over its own table;
// unbuilt tables hide theirs, and the elements end with the map.
TEST_F(MapAssemblyTest, EachTablesScreenElementFloatsOverItsOwnTableViewAndGoesWithTheMap) {
    Launch();
    // Two tables get seats from this stage and the scene has three, so the last one stays unbuilt
    // and must hide its element.
    map->Model()->StartStage(
        StageSettings(0, {}, {}, 0, 1, 0, {{4, MatchColor::Neutral}, {2, MatchColor::Red}}));
    const auto& tableViews = map->View()->CustomerCentral()->Tables();
    const auto& elements = map->UIView()->CustomerCentral()->Tables();
    ASSERT_EQ(tableViews.size(), 3u);
    ASSERT_EQ(elements.size(), 3u);
    // Weak handles can still be asked after the teardown whether their object exists; plain
    // pointers would dangle.
    std::vector<Engine::Weak<TableUIView>> handles;
    for (const auto& [id, element] : elements) {
        SCOPED_TRACE("table " + std::to_string(id));
        auto* view = dynamic_cast<TableUIView*>(element);
        ASSERT_NE(view, nullptr);
        handles.emplace_back(view);
        EXPECT_EQ(view->GetTransform()->Parent(), map->UIView()->CustomerCentral()->TableUIContainer());
        const Engine::Vector3 over = view->GetComponent<WorldSpaceAnchor>()->DynamicPivotPosition();
        // The key of the screen element is used as index into the world's tables, so two elements
        // with swapped ids would fail here, their pivots being more than 0.001 apart.
        EXPECT_LT(Engine::Vector3::Distance(over, tableViews.at(id)->UIPivot()->Position()), 0.001f);
        // Ids 0 and 1 have seats in this stage, id 2 has none.
        EXPECT_EQ(view->GetGameObject()->ActiveSelf(), id < 2);
    }

    GameSession::Current()->Terminate();
    StepFrames(3);
    for (const auto& handle : handles)
        EXPECT_FALSE(handle);
}

TEST_F(MapAssemblyTest, EveryTableHasFourChairsAndItsPointsOnTheWalkableArea) {
    Launch();
    IMapModel& model = *map->Model();
    model.StartStage(StageSettings(0, {}, {}, 0, 1, 0, {{4, MatchColor::Neutral}, {2, MatchColor::Red}}));
    const auto& tables = model.CustomerCentral().Tables();
    ASSERT_EQ(tables.size(), 3u);
    const Engine::Vector3 waiterStart = map->View()->Waiter()->GetTransform()->Position();
    // Asks whether the point itself is walkable. The distance is checked as well, so that floor
    // found merely near the point is not taken for it.
    auto onFloor = [](Engine::Vector3 point) {
        Engine::NavMeshHit hit;
        return Engine::NavMesh::SamplePosition(point, hit, 0.01f, Engine::NavMesh::AllAreas) &&
               Engine::Vector3::Distance(hit.position, point) < 0.01f;
    };
    for (const ITableModel* table : tables) {
        SCOPED_TRACE("table " + std::to_string(table->Id()));
        // Table 1 seats only two in this stage and table 2 is not built, yet both must have all
        // four chairs: the chairs come with the table, not with the stage.
        ASSERT_EQ(table->Chairs().size(), 4u);
        for (const ICustomerSlot* chair : table->Chairs()) {
            EXPECT_TRUE(onFloor(chair->Position()));
            // Chairs at 0.7 and 0.35 from the centre are about 0.78 units away, so the limit of 1
            // holds for a table's own chairs but not for those of a neighbour 2.5 units off.
            EXPECT_LT(Engine::Vector3::Distance(chair->Position(), table->Position()), 1.0f);
        }
        EXPECT_TRUE(onFloor(table->WaiterPosition()));
        // The dish and the ticket stand on the table's top, which nobody walks over.
        EXPECT_FALSE(onFloor(table->FoodPosition()));
        EXPECT_FALSE(onFloor(table->OrderOrigin()));
        Engine::NavMeshPath path;
        Engine::NavMesh::CalculatePath(waiterStart, table->WaiterPosition(), Engine::NavMesh::AllAreas, path);
        EXPECT_EQ(path.Status(), Engine::NavMeshPathStatus::PathComplete);
        // Table 0 is left out because its distance to itself is 0. The others must stand apart
        // from it, which fails if tables share one pivot.
        if (table->Id() > 0) {
            EXPECT_GT(Engine::Vector3::Distance(table->Position(), tables[0]->Position()), 2.0f);
        }
    }
    EXPECT_EQ(tables[2]->State(), TableState::NotBuilt);

    auto group = dynamic_cast<MapModel&>(model).GroupFactory().Create(MatchColor::Red, 0);
    group->SetGroupSize(2);
    group->SetNumberOfDishes(1, 0);
    // The group starts on chairs 2 and 3 of table 0. Finding it on chairs 0 and 1 of table 1
    // afterwards can then only be the work of AssignCustomer.
    group->Initialize({tables[0]->Chairs()[2], tables[0]->Chairs()[3]});
    // Colour and size match the table: a red pair for the red table with two seats.
    ASSERT_TRUE(tables[1]->AssignCustomer(*group));
    EXPECT_EQ(tables[1]->State(), TableState::Deciding);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(group->Customers()[static_cast<std::size_t>(i)]->Position(),
                  tables[1]->Chairs()[static_cast<std::size_t>(i)]->Position());
    }
    // The table is reset while its group still exists, and the group is disposed after that.
    tables[1]->ResetTable();
    group->Dispose();
}

// One row of the table of operations: a name for the failure trace, the call on the model, and the
// exact journal entries that the call must leave.
struct StageOperation {
    const char* name;
    std::function<void(IMapModel&)> run;
    Steps expected;
};

TEST_F(MapAssemblyTest, StageOperationsForwardToTheModelsInTheirOrder) {
    Launch();
    const StageSettings stage(0, {}, {}, 0, 3, 2, {});
    // The rows run one after the other on the same map, so each meets the state its predecessor
    // left. StartStage has to stay first, as the later operations act on a running stage.
    const std::vector<StageOperation> operations = {
        {"StartStage",
         [&](IMapModel& m) { m.StartStage(stage); },
         {"WorkshopModel.NewStageSetup", "OrderManagerModel.NewStageSetup",
          "ApplianceCounterModel.NewStageSetup", "WaiterModel.NewStageSetup",
          "CustomerCentralModel.UpdateTables"}},
        {"EnableInteractions",
         [](IMapModel& m) { m.EnableInteractions(); },
         {"WaiterInteractionHandler.Enable"}},
        {"ContinueStage",
         [](IMapModel& m) { m.ContinueStage(); },
         {"WaiterInteractionHandler.Enable", "WaiterModel.NewStageSetup"}},
        {"CollectStage", [](IMapModel& m) { m.CollectStage(); }, {"CustomerCentralModel.CollectPayments"}},
        {"ClearStage",
         [](IMapModel& m) { m.ClearStage(); },
         {"WaiterInteractionHandler.Clear", "WaiterModel.Clear", "WorkshopModel.Clear",
          "ApplianceCounterModel.Clear", "OrderManagerModel.Clear", "CustomerManagerModel.Clear",
          "CustomerCentralModel.Clear", "CustomerInteractionHandler.Clear"}},
        // The counter's appliances and the orders survive a soft clear.
        {"SoftClearStage",
         [](IMapModel& m) { m.SoftClearStage(); },
         {"WaiterInteractionHandler.Clear", "WaiterModel.Clear", "WorkshopModel.Clear",
          "CustomerManagerModel.Clear", "CustomerCentralModel.Clear", "CustomerInteractionHandler.Clear"}},
    };
    for (const StageOperation& operation : operations) {
        SCOPED_TRACE(operation.name);
        // Cleared for each row, so that the exact comparison below sees only the steps of this
        // operation.
        StartupJournal::Clear();
        operation.run(*map->Model());
        EXPECT_EQ(StartupJournal::Steps(), operation.expected);
    }
}

TEST_F(MapAssemblyTest, AMapWithoutCustomerGroupSettingsCannotBeAssembled) {
    Launch();
    GameSession* session = GameSession::Current();
    const MapSettings& loaded = *map->MapSettingsRef();
    // Everything but the customer groups is taken over from the loaded map, so the empty list is
    // the only thing that can make the assembly fail.
    const MapSettings settings(loaded.Id(), loaded.VisualId(),
                               CustomerManagerSettings(std::vector<CustomerGroupSettings>{}),
                               loaded.CustomerCentral(), loaded.OrderProductManager(), loaded.Workshop());
    // A fresh record is used so that the attempt does not touch the one the running map works on.
    MapData data;
    GeneralBalanceSettings general;
    StartupJournal::Clear();
    // The remaining dependencies are the real ones of the running session, which is why the case
    // launches first although it never uses the launched map's model.
    const MapModelDependencies dependencies{
        .mapDatabases = MapDatabases::Load(MapVisualId::RestaurantCamp),
        .mapId = MapId::Restaurant1,
        .data = data,
        .generalBalanceSettings = general,
        .gameSpeedSettings = RemoteGameSpeedSettings::Instance(),
        .fastServiceSettings = RemoteFastServiceSettings::Instance(),
        .settings = settings,
        .waveSettings = *map->WaveSettings(),
        .helperIndicatorSettings = RemoteHelperIndicatorSettings::Instance(),
        .comboSettings = RemoteComboSettings::Instance(),
        .runner = *session->CoroutineRunner(),
        .walletsProvider = session->Player()->WalletsManager(),
        .analyticsManager = *ApplicationSession::Analytics(),
        .analytics = *session->Analytics(),
        .upgradableEntityManager = *session->UpgradableEntityManager(),
        .toast = *session->ToastModel(),
        .sfx = session->AudioModel()->SFX(),
        .music = session->AudioModel()->Music(),
        .popupManager = *session->PopupManager(),
    };
    EXPECT_THROW(MapModelFactory::Create(dependencies), Quorvane::InvalidOperationException);
    // The error must come before the first model notes its step; otherwise a half-assembled map
    // would be left behind.
    EXPECT_TRUE(StartupJournal::Steps().empty());
}

// Stand-ins for the camera and the saga map, driven by the test.
class FakeCameraManager final : public ::ICameraManager {
public:
    // The event is a public member, so the test can raise it as a camera would.
    Engine::Event<float>& OnNearClipChange() override { return nearClipChange; }
    // There is no active camera, so a near clip distance can reach the controller under test only
    // through the event.
    ICamera* ActiveCamera() const override { return nullptr; }
    void Initialize() override {}
    void EnableDrag() override {}
    void DisableDrag() override {}
    void SetCameraViewContent(CameraViewContent&) override {}
    void Dispose() override {}
    Engine::Event<float> nearClipChange;
};

// Plays the saga map's model and its screen in one object, so both service pointers can refer to
// the same instance and the test raises the events on it directly.
class FakeSagaMap final : public ISagaMapModel, public ISagaMapUIView {
public:
    FakeSagaMap() {
        root = Engine::GameObject::Create("SagaMapUI");
        bar = Engine::GameObject::Create("BottomBar", root->GetTransform())->AddComponent<BottomBarUIView>();
    }
    Engine::Event<>& OnOpenSagaMap() override { return open; }
    Engine::Event<>& OnCloseSagaMap() override { return close; }
    Engine::Event<bool>& OnIAPShopVisibilityChanged() override { return shopVisibility; }
    // The map's screen controller reaches only the open and close events of the model.
    IRestaurantManagerModel& RestaurantManager() const override { throw std::logic_error("not used"); }
    // These getters return references and have no null to give back, so an unexpected call throws
    // and fails the case. The pointer getters further down return null instead.
    IUpgradableEntityManagerModel& UpgradableEntityManager() const override {
        throw std::logic_error("not used");
    }
    IShopModel& Shop() const override { throw std::logic_error("not used"); }
    IBundleModel& Bundle() const override { throw std::logic_error("not used"); }
    void CloseSagaMap() override {}
    void Initialize() override {}
    void OpenSagaMap() override {}
    void UpdateActiveMap(IMapModel&) override {}
    void Dispose() override {}
    // All three containers are the same transform. A check of a view's parent therefore tells that
    // it went to the saga map's screen, but not into which container.
    Engine::Transform* WorldContentContainer() const override { return root->GetTransform(); }
    Engine::Transform* ScreenContentContainer() const override { return root->GetTransform(); }
    Engine::Transform* FullscreenContentContainer() const override { return root->GetTransform(); }
    Engine::Canvas* Canvas() const override { return nullptr; }
    ::EnergyUIView* EnergyView() const override { return nullptr; }
    SoftCurrencyUIView* SoftCurrencyWallet() const override { return nullptr; }
    HardCurrencyUIView* HardCurrencyWallet() const override { return nullptr; }
    InsufficientHardCurencyPopup* InsufficientHCPopup() const override { return nullptr; }
    // The bar is a real component, as the interface returns a reference and the controller takes
    // its bottom bar from here.
    IBottomBarUIView& BottomBar() const override { return *bar; }
    SagaBottomBarUIView* SagaBottomBar() const override { return nullptr; }
    ShopView* ShopScreen() const override { return nullptr; }
    ShopBottomBarView* ShopBottomBar() const override { return nullptr; }
    BadgeBundleOfferView* BadgeBundleOffer() const override { return nullptr; }
    void DisableCanvas() override {}
    void EnableCanvas() override {}
    void SetCamera(Engine::Camera*) override {}
    void SetInteraction(bool) override {}
    Engine::Event<bool> shopVisibility;
    Engine::Event<> open;
    Engine::Event<> close;
    Engine::GameObject* root;
    BottomBarUIView* bar;
};

TEST_F(MapAssemblyTest, TheScreenViewFollowsTheNearClipAndIsSwitchedOffOnlyAsACanvasWhileTheSagaMapIsOpen) {
    Launch();
    FakeCameraManager cameras;
    FakeSagaMap saga;
    MapUIController::Services services;
    services.cameraManager = &cameras;
    services.sagaMapModel = &saga;
    services.sagaMapUIView = &saga;
    MapUIView& view = *map->UIView();
    // A second controller over the launched map's own model and view. It is given the fakes as
    // services, so their events drive this controller and not the one the launch made.
    MapUIController controller(MapDatabases::Load(MapVisualId::RestaurantCamp), *map->Model(), *map->View(),
                               view, GameSession::Current()->Player()->WalletsManager(),
                               RemoteFastServiceSettings::Instance(), services);
    EXPECT_NE(controller.BottomBar(), nullptr);
    // The upgrade menu is made on first use, under the saga map's screen.
    // (The screen stays inactive until it first opens, so it is reached through the lazy value.)
    auto& menu = dynamic_cast<UpgradeManagerUIView&>(view.UpgradeManagerUIView()->Value());
    EXPECT_EQ(menu.GetGameObject()->Name(), "UpgradeManagerUIView");
    EXPECT_NE(menu.GetTransform()->Parent(), nullptr);
    EXPECT_EQ(menu.GetTransform()->Parent(), saga.root->GetTransform());

    // The plane follows each change by itself: 0.3 gives 1.3, 2.5 gives 3.5 and 10 gives 11. The
    // last value is needed again after the disposal.
    for (float nearClip : {0.3f, 2.5f, 10.0f}) {
        cameras.nearClipChange.Invoke(nearClip);
        EXPECT_FLOAT_EQ(view.Canvas()->PlaneDistance(), nearClip + 1);
    }

    saga.open.Invoke();
    EXPECT_FALSE(view.Canvas()->Enabled());
    // Only the canvas component is switched off; the game object with its other components stays
    // active.
    EXPECT_TRUE(view.GetGameObject()->ActiveSelf());
    saga.close.Invoke();
    EXPECT_TRUE(view.Canvas()->Enabled());

    // After the disposal the events must no longer reach the view. The canvas stays on, and the
    // plane stays at 11, where a near clip of 4 would have moved it to 5.
    controller.Dispose();
    saga.open.Invoke();
    cameras.nearClipChange.Invoke(4);
    EXPECT_TRUE(view.Canvas()->Enabled());
    EXPECT_FLOAT_EQ(view.Canvas()->PlaneDistance(), 11);
}

TEST_F(MapAssemblyTest, ASecondArtTemplateReplacesTheFirstSoOnlyOneRestaurantArtExists) {
    auto* view = Engine::GameObject::Create("Static")->AddComponent<StaticMapView>();
    view->UpdateTemplate("Maps/RestaurantCamp/Restaurant");
    view->UpdateTemplate("Maps/RestaurantIce/Restaurant");
    // No frame is stepped after the second update, so the first art has to leave its parent within
    // the call.
    EXPECT_EQ(view->GetTransform()->ChildCount(), 1);
    ASSERT_NE(view->ActiveRestaurant(), nullptr);
    EXPECT_EQ(view->ActiveRestaurant()->Name(), "RestaurantIce");
    EXPECT_THROW(view->UpdateTemplate("Maps/Nowhere/Restaurant"), Engine::IOException);
    // The failed update has removed the earlier art too: a missing template leaves the view empty,
    // not with the old restaurant.
    EXPECT_EQ(view->GetTransform()->ChildCount(), 0);
}

TEST_F(MapAssemblyTest, MapDatabasesAreReadOnceAndAMissingAssetIsAnErrorThatCachesNothing) {
    MapDatabases& first = MapDatabases::Load(MapVisualId::RestaurantCoconutBay);
    EXPECT_EQ(first.MapVisualId(), MapVisualId::RestaurantCoconutBay);
    EXPECT_EQ(first.MapAreaDatabase().Template(), "Maps/RestaurantCoconutBay/Restaurant");
    // Without the resource folder the cached asset is still there.
    Engine::Resources::SetRoot(dataDir);
    // The addresses are equal, so the second call handed out the cached object and did not read a
    // new one.
    EXPECT_EQ(&MapDatabases::Load(MapVisualId::RestaurantCoconutBay), &first);
    EXPECT_THROW(MapDatabases::Load(MapVisualId::RestaurantRockabilly), Engine::IOException);
    // The root is put back before the next load. That load succeeds only if the failure above left
    // no entry in the cache for this restaurant.
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    EXPECT_EQ(MapDatabases::Load(MapVisualId::RestaurantRockabilly).MapVisualId(),
              MapVisualId::RestaurantRockabilly);
    // The resource folder is in place again, so this error comes from the id, which has no asset.
    EXPECT_THROW(MapDatabases::Load(MapVisualId::Null), Engine::IOException);
}

TEST(MapIdExtensionsTest, NamesUseTheMapsNumberInTheirTerms) {
    // With no localization package installed the term itself comes back as text, which lets the
    // checks below read it.
    Platform::LocalizationPackage::Install(nullptr);
    // The number in a term starts at zero and so is one less than the one in the id's name:
    // Restaurant3 gives 2 and Restaurant1 gives 0.
    EXPECT_EQ(MapIdExtensions::ToLocalizedString(MapId::Restaurant3), "Main/map_2_title");
    EXPECT_EQ(MapIdExtensions::ToDescriptionString(MapId::Restaurant1), "Main/map_0_description");
}

}  // namespace
