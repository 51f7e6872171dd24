#include "app/map/SagaMapTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/map/SagaMapHudTemplates.h"
#include "common/camera/CameraBoundsManager.h"
#include "common/camera/CameraDrag.h"
#include "common/shell/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/camera/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "monetization/shop/screen/ShopTemplates.h"
#include "persistence/remote_config/holders/RemoteRestaurantManagerSettings.h"
#include "persistence/remote_config/holders/RemoteStageManagerSettings.h"
#include "service/goals/AnimatedGoalIconUI.h"
#include "service/goals/GoalTemplates.h"
#include "ui/bottom_bar/BottomBarUIView.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/effects/TextAlpha.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"
#include "ui/kit/localization/TextLocalizer.h"
#include "world/restaurants/CutsceneContainerView.h"
#include "world/restaurants/RestaurantManagerUIView.h"
#include "world/restaurants/RestaurantManagerView.h"
#include "world/restaurants/RestaurantTransforms.h"
#include "world/restaurants/RestaurantUIView.h"
#include "world/restaurants/RestaurantUnlockConfettiFeedback.h"
#include "world/restaurants/RestaurantView.h"
#include "world/saga_map/CloudAnimation.h"
#include "world/saga_map/SagaBottomBarUIView.h"
#include "world/saga_map/SagaMapCloud.h"
#include "world/saga_map/SagaMapUIView.h"
#include "world/saga_map/SagaMapView.h"
#include "world/saga_map/SagaStageButton.h"
#include "world/saga_map/SagaStageTrackView.h"
#include "world/saga_map/SagaStageView.h"
#include "world/saga_map/SagaStageViewFactory.h"
#include "world/saga_map/StageContainer.h"
#include "world/saga_map/UpgradeIndicatorUIView.h"

namespace {

// The map camera looks down the path (+z) from behind and above the rig, whose place on the ground is
// the centre of the view.
constexpr float kCameraPitch = 55;
constexpr float kCameraHeight = 14;
// The largest number of goals a stage may have; the node carries that many stars.
constexpr int kMaxStars = 3;
constexpr int kDefaultStages = 72;
constexpr int kDefaultRestaurants = 6;
// The screens bound to the map camera (the HUD, the popups) sort from 0 up; the map's own sprites and
// world canvases keep their order among themselves below them.
constexpr int kBelowScreens = -60;
// How far a restaurant's button stands from its building's middle, towards the path, and above the
// ground: over the building's sign, low enough to stay below the progress widget and the counters while
// the map shows its start, and near enough the path that it stays whole at the screen's side when it
// sinks to the bottom, nearest the camera, where it shows largest.
constexpr float kButtonLean = 2.2f;
constexpr float kButtonHeight = 2.0f;
// The fog's reveal outlasts the confetti's explosion moment, so the revealed restaurant's first stage
// still bursts while the fog clears.
constexpr float kCloudRevealLength = 3.5f;
// The progress widget shows a star per level and one more: five suit four goals.
constexpr int kWidgetStars = 5;
// The widget hangs under the row of counters below the top bar, which would otherwise cover its name.
constexpr float kWidgetTop = -190;
constexpr Engine::Vector2 kWidgetSize{420, 130};
// The name's ink on the widget's light panel.
constexpr Engine::Color kWidgetInk{0.27f, 0.17f, 0.1f, 1};

int SagaLayer() {
    return Engine::LayerMask::NameToLayer("SagaMap");
}

// Everything of the saga map is drawn and tapped through the map camera only.
void SetLayer(Engine::GameObject* go) {
    go->SetLayer(SagaLayer());
    Engine::Transform* t = go->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
        SetLayer(t->GetChild(i)->GetGameObject());
}

Engine::GameObject* Child(const std::string& name, Engine::Transform* parent, Engine::Vector3 position = {}) {
    auto* go = Engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalPosition(position);
    return go;
}

// A sprite of `width` by `height` world units; flat on the ground or, standing, facing the camera.
Engine::SpriteRenderer* Sprite(const std::string& name, Engine::Transform* parent, const std::string& sprite,
                               float width, float height, bool flat, int order,
                               Engine::Vector3 position = {}) {
    auto* go = Child(name, parent, position);
    go->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(flat ? 90 : kCameraPitch, 0, 0));
    go->GetTransform()->SetLocalScale({width, height, 1});
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(kBelowScreens + order);
    return renderer;
}

Engine::Vector3 StagePosition(int index) {
    // The path winds left and right as it runs away from the camera.
    return {2.2f * std::sin(static_cast<float>(index) * 0.9f), 0, SagaMapTemplates::STAGE_SPACING * index};
}

int StageCount() {
    auto stages = RemoteStageManagerSettings::Instance().Stages();
    return stages ? static_cast<int>(stages->size()) : kDefaultStages;
}

std::vector<RestaurantSettings> Restaurants() {
    auto restaurants = RemoteRestaurantManagerSettings::Instance().Restaurants();
    return restaurants ? *restaurants : std::vector<RestaurantSettings>{};
}

// ---- "SagaStageView" ----

Engine::GameObject* BuildStageView(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("SagaStageView", parent);
    Engine::Transform* t = go->GetTransform();
    go->AddComponent<Engine::BoxCollider>()->SetSize({2, 0.5f, 2});
    SagaStageView::References refs;
    struct Look {
        SagaStageVisual visual;
        const char* sprite;
    };
    const Look looks[] = {{SagaStageVisual::Unlocked, "SagaStageUnlocked"},
                          {SagaStageVisual::Completed, "SagaStageCompleted"},
                          {SagaStageVisual::Locked, "SagaStageLocked"},
                          {SagaStageVisual::Selected, "SagaStageSelected"},
                          {SagaStageVisual::RestaurantLocked, "SagaStageRestaurantLocked"}};
    for (const Look& look : looks) {
        Engine::SpriteRenderer* sprite =
            Sprite(std::string("Button_") + look.sprite, t, look.sprite, 1.6f, 1.6f, false, 10, {0, 0.8f, 0});
        auto* button = sprite->GetGameObject()->AddComponent<SagaStageButton>();
        button->SetVisual(look.visual);
        refs.buttons.push_back(button);
    }
    // A small world canvas in front of the node carries its number, stars and the stars-needed text.
    auto* labels = Engine::GameObject::CreateWith<Engine::RectTransform>("Labels", t);
    auto* canvas = labels->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(kBelowScreens + 20);
    auto* labelsRect = static_cast<Engine::RectTransform*>(labels->GetTransform());
    labelsRect->SetSizeDelta({200, 200});
    labelsRect->SetLocalPosition({0, 0.8f, -0.05f});
    labelsRect->SetLocalRotation(Engine::Quaternion::Euler(kCameraPitch, 0, 0));
    labelsRect->SetLocalScale({0.008f, 0.008f, 0.008f});
    refs.stageNumber = ViewBuilder::MakeText("StageNumber", labelsRect,
                                             ViewBuilder::Centered({0.5f, 0.5f}, {160, 90}), "1", 64);
    refs.stageNumber->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    refs.unlockedStageMaterial = "SagaStageNumber";
    refs.lockedStageMaterial = "SagaStageNumberLocked";
    auto* stars =
        ViewBuilder::MakeRect("Stars", labelsRect, ViewBuilder::Centered({0.5f, 0}, {200, 70}, {0, -20}));
    refs.starsContainer = stars->GetGameObject();
    for (int i = 0; i < kMaxStars; ++i) {
        refs.stars.push_back(GoalTemplates::BuildAnimatedGoalIcon(
            "Star" + std::to_string(i), stars,
            ViewBuilder::Centered({0.5f, 0.5f}, {60, 60}, {-64.0f + 64.0f * i, 0})));
    }
    auto* central =
        ViewBuilder::MakeRect("CentralStar", stars, ViewBuilder::Centered({0.5f, 0.5f}, {60, 60}));
    refs.centralStar = central;
    auto* locked = ViewBuilder::MakeRect("LockedRestaurant", labelsRect,
                                         ViewBuilder::Centered({0.5f, 0}, {200, 70}, {0, -20}));
    refs.lockedRestaurantContainer = locked->GetGameObject();
    ViewBuilder::MakeImage("Star", locked, ViewBuilder::Centered({0, 0.5f}, {56, 56}, {30, 0}), "SagaStar");
    refs.lockedRestaurantProgress = ViewBuilder::MakeText(
        "Progress", locked, ViewBuilder::Centered({0.5f, 0.5f}, {130, 60}, {30, 0}), "0/0", 40);
    locked->GetGameObject()->SetActive(false);

    Engine::GameObject* marker =
        Sprite("NavIndicator", t, "SagaNavIndicator", 1.0f, 1.0f, false, 30, {0, 2.4f, 0})->GetGameObject();
    marker->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 0.5f});
    refs.navIndicator = marker;
    refs.navIndicatorClickable = marker->AddComponent<WorldClickable>();
    marker->SetActive(false);
    refs.uiPivot = Child("UIPivot", t, {0, 2, 0})->GetTransform();
    auto* burst = Child("UnlockBurst", t, {0, 0.8f, 0});
    refs.stageUnlockExplosionParticlesFeedback = burst->AddComponent<Engine::ParticleSystem>();
    burst->SetActive(false);
    refs.stageUnlockAnimation = go->AddComponent<Engine::Animation>();
    refs.stageUnlockAnimation->AddClip({"StageUnlock", 0.5f, false, {}});
    go->AddComponent<SagaStageView>()->SetReferences(std::move(refs));
    SetLayer(go);
    return go;
}

// ---- the buildings ----

Engine::GameObject* BuildRestaurantView(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("RestaurantView", parent);
    auto* pivot = Child("TemplatePivot", go->GetTransform());
    go->AddComponent<RestaurantView>()->SetTemplatePivot(pivot->GetTransform());
    SetLayer(go);
    return go;
}

// A restaurant's evolution: a still look per level (0 to its goal count) and an animation between each
// two, as children in that order.
int GoalCount(int restaurantId) {
    const std::vector<RestaurantSettings> restaurants = Restaurants();
    if (restaurantId < 0 || restaurantId >= static_cast<int>(restaurants.size()))
        return 1;
    return std::max(1, static_cast<int>(restaurants[static_cast<std::size_t>(restaurantId)].Goals().size()));
}

void RegisterCutscene(int restaurantId) {
    const std::string path = std::string(SagaMapTemplates::CUTSCENE_PREFIX) + std::to_string(restaurantId);
    Engine::Resources::RegisterPrefab(path, [restaurantId](Engine::Transform* parent) {
        const int goals = GoalCount(restaurantId);
        auto* go = Engine::GameObject::Create("RestaurantCutscene" + std::to_string(restaurantId), parent);
        Engine::Transform* t = go->GetTransform();
        std::vector<CutsceneView*> parts;
        for (int child = 0; child < 2 * goals + 1; ++child) {
            auto* part = Child("Part" + std::to_string(child), t);
            CutsceneView::References refs;
            refs.cameraPivot = Child("CameraPivot", part->GetTransform(), {0, 0, -4})->GetTransform();
            if (child % 2 == 0) {
                const int level = child / 2;
                refs.staticState =
                    Sprite("Look", part->GetTransform(),
                           "SagaRestaurant" + std::to_string(restaurantId) + "_" + std::to_string(level),
                           3.2f, 3.2f, false, 5, {0, 1.6f, 0})
                        ->GetGameObject();
            } else {
                auto* timeline = Child("Timeline", part->GetTransform());
                auto* director = timeline->AddComponent<Engine::PlayableDirector>();
                director->SetDuration(1.5);
                Sprite("Build", timeline->GetTransform(), "SagaRestaurantBuild", 3.2f, 3.2f, false, 5,
                       {0, 1.6f, 0});
                refs.playableDirector = director;
                auto* particles = Child("Particles", part->GetTransform(), {0, 1.6f, 0});
                particles->AddComponent<Engine::ParticleSystem>();
                refs.particlesParent = particles;
            }
            auto* view = part->AddComponent<CutsceneView>();
            view->SetReferences(refs);
            parts.push_back(view);
        }
        auto* container = go->AddComponent<CutsceneContainerView>();
        std::vector<CutsceneState> states(static_cast<std::size_t>(goals));
        for (int step = 0; step < goals; ++step)
            states[static_cast<std::size_t>(step)].SetId(step);
        container->SetStates(std::move(states));
        CutsceneContainerView::Validate(*container);
        auto* aura =
            Sprite("Aura", t, "SagaRestaurantAura", 4.4f, 4.4f, true, 1, {0, 0.02f, 0})->GetGameObject();
        aura->SetActive(false);
        container->SetAura(aura);
        SetLayer(go);
        return go;
    });
}

// The world-space upgrade button over a restaurant's building. Its canvas sorts on the world-space UI
// layer, in front of the map's colliders (the ground takes every tap that misses the nodes), so a tap on
// the button reaches it; the screens bound to the map camera still cover it.
RestaurantUIView* BuildRestaurantButton(Engine::Transform* parent) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("RestaurantUI", parent);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    ViewBuilder::SortOnLayer(go, CanvasId::WorldSpaceUI);
    go->AddComponent<Engine::GraphicRaycaster>();
    auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
    rect->SetSizeDelta({260, 100});
    rect->SetLocalRotation(Engine::Quaternion::Euler(kCameraPitch, 0, 0));
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    RestaurantUIView::References refs;
    refs.canvas = canvas;
    auto* button = ViewBuilder::MakeImage("UpgradeButton", rect, ViewBuilder::Stretch, "Button");
    refs.upgradeButton = button->GetGameObject()->AddComponent<ButtonBehaviourUI>();
    refs.upgradeButtonAnimator = button->GetGameObject()->AddComponent<Engine::Animator>();
    auto* label = ViewBuilder::MakeText("Label", button->GetTransform(), ViewBuilder::Stretch, "", 40);
    label->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    refs.localization = label->GetGameObject()->AddComponent<TextLocalizer>();
    refs.localization->SetTerm(RestaurantUIView::UPGRADE_TERM);
    refs.upgradeButtonText = label->GetGameObject()->AddComponent<TextAlpha>();
    refs.upgradeButtonText->SetTextComponent(label);
    auto* lockedLayer =
        ViewBuilder::MakeImage("LockedLayer", button->GetTransform(),
                               ViewBuilder::Centered({0, 0.5f}, {70, 70}, {20, 0}), "BottomBarPadlock");
    refs.lockedLayer = lockedLayer->GetGameObject();
    refs.lockedLayer->SetActive(false);
    auto* badge = ViewBuilder::MakeImage("MaxUpgrades", rect, ViewBuilder::Stretch, "SagaMaxUpgrades");
    refs.maxUpgradesButton = badge->GetGameObject();
    refs.maxUpgradesButton->SetActive(false);
    auto* view = go->AddComponent<RestaurantUIView>();
    view->SetReferences(refs);
    return view;
}

// ---- the scene ----

SagaMapCloud* BuildCloud(const std::string& name, Engine::Transform* parent, bool withConfetti) {
    auto* go = Child(name, parent);
    auto* cloud = go->AddComponent<SagaMapCloud>();
    std::vector<CloudAnimation*> pieces;
    for (int i = 0; i < 3; ++i) {
        Engine::SpriteRenderer* piece =
            Sprite("CloudAnimation" + std::to_string(i), go->GetTransform(), "SagaCloud", 7, 4, false, 50,
                   {-4.0f + 4.0f * i, 1.5f, 0.5f * (i % 2)});
        auto* animation = piece->GetGameObject()->AddComponent<Engine::Animation>();
        animation->AddClip({SagaMapCloud::IDLE_CLIP, 2.0f, true, {}});
        animation->AddClip({SagaMapCloud::REVEAL_CLIP, kCloudRevealLength, false, {}});
        auto* cloudPiece = piece->GetGameObject()->AddComponent<CloudAnimation>();
        cloudPiece->SetAnimations({SagaMapCloud::IDLE_CLIP, SagaMapCloud::REVEAL_CLIP});
        pieces.push_back(cloudPiece);
    }
    cloud->SetClouds(std::move(pieces));
    if (withConfetti) {
        auto* confettiObject = Child("Confetti", go->GetTransform(), {0, 2, -1});
        RestaurantUnlockConfettiFeedback::Parts parts;
        for (const char* side : {"Left", "Right"}) {
            auto* sideObject = Child(std::string(side) + "Confetti", confettiObject->GetTransform());
            auto* animation = sideObject->AddComponent<Engine::Animation>();
            animation->AddClip({RestaurantUnlockConfettiFeedback::CONFETTI_ANIM, 2.0f, false, {}});
            auto* particles = sideObject->AddComponent<Engine::ParticleSystem>();
            (std::string(side) == "Left" ? parts.leftConfetti : parts.rightConfetti) = animation;
            (std::string(side) == "Left" ? parts.leftParticles : parts.rightParticles) = particles;
        }
        parts.percentageOfAnimation = 0.6f;
        confettiObject->SetActive(false);
        auto* confetti = confettiObject->AddComponent<RestaurantUnlockConfettiFeedback>();
        confetti->SetParts(parts);
        cloud->SetConfetti(confetti);
    }
    return cloud;
}

void BuildPath(Engine::Transform* mapRoot, SagaMapView::References& refs, int stageCount) {
    auto* stages = Child("Stages", mapRoot);
    for (int i = 0; i < stageCount; ++i) {
        const Engine::Vector3 at = StagePosition(i);
        auto* place = Child("StageContainer_" + std::to_string(i), stages->GetTransform(), at);
        if (i >= 1) {
            // The segment from the previous place, lying on the ground between the two.
            const Engine::Vector3 from = StagePosition(i - 1);
            const Engine::Vector3 d = at - from;
            const float length = std::sqrt(d.x * d.x + d.z * d.z);
            const float yaw = std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
            auto* track = Child("Track", place->GetTransform(), Engine::Vector3{-d.x / 2, 0.01f, -d.z / 2});
            track->GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(90, yaw, 0));
            track->GetTransform()->SetLocalScale({0.7f, length, 1});
            auto* renderer = track->AddComponent<Engine::SpriteRenderer>();
            renderer->SetSprite("SagaTrack");
            renderer->SetSortingOrder(kBelowScreens + 2);
            renderer->GetMaterial().SetFloat(SagaStageTrackView::SATURATION, 0);
            track->AddComponent<Engine::Animation>()->AddClip(
                {SagaStageTrackView::SATURATE_CLIP, 0.5f, false, {}});
            track->AddComponent<SagaStageTrackView>();
        }
        refs.stageContainers.push_back(place->AddComponent<StageContainer>());
    }
}

void BuildRestaurants(Engine::Transform* mapRoot, SagaMapView::References& refs) {
    auto* anchors = Child("Restaurants", mapRoot);
    std::vector<RestaurantTransforms*> pivots;
    const std::vector<RestaurantSettings> restaurants = Restaurants();
    const int count = restaurants.empty() ? kDefaultRestaurants : static_cast<int>(restaurants.size());
    for (int id = 0; id < count; ++id) {
        const int stage =
            id < static_cast<int>(restaurants.size()) ? restaurants[id].StartingStage() : id * 12;
        // Beside the restaurant's first stage, on the other side of the path.
        Engine::Vector3 at = StagePosition(stage);
        const bool rightOfPath = at.x < 0;
        at.x = at.x >= 0 ? at.x - 3.4f : at.x + 3.4f;
        at.z += 1.5f;
        auto* anchor = Child("RestaurantAnchor_" + std::to_string(id), anchors->GetTransform(), at);
        auto* viewPivot = Child("ViewPivot", anchor->GetTransform());
        auto* cameraPivot = Child("CameraPivot", anchor->GetTransform(), {0, 0, -1});
        // The building stands near the screen's side; its button leans towards the path, so that the
        // whole of it and its label stay on screen.
        const float towardsPath = rightOfPath ? -kButtonLean : kButtonLean;
        auto* buttonPlace = Child("ButtonPivot", anchor->GetTransform(), {towardsPath, kButtonHeight, 0});
        RestaurantUIView* button = BuildRestaurantButton(buttonPlace->GetTransform());
        auto* transforms = anchor->AddComponent<RestaurantTransforms>();
        transforms->SetPivots(viewPivot->GetTransform(), cameraPivot->GetTransform(), button);
        pivots.push_back(transforms);
    }
    auto* manager = anchors->AddComponent<RestaurantManagerView>();
    manager->SetRestaurantPivots(std::move(pivots));
    refs.restaurantManager = manager;
}

CameraDrag* BuildCamera(Engine::Transform* root) {
    auto* rigObject = Child("SagaMapCamera", root);
    rigObject->SetActive(false);
    auto* cameraObject = Child("Camera", rigObject->GetTransform(), {0, kCameraHeight, -9});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(50);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(300);
    camera->SetDepth(1);
    camera->SetCullingMask(1 << SagaLayer());
    cameraObject->AddComponent<Engine::PhysicsRaycaster>();
    auto* drag = rigObject->AddComponent<CameraDrag>();
    drag->SetCameraObject(camera);
    CameraZoomProperties zoom;
    zoom.positionZ = Engine::AnimationCurve::Linear(0, -9, 1, -6);
    zoom.positionY = Engine::AnimationCurve::Linear(0, kCameraHeight, 1, 9);
    zoom.fov = Engine::AnimationCurve::Constant(50);
    zoom.rotationX = Engine::AnimationCurve::Constant(kCameraPitch);
    drag->SetZoomProperties(zoom);
    rigObject->SetActive(true);
    return drag;
}

RestaurantManagerUIView* BuildProgressWidget(Engine::Transform* parent) {
    using ViewBuilder::Centered;
    auto* rect = ViewBuilder::MakeRect("RestaurantManagerUIView", parent,
                                       Centered({0.5f, 1}, kWidgetSize, {0, kWidgetTop - kWidgetSize.y / 2}));
    Engine::GameObject* widget = rect->GetGameObject();
    ViewBuilder::AddImage(widget, "Panel");
    RestaurantManagerUIView::References refs;
    refs.button = widget->AddComponent<ButtonBehaviourUI>();
    refs.restaurantIcon =
        ViewBuilder::MakeImage("Icon", rect, Centered({0, 0.5f}, {100, 100}, {62, 0}), "SagaRestaurantIcon0");
    refs.restaurantIcon->SetRaycastTarget(false);
    refs.iconBounceAnimation = refs.restaurantIcon->GetGameObject()->AddComponent<Engine::Animation>();
    refs.iconBounceAnimation->AddClip({"IconBounce", 0.4f, false, {}});
    Engine::Text* name = ViewBuilder::MakeText("Name", rect, Centered({0, 1}, {280, 34}, {262, -24}), "", 24);
    name->SetRaycastTarget(false);
    name->SetColor(kWidgetInk);
    refs.restaurantName = name->GetGameObject()->AddComponent<TextLocalizer>();
    auto* stars = ViewBuilder::MakeRect("Stars", rect, Centered({0, 0.5f}, {280, 40}, {262, 2}));
    for (int i = 0; i < kWidgetStars; ++i) {
        refs.stars.push_back(GoalTemplates::BuildAnimatedGoalIcon(
            "Star" + std::to_string(i), stars, Centered({0.5f, 0.5f}, {38, 38}, {-96.0f + 48.0f * i, 0})));
    }
    auto* barRect = ViewBuilder::MakeRect("FillBar", rect, Centered({0, 0}, {280, 24}, {262, 24}));
    Engine::GameObject* barObject = barRect->GetGameObject();
    ViewBuilder::AddImage(barObject, "UpgradeFillBack")->SetRaycastTarget(false);
    auto* slider = barObject->AddComponent<Engine::Slider>();
    auto* fill = ViewBuilder::MakeImage("Fill", barRect, ViewBuilder::Stretch, "UpgradeFill");
    fill->SetRaycastTarget(false);
    refs.fillBarUI = barObject->AddComponent<ContinuousFillBarUI>();
    refs.fillBarUI->SetSlider(slider);
    refs.fillBarUI->SetFillRect(fill);
    refs.fillBarUI->GetTuning().changeStates = false;
    auto* view = widget->AddComponent<RestaurantManagerUIView>();
    view->SetReferences(std::move(refs));
    return view;
}

UpgradeIndicatorUIView* BuildUpgradeIndicator(Engine::Transform* parent) {
    using ViewBuilder::Centered;
    auto* rect = ViewBuilder::MakeRect("UpgradeIndicator", parent, ViewBuilder::Stretch);
    constexpr float kArrowSize = 90, kArrowMargin = 10;
    // Each arrow has a sprite of its own direction: the renderer draws no rotation, so a turned "up"
    // arrow would still point up while the map scrolls down.
    auto arrow = [rect](const std::string& name, Engine::Vector2 anchor, Engine::Vector2 offset,
                        const char* sprite) {
        Engine::Image* image =
            ViewBuilder::MakeImage(name, rect, Centered(anchor, {kArrowSize, kArrowSize}, offset), sprite);
        auto* button = image->GetGameObject()->AddComponent<ButtonBehaviourUI>();
        image->GetGameObject()->SetActive(false);
        return button;
    };
    // The upper arrow stands at the top edge of the map's open part, just below the progress widget.
    ButtonBehaviourUI* top =
        arrow("TopButton", {0.5f, 1}, {0, kWidgetTop - kWidgetSize.y - kArrowMargin - kArrowSize / 2},
              "UpgradeArrow");
    ButtonBehaviourUI* bottom = arrow("BottomButton", {0.5f, 0}, {0, 320}, "UpgradeArrowDown");
    auto* view = rect->GetGameObject()->AddComponent<UpgradeIndicatorUIView>();
    view->SetButtons(top, bottom);
    return view;
}

void BuildScreen(Engine::Transform* root) {
    Engine::Canvas* canvas = ViewBuilder::MakeCanvas("SagaMapUI", root, CanvasId::SagaMapUI);
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    Engine::Transform* t = canvas->GetTransform();
    SagaMapUIView::References refs;
    refs.canvasGroup = canvas->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    refs.worldContentContainer = ViewBuilder::MakeRect("WorldContent", t, ViewBuilder::Stretch);
    // The active map's bottom bar along the bottom edge, under the screens that open over the map (the
    // upgrade menu): they are made after it, so they draw over it and take the taps there first.
    auto* bar =
        ViewBuilder::MakeRect("BottomBar", t, ViewBuilder::Placement{{0, 0}, {1, 0}, {0, 0}, {0, 180}});
    auto* elements = ViewBuilder::MakeRect("Elements", bar, ViewBuilder::Stretch);
    // The elements' buttons stand side by side, centred.
    auto* row = elements->GetGameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row->SetSpacing(24);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    refs.bottomBar = bar->GetGameObject()->AddComponent<BottomBarUIView>();
    refs.bottomBar->SetParts(elements, bar->GetGameObject()->AddComponent<Engine::Animation>());
    // The shop's bar above it, shown while the shop is unlocked.
    auto* shopBar =
        ViewBuilder::MakeRect("SagaBottomBar", t, ViewBuilder::Placement{{0, 0}, {1, 0}, {0, 180}, {0, 260}});
    auto* slide = shopBar->GetGameObject()->AddComponent<Engine::Animation>();
    slide->AddClip({SagaBottomBarUIView::SLIDE_IN, 0.3f, false, {}});
    slide->AddClip({SagaBottomBarUIView::SLIDE_OUT, 0.3f, false, {}});
    refs.sagaBottomBar = shopBar->GetGameObject()->AddComponent<SagaBottomBarUIView>();
    refs.shopBottomBar = ShopTemplates::BuildBottomBarButton(shopBar);
    shopBar->GetGameObject()->SetActive(false);
    refs.restaurantManager = BuildProgressWidget(t);
    refs.upgradeIndicator = BuildUpgradeIndicator(t);
    // The menus open in these containers, over the bar and the widget; the counters and their popups
    // (the not-enough-gems popup a menu's payment can open) stay above them.
    refs.screenContentContainer = ViewBuilder::MakeRect("ScreenContent", t, ViewBuilder::Stretch);
    refs.fullscreenContentContainer = ViewBuilder::MakeRect("FullscreenContent", t, ViewBuilder::Stretch);
    SagaMapHudTemplates::Build(t, refs);
    refs.badgeBundleOffer = ShopTemplates::BuildBadge(refs.screenContentContainer);
    // The shop covers both bars: it comes after them.
    refs.shop = ShopTemplates::BuildShop(t);
    canvas->GetGameObject()->AddComponent<SagaMapUIView>()->SetReferences(refs);
}

void BuildSagaMapScene(Engine::Scene&) {
    auto* root = Engine::GameObject::Create("SagaMap");
    Engine::Transform* rt = root->GetTransform();
    const int stageCount = StageCount();

    auto* mapObject = Child("SagaMapView", rt);
    Engine::Transform* mt = mapObject->GetTransform();
    const float length = SagaMapTemplates::STAGE_SPACING * static_cast<float>(std::max(stageCount - 1, 0));
    // The ground under the whole path; it also takes the taps that miss every node, so they do not reach
    // the gameplay map underneath.
    // It is laid in tiles, so a camera close to the ground still draws the ones in front of it.
    auto* ground = Child("Ground", mt);
    constexpr float kTile = 10;
    for (float z = -30; z < length + 40; z += kTile) {
        Engine::SpriteRenderer* tile = Sprite("GroundTile", ground->GetTransform(), "SagaMapGround", 40,
                                              kTile, true, -100, {0, 0, z + kTile / 2});
        tile->GetGameObject()->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 0.01f});
    }

    SagaMapView::References refs;
    BuildPath(mt, refs, stageCount);
    BuildRestaurants(mt, refs);
    refs.sagaCloud = BuildCloud("SagaCloud", mt, true);
    refs.lastStageCloud = BuildCloud("LastStageCloud", mt, false);

    auto* safeBottom = Child("SafeBottom", mt, {-2, 0, 0});
    auto* safeTop = Child("SafeTop", mt, {2, 0, length});
    auto* bounds = mapObject->AddComponent<CameraBoundsManager>();
    bounds->SetSafeBottom(safeBottom->GetTransform());
    bounds->SetSafeTop(safeTop->GetTransform());
    refs.bounds = bounds;
    mapObject->AddComponent<SagaMapView>()->SetReferences(std::move(refs));
    SetLayer(root);

    BuildCamera(rt);
    BuildScreen(rt);
}

}  // namespace

void SagaMapTemplates::Register() {
    Engine::SceneManager::RegisterScene(SceneNames::SagaMap, &BuildSagaMapScene);
    Engine::Resources::RegisterPrefab(SagaStageViewFactory::TEMPLATE, &BuildStageView);
    Engine::Resources::RegisterPrefab(RESTAURANT_VIEW, &BuildRestaurantView);
    for (int id = 0; id < MAX_RESTAURANTS; ++id)
        RegisterCutscene(id);
}
