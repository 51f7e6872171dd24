/*
 * Builds the order prefabs in code and registers them by name: a dish per visual id, the order
 * view, its timer and the ticket. The builders share one sequence: create the root, switch it off,
 * add children and components, hand the parts to the view component, switch the root on. Register
 * must run before these names are instantiated. Apart from the dishes, the names are constants
 * shared with other code, so a rename has one place to change.
 */
#include "floor/order_views/OrderTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "floor/order_views/OrderProductView.h"
#include "floor/order_views/OrderProductVisualIdNames.h"
#include "floor/order_views/OrderTicketView.h"
#include "floor/order_views/OrderTimerUIView.h"
#include "floor/order_views/OrderView.h"
#include "floor/order_views/OrderViewFactory.h"
#include "ui/controls/WorldClickable.h"
#include "ui/controls/WorldSpaceAnchor.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"

namespace {

// Size of the dish sprite and of the click box, and the base for the outline's size.
constexpr float kDishSize = 0.7f;

// The view plays a clip by its name, so the builders pass OrderView's own constants instead of
// literals.
Engine::AnimationClip OrderClip(const char* name, float length, bool loop) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

Engine::GameObject* BuildDish(Engine::Transform* parent, OrderProductVisualId id) {
    auto* root = Engine::GameObject::Create(OrderProductVisualIdNames::Name(id), parent);
    // Off during assembly, so nothing that waits for an active object runs before SetParts has
    // delivered the parts.
    root->SetActive(false);
    OrderProductView::Parts parts;
    // Larger than the model and one step below it in drawing order (10 under 11), so only a rim
    // shows: 0.7 * 1.15 = 0.805, about 0.05 on each side.
    parts.outlineRenderer =
        ViewBuilder::WorldSprite("Outline", root->GetTransform(), "DishOutline", kDishSize * 1.15f, 10);
    // Only the model goes into this list. The outline is kept apart, so preview mode greys the
    // dish without touching the outline's colour.
    parts.renderers.push_back(ViewBuilder::WorldSprite("Model", root->GetTransform(),
                                                       OrderTemplates::DishSprite(id), kDishSize, 11));
    root->AddComponent<OrderProductView>()->SetParts(parts);
    root->SetActive(true);
    return root;
}

Engine::GameObject* BuildOrderView(Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create(OrderViewFactory::TEMPLATE_NAME, parent);
    root->SetActive(false);
    Engine::Transform* t = root->GetTransform();
    OrderView::Parts parts;
    parts.uiPivot = Engine::GameObject::Create("UIPivot", t)->GetTransform();
    // Raised above the dish, whose half height is 0.35. OrderManagerUIController anchors the
    // order's timer to this pivot.
    parts.uiPivot->SetLocalPosition({0, 0.9f, 0});
    // Drawn at 9, under the dish's outline (10) and model (11), and switched off until the order
    // is selected.
    parts.selectionPivot =
        ViewBuilder::WorldSprite("SelectionPivot", t, "OrderSelection", 1.0f, 9)->GetGameObject();
    parts.selectionPivot->SetActive(false);
    auto* dishPivot = Engine::GameObject::Create("OrderProductPivot", t);
    parts.orderProductPivot = dishPivot->GetTransform();
    // The box sits on the root and not on the dish pivot, so the bounce, which plays on the pivot,
    // does not carry the click area with it.
    root->AddComponent<Engine::BoxCollider>()->SetSize({kDishSize, kDishSize, kDishSize});
    parts.worldClickable = root->AddComponent<WorldClickable>();
    parts.orderAnimation = root->AddComponent<Engine::Animation>();
    // Cooking and ready loop until they are stopped, which OrderController does at each state
    // change; eating and bounce play once.
    parts.orderAnimation->AddClip(OrderClip(OrderView::COOKING, 1.0f, true));
    parts.orderAnimation->AddClip(OrderClip(OrderView::READY, 2.0f, true));
    parts.orderAnimation->AddClip(OrderClip(OrderView::EATING, 1.5f, false));
    // The bounce has its own Animation on the child pivot, so it can play while a cooking or ready
    // clip runs on the root.
    parts.bounceAnimation = dishPivot->AddComponent<Engine::Animation>();
    parts.bounceAnimation->AddClip(OrderClip(OrderView::BOUNCE, 0.35f, false));
    root->AddComponent<OrderView>()->SetParts(parts);
    root->SetActive(true);
    return root;
}

Engine::GameObject* BuildOrderTimer(Engine::Transform* parent) {
    auto* rect = ViewBuilder::MakeRect(OrderTimerUIView::TEMPLATE_NAME, parent,
                                       ViewBuilder::Centered({0.5f, 0.5f}, {72, 20}));
    Engine::GameObject* root = rect->GetGameObject();
    root->SetActive(false);
    Engine::Transform* t = root->GetTransform();
    OrderTimerUIView::Parts parts;
    // The target is not known while the template is built; it comes later through the timer view's
    // SetAnchor.
    parts.anchor = root->AddComponent<WorldSpaceAnchor>();

    auto* barRect = ViewBuilder::MakeRect("CookingProgressionBar", t, ViewBuilder::Stretch);
    Engine::GameObject* barObject = barRect->GetGameObject();
    // The timer hangs over the floor, so its images ignore raycasts and do not take taps meant for
    // the order behind them.
    ViewBuilder::AddImage(barObject, "OrderTimerBackground")->SetRaycastTarget(false);
    auto* slider = barObject->AddComponent<Engine::Slider>();
    auto* fill = ViewBuilder::MakeImage("Fill", barRect, ViewBuilder::Stretch, "OrderTimerFill");
    fill->SetRaycastTarget(false);
    // The slider and the fill image are created first because the bar is wired to both.
    auto* bar = barObject->AddComponent<ContinuousFillBarUI>();
    bar->SetSlider(slider);
    bar->SetFillRect(fill);
    bar->GetTuning().changeStates = false;
    parts.cookingProgressionBar = bar;

    parts.completeIcon = ViewBuilder::MakeImage(
        "CompleteIcon", t, ViewBuilder::Centered({0.5f, 0.5f}, {36, 36}), "OrderComplete");
    parts.completeIcon->SetRaycastTarget(false);
    // Starts hidden, so a new timer shows just its progress bar.
    parts.completeIcon->GetGameObject()->SetActive(false);

    root->AddComponent<OrderTimerUIView>()->SetParts(parts);
    root->SetActive(true);
    return root;
}

// A paper card with the dish's picture on it, drawn over the board.
Engine::GameObject* BuildOrderTicket(Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create(OrderTemplates::TICKET_TEMPLATE_NAME, parent);
    root->SetActive(false);
    // Paper at 20 and food at 21 put the card above the dish layers, which use 9 to 11, and the
    // picture above the paper.
    ViewBuilder::WorldSprite("Paper", root->GetTransform(), "OrderTicket", 0.8f, 20);
    // This sprite only fills the place: GetOrderTicketById sets the dish's own icon right after
    // instantiating the card.
    Engine::SpriteRenderer* food =
        ViewBuilder::WorldSprite("Food", root->GetTransform(), "DishUpgradeIcon", 0.55f, 21);
    root->AddComponent<OrderTicketView>()->SetFoodRenderer(food);
    root->SetActive(true);
    return root;
}

}  // namespace

// Visual id 1 gives "Dishes/Marshmallow". An id outside the declared names falls back to its
// number, so 40 would give "Dishes/40", which Register does not register.
std::string OrderTemplates::DishTemplateName(OrderProductVisualId id) {
    return "Dishes/" + OrderProductVisualIdNames::Name(id);
}

// Visual id 1 gives "DishMarshmallow", so a new dish needs a sprite named after its entry in the
// names table.
std::string OrderTemplates::DishSprite(OrderProductVisualId id) {
    return "Dish" + OrderProductVisualIdNames::Name(id);
}

void OrderTemplates::Register() {
    // Each dish gets its own builder. The id is captured by value because the lambda is called
    // after the loop variable is gone.
    for (OrderProductVisualId id : OrderProductVisualIdNames::Values())
        Engine::Resources::RegisterPrefab(DishTemplateName(id),
                                          [id](Engine::Transform* parent) { return BuildDish(parent, id); });
    Engine::Resources::RegisterPrefab(OrderViewFactory::TEMPLATE_NAME, &BuildOrderView);
    Engine::Resources::RegisterPrefab(OrderTimerUIView::TEMPLATE_NAME, &BuildOrderTimer);
    Engine::Resources::RegisterPrefab(TICKET_TEMPLATE_NAME, &BuildOrderTicket);
}
