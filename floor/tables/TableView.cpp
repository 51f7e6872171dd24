/*
 * Shows a table in the scene: its furniture, food, ticket, menu, money stack and effects.
 * References are set first, then Setup gives the id and collects the customer slots; later calls
 * act on whatever is still alive and skip the rest. Food and ticket views come from outside, but
 * the table disposes the one it holds when another replaces it. Furniture and money stack are
 * instantiated here and swapped as a whole, and the money stack's event is passed on while the
 * table is subscribed to it.
 */
#include "floor/tables/TableView.h"

#include <algorithm>
#include <string>

#include "engine/resources/Resources.h"
#include "floor/customers/CustomerSlot.h"
#include "floor/order_views/IOrderTicketView.h"
#include "floor/order_views/IOrderView.h"
#include "floor/tables/ServiceFeedbackProperties.h"
#include "foundation/extensions/SceneComponentExtensions.h"

namespace {

// Does nothing when the object is unset or already destroyed.
void Show(const Engine::Weak<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get())
        go->SetActive(active);
}

void PlayEffect(const Engine::Weak<Engine::ParticleSystem>& effect) {
    if (Engine::ParticleSystem* p = effect.Get())
        p->Play(true);
}

}  // namespace

void TableView::SetReferences(const References& refs) {
    orderAvailableNotification = refs.orderAvailableNotification;
    highlight = refs.highlight;
    moneyLabel = refs.moneyLabel;
    moneyStackPivot = refs.moneyStackPivot;
    uiPivot = refs.uiPivot;
    foodPivot = refs.foodPivot;
    tablePivot = refs.tablePivot;
    ticketPivot = refs.ticketPivot;
    animation = refs.animation;
    moneyGainedFeedback = refs.moneyGainedFeedback;
    normalDeliveryFeedback = refs.normalDeliveryFeedback;
    finalDeliveryFeedback = refs.finalDeliveryFeedback;
    getOrderPS = refs.getOrderPS;
    heartStreamPS = refs.heartStreamPS;
    teleportFeedbacks.clear();
    // The array position is the numeric value of MatchColor, so the five effects must be listed in
    // the order of that enum.
    for (int i = 0; i < 5; ++i)
        teleportFeedbacks[static_cast<MatchColor>(i)] = refs.teleports[i];
}

void TableView::Setup(int tableId, UIParticles* particles) {
    uiParticles = particles;
    id = tableId;
    // Cleared first, so a second Setup does not list the slots twice.
    slots.clear();
    for (const CustomerSlot* slot : GetGameObject()->GetComponentsInChildren<CustomerSlot>(true))
        slots.push_back(slot);
}

void TableView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void TableView::SetOrderAvailableNotification(bool active) {
    Show(orderAvailableNotification, active);
}

void TableView::SetOrderView(IOrderView& view) {
    // The old food is disposed before the new one is stored, so the table holds at most one.
    DestroyOrderView();
    orderView = &view;
    view.SetParent(foodPivot.Get());
}

void TableView::DestroyOrderView() {
    IOrderView* held = orderView;
    // Cleared before Dispose, so a call that comes back to this table meanwhile finds no view
    // instead of one being torn down.
    orderView = nullptr;
    if (held != nullptr)
        held->Dispose();
}

void TableView::SetProductPreviewMode(bool previewMode) {
    if (orderView != nullptr)
        orderView->SetPreviewMode(previewMode);
}

void TableView::SetOutlineState(OrderViewOutlineState state) {
    if (orderView != nullptr)
        orderView->SetOutlineState(state);
}

void TableView::SetProductRenderersActive(bool active) {
    if (orderView != nullptr)
        orderView->SetRenderersActive(active);
}

void TableView::PlayEatingAnimation() {
    if (orderView != nullptr)
        orderView->PlayEatingAnimation();
}

void TableView::StopOrderAnimation() {
    if (orderView != nullptr)
        orderView->StopOrderAnimation();
}

void TableView::SetHighlightActive(bool active) {
    Show(highlight, active);
}

// The clip names passed in below must match the clips on the menu's player. Without a player the
// call does nothing.
void TableView::PlayMenuClip(const char* clip) {
    if (Engine::Animation* menu = animation.Get())
        menu->Play(clip);
}

void TableView::PlayMenuShow() {
    PlayMenuClip("Menu_intro");
}

void TableView::PlayMenuDeciding() {
    PlayMenuClip("Menu_choosing");
}

void TableView::PlayMenuOrderReady() {
    PlayMenuClip("Menu_ready_order");
}

void TableView::PlayMenuHide() {
    PlayMenuClip("Menu_fade_out");
}

void TableView::SetMenuActive(bool active) {
    if (Engine::Animation* menu = animation.Get())
        menu->GetGameObject()->SetActive(active);
}

// Null is allowed and just removes the current ticket.
void TableView::SetOrderTicketView(IOrderTicketView* view) {
    DestroyOrderTicketView();
    if (view == nullptr)
        return;
    orderTicketView = view;
    view->SetParent(ticketPivot.Get());
}

void TableView::DestroyOrderTicketView() {
    IOrderTicketView* held = orderTicketView;
    orderTicketView = nullptr;
    if (held != nullptr)
        held->Dispose();
}

void TableView::SetLevel(int value) {
    // Kept even when there is no furniture yet, so SetColor can apply it to what it makes later.
    level = value;
    if (TableEvolutionsView* furniture = activeEvolution.Get())
        furniture->SetLevel(level);
}

// Replaces the furniture with the template for the colour. Without a database the old furniture
// still goes and the colour is still stored, but nothing new is made.
void TableView::SetColor(MatchColor color) {
    activeColor = color;
    if (TableEvolutionsView* old = activeEvolution.Get())
        Engine::GameObject::Destroy(old->GetGameObject());
    activeEvolution = nullptr;
    if (tablesDatabase == nullptr)
        return;
    const TableVisualDatabaseEntry& entry = tablesDatabase->GetTableByColor(color);
    Engine::GameObject* made = Engine::Resources::Instantiate(entry.tableTemplate, tablePivot.Get());
    activeEvolution = made->GetComponent<TableEvolutionsView>();
    // New furniture does not know the table's level, so it is applied again.
    SetLevel(level);
}

// The final order plays the normal effect and the final one together.
void TableView::ShowDeliveryFeedback(bool finalOrder) {
    PlayEffect(normalDeliveryFeedback);
    if (finalOrder)
        PlayEffect(finalDeliveryFeedback);
}

// `money` is the figure written on the label, while `delta` only sets how many coins fly. With a
// delta of 0 or less the label and its animation still run, but no coins are sent.
void TableView::ShowRewardCollected(int delta, int money) {
    if (LocalizationParamsManager* label = moneyLabel.Get())
        label->SetParameterValue("money", std::to_string(money));
    if (Engine::Animation* feedback = moneyGainedFeedback.Get())
        feedback->Play();
    // Caps the number of coins, so a large reward does not flood the screen.
    const int coins = std::min(delta, MaximumFlyingCoins);
    const Engine::Weak<UIParticles> particles = uiParticles;
    const Engine::Weak<Engine::Transform> origin = foodPivot;
    // The call runs later, so it captures weak handles and the count instead of `this`. The start
    // position is read when it runs, and the flight is dropped if either object is gone by then.
    SceneComponentExtensions::DelayCall(*this, CoinFlightDelay, [particles, origin, coins] {
        UIParticles* target = particles.Get();
        const Engine::Transform* from = origin.Get();
        if (target != nullptr && from != nullptr && coins > 0)
            target->CreateAndPlay(coins, from->Position(), false);
    });
}

void TableView::PlayTeleportAnimation(MatchColor color) {
    const auto found = teleportFeedbacks.find(color);
    // A colour without an entry, as before SetReferences, plays nothing.
    if (found == teleportFeedbacks.end())
        return;
    if (TeleportFeedback* feedback = found->second.Get())
        feedback->Play();
}

void TableView::PlayMoneyAnimation() {
    if (TableMoneyStack* stack = moneyStack.Get())
        stack->Play();
}

void TableView::UpdateMoneyStack(const ServiceFeedbackProperties& property) {
    // Goes first, while the handle still points at the old stack; after it is cleared there would
    // be nothing left to unsubscribe from.
    UnsubscribeMoneyStack();
    if (TableMoneyStack* old = moneyStack.Get())
        Engine::GameObject::Destroy(old->GetGameObject());
    // Stays empty if the new object has no TableMoneyStack, and PlayMoneyAnimation then does
    // nothing.
    moneyStack = nullptr;
    Engine::GameObject* made = Engine::Resources::Instantiate(property.moneyStack, moneyStackPivot.Get());
    TableMoneyStack* stack = made->GetComponent<TableMoneyStack>();
    if (stack == nullptr)
        return;
    moneyStack = stack;
    stack->OnMoneyEarned().Add(this, &TableView::RaiseOnMoneyEarned);
    // The coins start hidden on the new stack.
    stack->SetCoinsActive(false);
}

// Can be called again at no cost: without a living stack it does nothing.
void TableView::UnsubscribeMoneyStack() {
    if (TableMoneyStack* stack = moneyStack.Get())
        stack->OnMoneyEarned().Remove(this, &TableView::RaiseOnMoneyEarned);
}

void TableView::PlayGetOrderParticleSystem() {
    PlayEffect(getOrderPS);
}

void TableView::PlayHeartStreamParticleSystem() {
    PlayEffect(heartStreamPS);
}

void TableView::OnDestroy() {
    // The stack's event holds a pointer to this table, so the link is cut before the base class
    // tears down.
    UnsubscribeMoneyStack();
    WorldClickable::OnDestroy();
}
