/*
 * Puts one table on the floor into the scene and is the visible side of it: the game drives it
 * through ITableView, and it answers with two argument-free events, one for clicks and one for
 * earned money. Scene parts arrive through SetReferences, the id and the coin particles through
 * Setup, and the furniture looks through SetTablesDatabase. Scene objects are held in weak
 * handles, so a getter built on one can give null. The order and ticket views are plain interface
 * pointers without that protection.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "floor/tables/CustomerCentralVisualDatabase.h"
#include "floor/tables/ITableView.h"
#include "floor/tables/TableEvolutionsView.h"
#include "floor/tables/TableMoneyStack.h"
#include "floor/tables/TeleportFeedback.h"
#include "ui/controls/WorldClickable.h"
#include "ui/kit/particles/UIParticles.h"

#include "ui/kit/localization/LocalizationParamsManager.h"

/// One table in the scene (the template "TableView"): furniture per colour with chairs by capacity, the
/// menu, ticket, dish, seating and delivery effects, and the money stack with its coins to the HUD.
class TableView final : public WorldClickable, public ITableView {
public:
    // The factory instantiates the template by this name and expects a TableView on the root
    // object it gets back, so the name and the template have to change together.
    static constexpr const char* TEMPLATE_NAME = "TableView";
    /// Seconds between a collected payment and the coins' flight to the HUD.
    static constexpr float CoinFlightDelay = 0.6f;
    /// The most coins one payment flies.
    static constexpr int MaximumFlyingCoins = 4;

    /// The template's parts.
    struct References {
        // Parts left unset stay null. The pointers here are raw, while the view's matching fields
        // are weak handles.
        Engine::GameObject* orderAvailableNotification = nullptr;
        Engine::GameObject* highlight = nullptr;
        /// The label whose "money" parameter shows the coins gained.
        LocalizationParamsManager* moneyLabel = nullptr;
        Engine::Transform* moneyStackPivot = nullptr;
        Engine::Transform* uiPivot = nullptr;
        Engine::Transform* foodPivot = nullptr;
        Engine::Transform* tablePivot = nullptr;
        Engine::Transform* ticketPivot = nullptr;
        /// The menu, with its four clips.
        Engine::Animation* animation = nullptr;
        Engine::Animation* moneyGainedFeedback = nullptr;
        /// One per colour, Neutral to Yellow; any may be missing.
        TeleportFeedback* teleports[5] = {};
        Engine::ParticleSystem* normalDeliveryFeedback = nullptr;
        Engine::ParticleSystem* finalDeliveryFeedback = nullptr;
        Engine::ParticleSystem* getOrderPS = nullptr;
        Engine::ParticleSystem* heartStreamPS = nullptr;
    };
    void SetReferences(const References& refs);
    /// The furniture of every colour; must outlive the view.
    void SetTablesDatabase(const CustomerCentralVisualDatabase* database) { tablesDatabase = database; }

    // Both bases speak of a click, and this override makes them share the one event of
    // WorldClickable. Without the qualifier the method would call itself for ever.
    Engine::Event<>& OnClick() override { return WorldClickable::OnClick(); }
    Engine::Event<>& OnMoneyEarned() override { return moneyEarned; }
    Engine::Transform* UIPivot() const override { return uiPivot.Get(); }
    Engine::Transform* FoodPivot() const override { return foodPivot.Get(); }
    Engine::Transform* TicketPivot() const override { return ticketPivot.Get(); }
    // Gives the view's own list by reference, so a holder sees later changes and must not keep it
    // beyond the view's life.
    const Slots& GetSlots() const override { return slots; }
    int Id() const override { return id; }
    // Read from the transform on every call, so it follows a table that has been moved.
    Engine::Vector3 Position() const override { return GetTransform()->Position(); }

    // The factory calls this before SetTablesDatabase, so on a new table the furniture database is
    // still null here. The particles may be null too, and then no coins fly.
    void Setup(int tableId, UIParticles* uiParticles) override;
    void SetActive(bool active) override;
    void SetOrderAvailableNotification(bool active) override;
    void SetOrderView(IOrderView& view) override;
    void DestroyOrderView() override;
    void SetProductPreviewMode(bool previewMode) override;
    void SetOutlineState(OrderViewOutlineState state) override;
    void SetProductRenderersActive(bool active) override;
    void PlayEatingAnimation() override;
    void StopOrderAnimation() override;
    void SetHighlightActive(bool active) override;
    void PlayMenuShow() override;
    void PlayMenuDeciding() override;
    void PlayMenuOrderReady() override;
    void PlayMenuHide() override;
    void SetMenuActive(bool active) override;
    void SetOrderTicketView(IOrderTicketView* view) override;
    void DestroyOrderTicketView() override;
    void SetLevel(int value) override;
    void SetColor(MatchColor color) override;
    void ShowDeliveryFeedback(bool finalOrder) override;
    void ShowRewardCollected(int delta, int money) override;
    void PlayTeleportAnimation(MatchColor color) override;
    void PlayMoneyAnimation() override;
    void UpdateMoneyStack(const ServiceFeedbackProperties& property) override;
    void PlayGetOrderParticleSystem() override;
    void PlayHeartStreamParticleSystem() override;

    /// What the table shows now, for the screen element and for checks.
    TableEvolutionsView* ActiveEvolution() const { return activeEvolution.Get(); }
    TableMoneyStack* MoneyStack() const { return moneyStack.Get(); }
    // Null until a view has been set.
    IOrderView* OrderView() const { return orderView; }
    IOrderTicketView* OrderTicketView() const { return orderTicketView; }
    Engine::Animation* MenuAnimation() const { return animation.Get(); }
    MatchColor ActiveColor() const { return activeColor; }
    int Level() const { return level; }

protected:
    void OnDestroy() override;

private:
    // Carries no amount; a listener learns just that money was earned.
    void RaiseOnMoneyEarned() { moneyEarned.Invoke(); }
    void PlayMenuClip(const char* clip);
    void UnsubscribeMoneyStack();

    Engine::Event<> moneyEarned;
    Engine::Weak<Engine::GameObject> orderAvailableNotification;
    Engine::Weak<Engine::GameObject> highlight;
    Engine::Weak<LocalizationParamsManager> moneyLabel;
    Engine::Weak<Engine::Transform> moneyStackPivot;
    Engine::Weak<Engine::Transform> uiPivot;
    Engine::Weak<Engine::Transform> foodPivot;
    Engine::Weak<Engine::Transform> tablePivot;
    Engine::Weak<Engine::Transform> ticketPivot;
    Engine::Weak<Engine::Animation> animation;
    Engine::Weak<Engine::Animation> moneyGainedFeedback;
    Engine::Weak<Engine::ParticleSystem> normalDeliveryFeedback;
    Engine::Weak<Engine::ParticleSystem> finalDeliveryFeedback;
    Engine::Weak<Engine::ParticleSystem> getOrderPS;
    Engine::Weak<Engine::ParticleSystem> heartStreamPS;
    int id = 0;
    Slots slots;
    // Null until SetTablesDatabase is called, and not owned.
    const CustomerCentralVisualDatabase* tablesDatabase = nullptr;
    Engine::Weak<TableEvolutionsView> activeEvolution;
    Engine::Weak<TableMoneyStack> moneyStack;
    // Nothing resets this pointer or the next one when the object behind it is destroyed, unlike
    // the weak handles around them, so code that destroys such a view must also clear its pointer.
    IOrderView* orderView = nullptr;
    IOrderTicketView* orderTicketView = nullptr;
    Engine::Weak<UIParticles> uiParticles;
    // NotDefined is distinct from Neutral, so a table without furniture yet can be told from a
    // neutral one.
    MatchColor activeColor = MatchColor::NotDefined;
    int level = 0;
    // Looked up by colour, while References lists the same effects by index. Indexing with []
    // would insert an empty handle for a missing colour; find does not.
    std::map<MatchColor, Engine::Weak<TeleportFeedback>> teleportFeedbacks;
};
