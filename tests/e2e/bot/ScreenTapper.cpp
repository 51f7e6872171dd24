#include "tests/e2e/bot/ScreenTapper.h"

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
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "floor/central/CustomerCentralView.h"
#include "floor/customers/CustomerView.h"
#include "floor/customers/ICustomerModel.h"
#include "floor/order_views/IOrderManagerController.h"
#include "floor/order_views/OrderView.h"
#include "floor/tables/ITableModel.h"
#include "floor/tables/TableView.h"
#include "service/kitchen/TrashView.h"

namespace {

// A customer's view follows its model's position; one further away belongs to someone else.
constexpr float CustomerMatchDistance = 0.25f;
// Where inside each box of the element's colliders to try, along each of its axes.
constexpr float BoxShares[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};

// The object whose click handler a press at the point reaches, as the input module picks it.
Engine::GameObject* ClickedAt(Engine::EventSystem& events, Engine::Vector2 point) {
    Engine::PointerEventData data;
    data.position = point;
    std::vector<Engine::RaycastResult> hits;
    events.RaycastAll(data, hits);
    if (hits.empty())
        return nullptr;
    return Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hits.front().GetGameObject());
}

// Off the camera's view a press would reach what stands outside it, where no finger can tap.
std::optional<Engine::Vector2> WorldPointOnScreen(const Engine::Camera& camera, Engine::Vector3 world) {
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

ScreenTapper::ScreenTapper(int finger)
    : map(nullptr), finger(finger), hook(Engine::Runtime::InputPhase().Add([this] { FeedFrame(); })) {}

ScreenTapper::ScreenTapper(const MapManager& map, int finger) : ScreenTapper(finger) {
    this->map = &map;
}

ScreenTapper::~ScreenTapper() {
    Engine::Runtime::InputPhase().Remove(hook);
    Cancel();
}

void ScreenTapper::Tap(Engine::GameObject& element, std::string what) {
    Queue(&element, std::move(what), MAX_WAIT_FRAMES);
}

void ScreenTapper::Cancel() {
    queue.clear();
    if (pressed)
        Engine::Input::PointerCancel(finger);
    pressed = false;
}

std::optional<Engine::Vector2> ScreenTapper::FrontPointOf(const Engine::GameObject& element) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (events == nullptr || !element.ActiveInHierarchy())
        return std::nullopt;
    const Engine::Camera* camera = Engine::Camera::main();
    auto inFront = [&](std::optional<Engine::Vector2> point) {
        return point && ClickedAt(*events, *point) == &element;
    };
    // The element's own point first, where scripted input taps a screen element or a world object.
    std::optional<Engine::Vector2> own;
    if (dynamic_cast<const Engine::RectTransform*>(element.GetTransform()) != nullptr) {
        std::string error;
        own = Engine::ScriptedInput::ScreenPointOf(element, error);
    } else if (camera != nullptr) {
        own = WorldPointOnScreen(*camera, element.GetTransform()->Position());
    }
    if (inFront(own))
        return own;
    if (camera == nullptr)
        return std::nullopt;
    // Else a part of it that nothing stands in front of, as a player aims past what covers the rest.
    for (const Engine::BoxCollider* box : element.GetComponentsInChildren<Engine::BoxCollider>(false)) {
        if (!box->Hittable())
            continue;
        const Engine::Vector3 centre = box->Center(), size = box->Size();
        for (float x : BoxShares) {
            for (float y : BoxShares) {
                for (float z : BoxShares) {
                    const Engine::Vector3 local(centre.x + size.x * (x - 0.5f),
                                                centre.y + size.y * (y - 0.5f),
                                                centre.z + size.z * (z - 0.5f));
                    const std::optional<Engine::Vector2> point =
                        WorldPointOnScreen(*camera, box->GetTransform()->TransformPoint(local));
                    if (inFront(point))
                        return point;
                }
            }
        }
    }
    return std::nullopt;
}

void ScreenTapper::TapCustomer(ICustomerModel& customer) {
    // The views follow their models' positions: the customer's is the nearest one.
    CustomerView* nearest = nullptr;
    float best = CustomerMatchDistance;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            for (CustomerView* view : root->GetComponentsInChildren<CustomerView>(false)) {
                const float distance = (view->Position() - customer.Position()).Magnitude();
                if (distance <= best) {
                    best = distance;
                    nearest = view;
                }
            }
        }
    }
    Queue(ObjectOf(nearest), "a customer", 0);
}

void ScreenTapper::TapTable(ITableModel& table) {
    Engine::GameObject* target = nullptr;
    if (const MapView* scene = map != nullptr ? map->View() : nullptr;
        scene != nullptr && scene->CustomerCentral() != nullptr) {
        for (ITableView* view : scene->CustomerCentral()->Tables()) {
            if (view->Id() == table.Id())
                target = ObjectOf(dynamic_cast<TableView*>(view));
        }
    }
    Queue(target, "table " + std::to_string(table.Id()), 0);
}

void ScreenTapper::TapOrder(IOrderModel& order) {
    Engine::GameObject* target = nullptr;
    if (const MapController* controller = map != nullptr ? map->Controller() : nullptr) {
        if (auto* view = dynamic_cast<OrderView*>(controller->OrderManagerController().GetOrderView(order)))
            target = ObjectOf(view->TapArea());
    }
    Queue(target, "a dish", 0);
}

void ScreenTapper::TapTrash(ITrashModel&, Engine::Vector3) {
    const MapView* scene = map != nullptr ? map->View() : nullptr;
    Queue(ObjectOf(scene != nullptr ? scene->Trash() : nullptr), "the bin", 0);
}

void ScreenTapper::Queue(Engine::GameObject* element, std::string what, int patience) {
    queue.push_back(QueuedTap{element, std::move(what), patience});
}

void ScreenTapper::FeedFrame() {
    // A press in one frame, its release in the next: a tap as scripted input plays it.
    if (pressed) {
        Engine::Input::PointerUp(finger);
        pressed = false;
        return;
    }
    while (!queue.empty()) {
        QueuedTap& tap = queue.front();
        const Engine::GameObject* element = tap.element.Get();
        const std::optional<Engine::Vector2> point =
            element != nullptr ? FrontPointOf(*element) : std::optional<Engine::Vector2>();
        if (point) {
            queue.pop_front();
            Engine::Input::PointerDown(finger, *point);
            played.push_back(Played{Engine::Time::frameCount(), *point});
            pressed = true;
            return;
        }
        // A covered element may come in front in a later frame (a screen still opening over it).
        if (element != nullptr && --tap.patience > 0)
            return;
        Engine::Debug::LogWarning(
            "The tap on " + tap.what +
            (element != nullptr ? " found no point where it is in front" : " found nothing to tap"));
        missed.push_back(tap.what);
        queue.pop_front();
    }
}
