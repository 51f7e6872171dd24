/*
 * Plays the bot's taps as presses and releases of one finger in the engine's input. Each tap
 * method resolves a model to the scene object of its view and queues it, even when none was found.
 * FeedFrame, run at the frames' input phase, takes the queue in order, asks AimAt for a point and
 * presses there, then releases on its next run. Aiming waits until the press, so it uses the place
 * the object has in that frame. A tap without a point is logged and recorded as missed, not
 * retried.
 */
#include "tests/e2e/bot/ScreenTaps.h"

#include <limits>
#include <utility>

#include "app/map/MapController.h"
#include "app/map/MapManager.h"
#include "app/map/MapView.h"
#include "engine/app/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "floor/CustomerCentralView.h"
#include "floor/CustomerView.h"
#include "floor/ICustomerModel.h"
#include "floor/IOrderManagerController.h"
#include "floor/ITableModel.h"
#include "floor/OrderView.h"
#include "floor/TableView.h"
#include "service/TrashView.h"

namespace {

// A customer's view follows its model's position; one further away belongs to someone else.
constexpr float CustomerMatchDistance = 0.25f;
// Where inside each box of the view's colliders to try, along each of its axes.
constexpr float BoxShares[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};

// The object whose click handler a press at the point reaches, as the input module picks it.
Engine::GameObject* ClickedAt(Engine::Vector2 point) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    // Without an event system nothing counts as hit, so AimAt finds no point and the tap ends as
    // missed.
    if (events == nullptr)
        return nullptr;
    Engine::PointerEventData data;
    data.position = point;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    if (hits.empty())
        return nullptr;
    // Just the first hit counts: something in front that leads to another handler, or to none,
    // hides what lies behind it.
    return Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hits.front().GetGameObject());
}

std::optional<Engine::Vector2> ScreenPointOf(const Engine::Camera& camera, Engine::Vector3 world) {
    const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
    const Engine::Vector2 point(screen.x, screen.y);
    if (!camera.PixelRect().Contains(point))
        return std::nullopt;
    return point;
}

Engine::GameObject* ObjectOf(Engine::Component* view) {
    return view != nullptr ? view->GetGameObject() : nullptr;
}

}  // namespace

// The hook is the last member, so the queue and the flags exist before the callback that uses them
// is registered.
ScreenTaps::ScreenTaps(const MapManager& map, int finger)
    : map(map), finger(finger), hook(Engine::Runtime::InputPhase().Add([this] { FeedFrame(); })) {}

ScreenTaps::~ScreenTaps() {
    // The callback holds this object's address, so it must be gone before the members are.
    Engine::Runtime::InputPhase().Remove(hook);
    // A finger left down between press and release would stay down in the engine's input after
    // this object is gone.
    if (pressed)
        Engine::Input::PointerCancel(finger);
}

std::optional<Engine::Vector2> ScreenTaps::AimAt(const Engine::GameObject& target) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr || !target.ActiveInHierarchy())
        return std::nullopt;
    // The click's receiver must be the target object itself; a handler on another object, even a
    // child of the target, is refused.
    auto hitsTarget = [&](Engine::Vector3 world) -> std::optional<Engine::Vector2> {
        const std::optional<Engine::Vector2> point = ScreenPointOf(*camera, world);
        if (point && ClickedAt(*point) == &target)
            return point;
        return std::nullopt;
    };
    // The object's own point first, where scripted input taps a named world object.
    if (auto point = hitsTarget(target.GetTransform()->Position()))
        return point;
    // Else a part of it that nothing stands in front of, as a player aims past what covers the rest.
    for (const Engine::BoxCollider* box : target.GetComponentsInChildren<Engine::BoxCollider>(false)) {
        if (!box->Hittable())
            continue;
        const Engine::Vector3 centre = box->Center(), size = box->Size();
        for (float x : BoxShares) {
            for (float y : BoxShares) {
                for (float z : BoxShares) {
                    // A share of 0.5 is the box's centre. With a size of 2, a share of 0.1 gives 2
                    // * (0.1 - 0.5) = -0.8, just inside the face at -1. Each box offers up to 5 *
                    // 5 * 5 = 125 points, and the first that hits ends the search.
                    const Engine::Vector3 local(centre.x + size.x * (x - 0.5f),
                                                centre.y + size.y * (y - 0.5f),
                                                centre.z + size.z * (z - 0.5f));
                    if (auto point = hitsTarget(box->GetTransform()->TransformPoint(local)))
                        return point;
                }
            }
        }
    }
    return std::nullopt;
}

void ScreenTaps::TapCustomer(ICustomerModel& customer) {
    // The views follow their models' positions: the customer's is the nearest one.
    CustomerView* nearest = nullptr;
    float best = CustomerMatchDistance;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            for (CustomerView* view : root->GetComponentsInChildren<CustomerView>(false)) {
                const float distance = (view->Position() - customer.Position()).Magnitude();
                // Starting at the limit keeps farther views out: with views at 0.3, 0.2 and 0.1
                // the first is skipped and the last wins. On equal distances the later one visited
                // is kept.
                if (distance <= best) {
                    best = distance;
                    nearest = view;
                }
            }
        }
    }
    Queue(ObjectOf(nearest), "a customer");
}

void ScreenTaps::TapTable(ITableModel& table) {
    Engine::GameObject* target = nullptr;
    if (const MapView* scene = map.View(); scene != nullptr && scene->CustomerCentral() != nullptr) {
        for (ITableView* view : scene->CustomerCentral()->Tables()) {
            // Tables are matched by id, not by position as customers are; a view that is no
            // TableView leaves the target null.
            if (view->Id() == table.Id())
                target = ObjectOf(dynamic_cast<TableView*>(view));
        }
    }
    Queue(target, "table " + std::to_string(table.Id()));
}

void ScreenTaps::TapOrder(IOrderModel& order) {
    Engine::GameObject* target = nullptr;
    if (const MapController* controller = map.Controller()) {
        // The target is the view's tap area, so that is the object which has to receive the click.
        if (auto* view = dynamic_cast<OrderView*>(controller->OrderManagerController().GetOrderView(order)))
            target = ObjectOf(view->TapArea());
    }
    Queue(target, "a dish");
}

void ScreenTaps::TapTrash(ITrashModel&, Engine::Vector3) {
    Queue(ObjectOf(map.View() != nullptr ? map.View()->Trash() : nullptr), "the bin");
}

void ScreenTaps::Queue(Engine::GameObject* target, std::string what) {
    // The object is held weakly because it may be destroyed before its turn; the tap then counts
    // as missed.
    queue.push_back(Tap{target, std::move(what)});
}

void ScreenTaps::FeedFrame() {
    // A press in one frame, its release in the next: a tap as scripted input plays it.
    if (pressed) {
        Engine::Input::PointerUp(finger);
        pressed = false;
        // The release takes a whole frame, so two taps that both find a point need four frames.
        return;
    }
    while (!queue.empty()) {
        // Moved out before the pop, which destroys the queue's entry while its text is still
        // needed below.
        Tap tap = std::move(queue.front());
        queue.pop_front();
        const Engine::GameObject* target = tap.target.Get();
        const std::optional<Engine::Vector2> point =
            target != nullptr ? AimAt(*target) : std::optional<Engine::Vector2>();
        if (!point) {
            Engine::Debug::LogWarning(
                "The bot's tap on " + tap.what +
                (target != nullptr ? " found no point where it is in front" : " found no view"));
            missed.push_back(tap.what);
            // A missed tap costs no frame: if the first of two queued taps fails, the second is
            // pressed in this same run.
            continue;
        }
        Engine::Input::PointerDown(finger, *point);
        played.push_back(Played{Engine::Time::frameCount(), *point});
        pressed = true;
        return;
    }
}
