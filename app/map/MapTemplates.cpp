#include "app/map/MapTemplates.h"

#include <string>
#include <vector>

#include "app/map/MapManager.h"
#include "app/map/MapUIView.h"
#include "app/map/MapView.h"
#include "app/map/SagaMapTemplates.h"
#include "app/map/StaticMapView.h"
#include "common/camera/CameraShake.h"
#include "common/camera/CameraViewContent.h"
#include "economy/quests/top_bar/QuestManagerTopBarUIView.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/central/CustomerCentralUIView.h"
#include "floor/central/CustomerCentralView.h"
#include "floor/customers/CustomerParticleView.h"
#include "floor/customers/CustomerSlot.h"
#include "floor/groups/HeartCooldownUI.h"
#include "floor/order_views/OrderManagerUIView.h"
#include "floor/order_views/OrderManagerView.h"
#include "floor/order_views/OrderTemplates.h"
#include "floor/tables/TablePivot.h"
#include "floor/ticket_queue/OrderQueueView.h"
#include "floor/ticket_queue/OrderTicketPivot.h"
#include "floor/waiting_line/CustomerGroupSlotView.h"
#include "floor/waiting_line/CustomerManagerUIView.h"
#include "floor/waiting_line/CustomerManagerView.h"
#include "floor/waiting_line/CustomerQueueView.h"
#include "service/combo/ComboBurst.h"
#include "service/combo/ComboParticle.h"
#include "service/combo/ComboScoreUIView.h"
#include "service/combo/ComboScreenUIView.h"
#include "service/counter/ApplianceCounterView.h"
#include "service/helpers/PlayerHelperManagerView.h"
#include "service/helpers/TutorialHand.h"
#include "service/hud/StageHudTemplates.h"
#include "service/hud/StageObjectiveUIView.h"
#include "service/hud/StageProgressUIView.h"
#include "service/kitchen/KitchenTemplates.h"
#include "service/kitchen/TrashView.h"
#include "service/kitchen/WorkerManagerView.h"
#include "service/kitchen/WorkshopView.h"
#include "service/screens/StageResultPopup.h"
#include "service/screens/StageScreenTemplates.h"
#include "service/screens/StageTimesUpPopup.h"
#include "service/waiter/ChainedActionsTagManagerView.h"
#include "service/waiter/ChainedActionsTagView.h"
#include "service/waiter/WaiterTemplates.h"
#include "service/waiter/WaiterView.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/particles/ShiningArea.h"

namespace {

// The restaurant floor spans 10 by 18 world units around the origin: the kitchen at the top, the
// counter beside it, three tables across the middle and the waiting line at the bottom.
constexpr float kFloorWidth = 10;
constexpr float kFloorHeight = 18;
// How far the back wall rises beyond the floor's far edge: more than the tallest screen shows there.
constexpr float kBackWallRise = 20;

// The kitchen at the top of the floor: a row of stoves facing the tables and the back wall with the
// ticket board; the waiter takes the dishes standing between the two, three units behind the stoves.
constexpr float kStoveRow = 3.5f;
constexpr float kBackWall = 7.5f;
constexpr int kStoves = 6;

// The three tables stand across the middle of the floor, this far apart; a table's top is this wide and
// deep, its chairs standing beside it.
constexpr float kTableSpacing = 2.5f;
constexpr float kTableTopWidth = 1.0f;
constexpr float kTableTopDepth = 0.8f;

// Where the waiter and the customers walk, in the roots' plane: the floor, and the strip outside the
// door below the waiting line where groups arrive and leave; the stoves, the kitchen's back wall, the
// counter, the trash and the tables' tops stand in the way (the chairs stay free: guests sit on them).
void AddWalkableArea(Engine::Transform* root) {
    std::vector<Engine::Rect> obstacles = {{-3, kStoveRow - 0.5f, 6, 1},
                                           {-3, kBackWall, 6, kFloorHeight / 2 - kBackWall},
                                           {2.5f, 2.5f, 2, 1},
                                           {-4.5f, 4.5f, 1, 1}};
    for (int id = 0; id < 3; ++id) {
        obstacles.push_back({kTableSpacing * static_cast<float>(id - 1) - kTableTopWidth / 2,
                             -kTableTopDepth / 2, kTableTopWidth, kTableTopDepth});
    }
    auto* go = Engine::GameObject::Create("NavMesh", root);
    go->AddComponent<Engine::NavMeshSurface>()->SetAreas(
        {{-kFloorWidth / 2, -kFloorHeight / 2, kFloorWidth, kFloorHeight},
         {-4.5f, -kFloorHeight / 2 - 3, 3, 3}},
        std::move(obstacles));
}

Engine::Transform* Anchor(const std::string& name, Engine::Transform* parent, Engine::Vector3 position) {
    auto* t = Engine::GameObject::Create(name, parent)->GetTransform();
    t->SetLocalPosition(position);
    return t;
}

// The board's four ticket places on the back wall, front first, with the count of the tickets beyond
// them at its right end; one stove place per cook of the largest kitchen along the stove row, by cook id.
void AddKitchenAnchors(Engine::Transform* root, WorkshopView* workshop) {
    auto* anchors = Anchor("KitchenAnchors", root, {0, 0});
    Engine::Transform* board = Anchor("TicketBoard", anchors, {0, kBackWall + 0.6f});
    std::vector<OrderTicketPivot*> tickets;
    for (int i = 0; i < 4; ++i) {
        Engine::Transform* place =
            Anchor("TicketPlace" + std::to_string(i), board, {-1.5f + static_cast<float>(i), 0});
        tickets.push_back(place->GetGameObject()->AddComponent<OrderTicketPivot>());
    }
    auto* ordersLeft = Engine::GameObject::CreateWith<Engine::RectTransform>("OrdersLeft", board)
                           ->AddComponent<Engine::Text>();
    ordersLeft->GetTransform()->SetLocalPosition({2.4f, 0});
    ordersLeft->GetGameObject()->SetActive(false);
    auto* queueView = board->GetGameObject()->AddComponent<OrderQueueView>();
    queueView->SetTicketPivots(tickets);
    queueView->SetOrdersLeft(ordersLeft);
    workshop->SetOrderQueueView(queueView);
    std::vector<Engine::Transform*> stoves;
    for (int i = 0; i < kStoves; ++i) {
        stoves.push_back(
            Anchor("StovePlace" + std::to_string(i), anchors, {-2.5f + static_cast<float>(i), kStoveRow}));
    }
    auto* stoveRow = anchors->GetGameObject()->AddComponent<WorkerManagerView>();
    stoveRow->SetWorkstationPivots(stoves);
    workshop->SetWorkerManagerView(stoveRow);
}

// The counter's three places along its left edge; the waiter takes an item standing two units to its
// right, on the floor beside the counter.
void AddCounterPlaces(Engine::Transform* root, ApplianceCounterView* counter) {
    auto* anchors = Anchor("CounterAnchors", root, {0, 0});
    std::vector<OrderTicketPivot*> places;
    for (int i = 0; i < 3; ++i) {
        Engine::Transform* place =
            Anchor("CounterPlace" + std::to_string(i), anchors, {2.7f, 2.7f + 0.3f * static_cast<float>(i)});
        places.push_back(place->GetGameObject()->AddComponent<OrderTicketPivot>());
    }
    counter->SetCounterSlots(places);
}

// Where the waiter stands to serve a table: beside its top right corner, between its chairs and the next
// table's, so the order balloon above the table never hides him.
constexpr Engine::Vector3 kWaiterPoint{1.25f, 0.5f};

// The tables' pivots, each with the waiter's point; the table views, with their chairs, are made on these
// pivots.
void AddTablePivots(CustomerCentralView* central) {
    std::vector<TablePivot*> pivots;
    for (int id = 0; id < 3; ++id) {
        auto* go = Engine::GameObject::Create("TablePivot" + std::to_string(id), central->GetTransform());
        go->GetTransform()->SetLocalPosition({kTableSpacing * static_cast<float>(id - 1), 0});
        auto* pivot = go->AddComponent<TablePivot>();
        auto* waiterPoint = Engine::GameObject::Create("WaiterPoint", go->GetTransform())->GetTransform();
        waiterPoint->SetLocalPosition(kWaiterPoint);
        pivot->SetWaiterPoint(waiterPoint);
        pivots.push_back(pivot);
    }
    central->SetTablePivots(pivots);
}

// Four standing places around `center`, 0.6 units apart, one per member of the largest group.
std::vector<CustomerSlot*> SlotCluster(const std::string& name, Engine::Transform* parent,
                                       Engine::Vector3 center) {
    std::vector<CustomerSlot*> slots;
    for (int i = 0; i < 4; ++i) {
        auto* go = Engine::GameObject::Create(name + std::to_string(i), parent);
        const float dx = (i % 2 == 0) ? -0.3f : 0.3f;
        const float dy = (i < 2) ? 0.3f : -0.3f;
        go->GetTransform()->SetLocalPosition({center.x + dx, center.y + dy});
        slots.push_back(go->AddComponent<CustomerSlot>());
    }
    return slots;
}

// The waiting line's places along the bottom of the floor, from its front on the right.
constexpr int kLinePlaces = 5;
constexpr float kLineFront = 3.5f;
constexpr float kLineSpacing = 1.4f;
constexpr float kLineRow = -kFloorHeight / 2 + 1.5f;

// The waiting line runs along the bottom of the floor, its front on the right; groups appear in the
// strip outside the door and leave through its far end, the line's way out beside the restaurant's.
void AddCustomerAnchors(Engine::Transform* root, CustomerQueueView* queue, CustomerManagerView* manager) {
    auto* anchors = Engine::GameObject::Create("CustomerAnchors", root)->GetTransform();
    std::vector<CustomerGroupSlotView*> places;
    for (int i = 0; i < kLinePlaces; ++i) {
        const std::string name = "LinePlace" + std::to_string(i);
        auto* place = Engine::GameObject::Create(name, anchors)->AddComponent<CustomerGroupSlotView>();
        place->SetSlots(SlotCluster(name + "Slot", place->GetTransform(),
                                    {kLineFront - kLineSpacing * static_cast<float>(i), kLineRow}));
        places.push_back(place);
    }
    queue->SetAnchors(places, SlotCluster("LineOrigin", anchors, {-3, -kFloorHeight / 2 - 1.2f}),
                      SlotCluster("LineExit", anchors, {-3.8f, -kFloorHeight / 2 - 2.4f}));
    manager->SetExit(SlotCluster("RestaurantExit", anchors, {-2.2f, -kFloorHeight / 2 - 2.4f}));
    // The puff's template is looked up when the pool first makes one.
    manager->SetCustomerParticleTemplate({CustomerParticleView::TEMPLATE_NAME, [](Engine::Transform* parent) {
                                              return Engine::Resources::Instantiate(
                                                  CustomerParticleView::TEMPLATE_NAME, parent);
                                          }});
}

// The pointing hand of the idle hints, hidden until a hint or a tutorial shows it.
void AddTutorialHand(PlayerHelperManagerView* view) {
    view->SetHand(TutorialHand::Build(view->GetTransform()));
}

template <class T>
T* WorldPart(const char* name, Engine::Transform* parent, Engine::Vector3 position,
             const char* sprite = nullptr, Engine::Vector3 size = {1, 1, 1}) {
    auto* go = Engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(position);
    if (sprite != nullptr) {
        go->GetTransform()->SetLocalScale(size);
        go->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite);
    }
    return go->AddComponent<T>();
}

void BuildMapScene(Engine::Scene&) {
    // The restaurant is laid out in its roots' x-y plane; the roots lay it flat on the ground (y = 0),
    // its far side (the kitchen) away from the camera, which looks down on it at an angle.
    const Engine::Quaternion flat = Engine::Quaternion::Euler(90, 0, 0);
    auto* staticRoot = Engine::GameObject::Create("StaticMapView");
    staticRoot->GetTransform()->SetRotation(flat);
    staticRoot->AddComponent<StaticMapView>();

    auto* root = Engine::GameObject::Create("MapView");
    Engine::Transform* t = root->GetTransform();
    t->SetRotation(flat);
    MapView::References refs;
    refs.workshop = WorldPart<WorkshopView>("Workshop", t, {0, (kBackWall + kFloorHeight / 2) / 2},
                                            "MapKitchen", {6, kFloorHeight / 2 - kBackWall, 1});
    AddKitchenAnchors(t, refs.workshop);
    refs.applianceCounter =
        WorldPart<ApplianceCounterView>("ApplianceCounter", t, {3.5f, 3}, "MapCounter", {2, 1, 1});
    AddCounterPlaces(t, refs.applianceCounter);
    refs.customerCentral = WorldPart<CustomerCentralView>("CustomerCentral", t, {0, 0});
    AddTablePivots(refs.customerCentral);
    refs.customerManager = WorldPart<CustomerManagerView>("CustomerManager", t, {0, -4});
    refs.cameraViewContent = WorldPart<CameraViewContent>("CameraViewContent", t, {0, 0});
    Engine::Transform* content = refs.cameraViewContent->GetTransform();
    auto* min = Engine::GameObject::Create("Min", content)->GetTransform();
    min->SetLocalPosition({-kFloorWidth / 2, -kFloorHeight / 2});
    auto* max = Engine::GameObject::Create("Max", content)->GetTransform();
    max->SetLocalPosition({kFloorWidth / 2, kFloorHeight / 2});
    refs.cameraViewContent->SetMin(min);
    refs.cameraViewContent->SetMax(max);
    refs.orderManager = WorldPart<OrderManagerView>("OrderManager", t, {0, 3});
    // The line's mat lies under its places, where the groups stand waiting.
    constexpr float kLineLength = kLineSpacing * (kLinePlaces - 1);
    refs.customerQueue =
        WorldPart<CustomerQueueView>("CustomerQueue", t, {kLineFront - kLineLength / 2, kLineRow}, "MapQueue",
                                     {kLineLength + 1.4f, 1.4f, 1});
    refs.playerHelperManager = WorldPart<PlayerHelperManagerView>("PlayerHelperManager", t, {0, 0});
    AddTutorialHand(refs.playerHelperManager);
    refs.chainedActionsManager = WorldPart<ChainedActionsTagManagerView>("ChainedActionsManager", t, {0, 0});
    // The tag's template is looked up when the pool first makes one.
    refs.chainedActionsManager->SetTagTemplate(
        {ChainedActionsTagView::TEMPLATE_NAME, [](Engine::Transform* parent) {
             return Engine::Resources::Instantiate(ChainedActionsTagView::TEMPLATE_NAME, parent);
         }});
    auto* waiter = WorldPart<Engine::SpriteRenderer>("Waiter", t, {0, 2});
    waiter->SetSprite("MapWaiter");
    refs.waiter = WaiterTemplates::BuildWaiter(*waiter->GetGameObject());
    refs.trash = WorldPart<TrashView>("Trash", t, {-4, 5}, "MapTrash", {1, 1, 1});
    // The bin takes taps over its picture.
    refs.trash->GetGameObject()->AddComponent<Engine::BoxCollider>();
    // The waiter empties his tray standing in front of the bin, on the floor below it.
    auto* trashPoint = Engine::GameObject::Create("WaiterPoint", refs.trash->GetTransform())->GetTransform();
    trashPoint->SetLocalPosition({0, -1.2f});
    refs.trash->SetWaiterPoint(trashPoint);
    AddCustomerAnchors(t, refs.customerQueue, refs.customerManager);
    AddWalkableArea(t);
    root->AddComponent<MapView>()->SetReferences(refs);
}

template <class T>
T* ScreenPart(const char* name, Engine::Transform* parent, const ViewBuilder::Placement& placement,
              bool active = true) {
    auto* rect = ViewBuilder::MakeRect(name, parent, placement);
    rect->GetGameObject()->SetActive(active);
    return rect->GetGameObject()->template AddComponent<T>();
}

// One pooled effect of the combo meter: an image that lives as long as its particle system plays.
template <class T>
Engine::Prefab ComboEffectTemplate(const char* name, const char* sprite, Engine::Vector2 size,
                                   float seconds) {
    return {name, [name, sprite, size, seconds](Engine::Transform* parent) {
                Engine::Image* image =
                    ViewBuilder::MakeImage(name, parent, ViewBuilder::Centered({0.5f, 0.5f}, size), sprite);
                // Effects fly over the floor; taps go through them.
                image->SetRaycastTarget(false);
                Engine::GameObject* go = image->GetGameObject();
                auto* effect = go->AddComponent<Engine::ParticleSystem>();
                effect->SetDuration(seconds);
                go->AddComponent<T>()->SetParticleSystem(effect);
                return go;
            }};
}

Engine::AnimationClip ComboClip(const char* name, float length, bool loop = false) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

// The combo meter at the top right, below the HUD's top bar: a ring around the face, with a cap at each
// end of the ring, the icon, and the rush's glow and sparkles.
ComboScoreUIView* BuildComboScore(Engine::Transform* screen) {
    constexpr float kMeter = 88, kFace = 64, kCap = 12;
    auto* meter = ScreenPart<ComboScoreUIView>("ComboScore", screen,
                                               ViewBuilder::Centered({1, 1}, {kMeter, kMeter}, {-64, -160}));
    Engine::Transform* t = meter->GetTransform();
    const auto centred = [](float size) { return ViewBuilder::Centered({0.5f, 0.5f}, {size, size}); };
    const auto radial = [t, centred](const char* name, float size, const char* sprite) {
        Engine::Image* image = ViewBuilder::MakeImage(name, t, centred(size), sprite);
        image->SetFillMethod(Engine::FillMethod::Radial360);
        image->SetFillAmount(0);
        return image;
    };
    ComboScoreUIView::References refs;
    refs.glow = ViewBuilder::MakeImage("Glow", t, centred(kMeter + 24), "ComboGlow");
    refs.increasingGlow = radial("IncreasingGlow", kMeter + 8, "ComboGlow");
    refs.radialFill = radial("Ring", kMeter, "ComboRing");
    // The caps sit on the middle of the ring; the start cap's height is the end cap's radius.
    const float capRadius = (kMeter + kFace) / 4;
    refs.startDetail = ViewBuilder::MakeImage("StartDetail", t, centred(kCap), "ComboRing");
    refs.startDetail->GetTransform()->SetLocalPosition({0, capRadius, 0});
    refs.endDetail = ViewBuilder::MakeImage("EndDetail", t, centred(kCap), "ComboRing");
    refs.endDetail->GetTransform()->SetLocalPosition({0, capRadius, 0});
    refs.frontSide = ViewBuilder::MakeImage("Face", t, centred(kFace), "ComboFace");
    refs.normalIcon = ViewBuilder::MakeImage("Icon", t, centred(40), "ComboIcon");
    refs.glowIcon = ViewBuilder::MakeImage("GlowIcon", t, centred(44), "ComboBoostIcon");
    for (Engine::Image* boostOnly : {refs.glow, refs.glowIcon})
        boostOnly->GetGameObject()->SetActive(false);

    auto* sparkles = ScreenPart<ShiningArea>("Sparkles", t, centred(kMeter + 16), false);
    std::vector<Engine::Image*> sparks;
    // The sparks fly out over the floor: they take no taps, so a customer or table under one still does.
    for (int i = 0; i < 4; ++i)
        sparks.push_back(
            ViewBuilder::MakeDecoration("Spark", sparkles->GetTransform(), centred(10), "ComboSparkle"));
    sparkles->SetImages(sparks);
    refs.shiningArea = sparkles;

    auto* clips = meter->GetGameObject()->AddComponent<Engine::Animation>();
    clips->AddClip(ComboClip(ComboScoreUIView::BOOST_CLIP, 0.6f, true));
    Engine::AnimationClip increase = ComboClip(ComboScoreUIView::INCREASE_CLIP, 0.25f);
    increase.events.push_back({increase.length, ComboScoreUIView::INCREASE_ENDED_EVENT});
    clips->AddClip(increase);
    clips->AddClip(ComboClip(ComboScoreUIView::RELEASE_CLIP, 0.2f));
    refs.resizeAnimation = clips;

    refs.normalState = {Engine::Color(1, 1, 1, 1), Engine::Color(1, 0.85f, 0.3f, 1)};
    refs.boostingState = {Engine::Color(1, 0.95f, 0.8f, 1), Engine::Color(1, 0.45f, 0.2f, 1)};
    refs.particleTemplate = ComboEffectTemplate<ComboParticle>("ComboParticle", "ComboBeam", {16, 16}, 0.4f);
    refs.comboBurstTemplate = ComboEffectTemplate<ComboBurst>("ComboBurst", "ComboBurst", {48, 48}, 0.5f);
    meter->SetReferences(std::move(refs));
    meter->StaticSetRadialFill(0);
    return meter;
}

// The rush overlay over the whole screen, with its fades and the camera shake of the rush start.
ComboScreenUIView* BuildComboScreen(Engine::Transform* parent) {
    auto* screen = ScreenPart<ComboScreenUIView>("ComboScreen", parent, ViewBuilder::Stretch, false);
    Engine::GameObject* go = screen->GetGameObject();
    // The overlay tints the floor during the rush; taps go through it.
    ViewBuilder::MakeImage("RushOverlay", go->GetTransform(), ViewBuilder::Stretch, "MapRushOverlay")
        ->SetRaycastTarget(false);
    auto* clips = go->AddComponent<Engine::Animation>();
    clips->AddClip(ComboClip(ComboScreenUIView::FADE_IN, 0.3f));
    clips->AddClip(ComboClip(ComboScreenUIView::FADE_OUT, 0.3f));
    screen->SetReferences(clips, go->AddComponent<CameraShake>());
    return screen;
}

Engine::GameObject* BuildMapUIView(Engine::Transform* parent) {
    Engine::Canvas* canvas = ViewBuilder::MakeCanvas("MapUIView", parent, CanvasId::MapUI);
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    Engine::GameObject* go = canvas->GetGameObject();
    Engine::Transform* t = go->GetTransform();

    MapUIView::References refs;
    refs.worldContentContainer = ViewBuilder::MakeRect("WorldContent", t, ViewBuilder::Stretch);
    refs.screenContentContainer = ViewBuilder::MakeRect("ScreenContent", t, ViewBuilder::Stretch);
    refs.fullscreenContentContainer = ViewBuilder::MakeRect("FullscreenContent", t, ViewBuilder::Stretch);
    Engine::Transform* screen = refs.screenContentContainer;
    refs.customerCentral = ScreenPart<CustomerCentralUIView>("CustomerCentralUI", refs.worldContentContainer,
                                                             ViewBuilder::Stretch);
    refs.customerManager = ScreenPart<CustomerManagerUIView>("CustomerManagerUI", refs.worldContentContainer,
                                                             ViewBuilder::Stretch);
    refs.orderManager =
        ScreenPart<OrderManagerUIView>("OrderManagerUI", refs.worldContentContainer, ViewBuilder::Stretch);

    // The stage's goal and limit at the top left and the combo score at the top right, below the HUD's
    // top bar.
    refs.stageProgress = StageHudTemplates::BuildStageProgress(screen);

    refs.comboScore = BuildComboScore(screen);

    // Shown by the stage and combo features when their moment comes.
    refs.questsTopBar = ScreenPart<QuestManagerTopBarUIView>(
        "QuestsTopBar", screen, ViewBuilder::Centered({0.5f, 1}, {300, 64}, {0, -136}), false);
    refs.stageObjective = StageHudTemplates::BuildStageObjective(screen);
    refs.stageResultPopup = StageScreenTemplates::BuildResultPopup(refs.fullscreenContentContainer);
    refs.stageTimesUpPopup = StageScreenTemplates::BuildTimesUpPopup(refs.fullscreenContentContainer);
    refs.comboScreen = BuildComboScreen(refs.fullscreenContentContainer);

    go->AddComponent<MapUIView>()->SetReferences(refs);
    return go;
}

struct ArtSet {
    const char* name;
    Engine::Color color;
};

void RegisterRestaurantArt(const ArtSet& set) {
    const std::string path = std::string("Maps/") + set.name + "/Restaurant";
    Engine::Resources::RegisterPrefab(path, [set](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create(std::string(set.name), parent);
        go->GetTransform()->SetLocalScale({kFloorWidth, kFloorHeight, 1});
        auto* floor = go->AddComponent<Engine::SpriteRenderer>();
        floor->SetSprite("MapFloor");
        floor->SetColor(set.color);
        floor->SetSortingOrder(-100);
        // The restaurant's back wall rises behind the kitchen, so the screen above the floor's far edge,
        // where the stage's HUD sits, shows the wall and not the empty black beyond the floor.
        auto* wall = Engine::GameObject::Create("BackWall", go->GetTransform());
        wall->GetTransform()->SetLocalPosition({0, 0.5f + kBackWallRise / kFloorHeight / 2, 0});
        wall->GetTransform()->SetLocalScale({1, kBackWallRise / kFloorHeight, 1});
        auto* face = wall->AddComponent<Engine::SpriteRenderer>();
        face->SetSprite("MapBackWall");
        face->SetSortingOrder(-100);
        return go;
    });
}

}  // namespace

void MapTemplates::Register() {
    Engine::SceneManager::RegisterScene(MapManager::DEFAULT_MAP, &BuildMapScene);
    SagaMapTemplates::Register();
    Engine::Resources::RegisterPrefab(MAP_UI_VIEW, &BuildMapUIView);
    OrderTemplates::Register();
    KitchenTemplates::Register();
    StageScreenTemplates::Register();
    WaiterTemplates::Register();
    HeartCooldownUI::RegisterTemplate();
    const ArtSet sets[] = {
        {"RestaurantCamp", {0.80f, 0.69f, 0.52f, 1}}, {"RestaurantCabin", {0.63f, 0.45f, 0.32f, 1}},
        {"RestaurantCity", {0.70f, 0.72f, 0.76f, 1}}, {"RestaurantCoconutBay", {0.96f, 0.86f, 0.62f, 1}},
        {"RestaurantIce", {0.82f, 0.92f, 0.98f, 1}},  {"RestaurantRockabilly", {0.86f, 0.42f, 0.45f, 1}},
    };
    for (const ArtSet& set : sets)
        RegisterRestaurantArt(set);
}
