#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "floor/customers/ICustomerSlot.h"
#include "persistence/remote_config/records/SettingsEnums.h"

namespace Engine {
class Transform;
}
class IOrderView;
class IOrderTicketView;
class UIParticles;
struct ServiceFeedbackProperties;
enum class OrderViewOutlineState : std::int32_t;

/// One table in the scene: its furniture in the table's colour with a chair per seat, the menu a seated
/// group reads, the ticket and the dish on it, the seating and delivery effects and the money stack.
class ITableView {
public:
    using Slots = std::vector<const ICustomerSlot*>;

    virtual ~ITableView() = default;
    /// A tap on the table while it is interactable.
    virtual Engine::Event<>& OnClick() = 0;
    /// The current money stack starts to pay out.
    virtual Engine::Event<>& OnMoneyEarned() = 0;
    /// Where the table's screen element is anchored.
    virtual Engine::Transform* UIPivot() const = 0;
    /// Where the served dish stands.
    virtual Engine::Transform* FoodPivot() const = 0;
    /// Where the order ticket lies.
    virtual Engine::Transform* TicketPivot() const = 0;
    /// The chairs where customers sit, as Setup found them.
    virtual const Slots& GetSlots() const = 0;
    virtual int Id() const = 0;
    /// The table's world position.
    virtual Engine::Vector3 Position() const = 0;

    /// Keeps the id and the coin particles and collects the chairs on the view and below it, in
    /// hierarchy order.
    virtual void Setup(int tableId, UIParticles* uiParticles) = 0;
    /// Shows or hides the whole table.
    virtual void SetActive(bool active) = 0;
    virtual void SetOrderAvailableNotification(bool active) = 0;
    /// Returns a dish already held to its pool, keeps this one and stands it on the food pivot.
    virtual void SetOrderView(IOrderView& view) = 0;
    /// Returns the held dish to its pool, if any.
    virtual void DestroyOrderView() = 0;
    /// Passed to the held dish.
    virtual void SetProductPreviewMode(bool previewMode) = 0;
    virtual void SetOutlineState(OrderViewOutlineState state) = 0;
    virtual void SetProductRenderersActive(bool active) = 0;
    virtual void PlayEatingAnimation() = 0;
    /// Passed to the held dish, if any.
    virtual void StopOrderAnimation() = 0;
    /// Shows or hides the free table's highlight.
    virtual void SetHighlightActive(bool active) = 0;
    /// The menu's clips "Menu_intro", "Menu_choosing", "Menu_ready_order" and "Menu_fade_out".
    virtual void PlayMenuShow() = 0;
    virtual void PlayMenuDeciding() = 0;
    virtual void PlayMenuOrderReady() = 0;
    virtual void PlayMenuHide() = 0;
    virtual void SetMenuActive(bool active) = 0;
    /// Destroys a ticket already held; keeps `view` (none: holds none) and lays it on the ticket pivot.
    virtual void SetOrderTicketView(IOrderTicketView* view) = 0;
    /// Destroys the held ticket, if any.
    virtual void DestroyOrderTicketView() = 0;
    /// Stores the number of seats and applies it to the furniture.
    virtual void SetLevel(int level) = 0;
    /// Stores the colour and rebuilds the furniture in it.
    virtual void SetColor(MatchColor color) = 0;
    /// The delivery effect, and the final one as well for the group's last dish.
    virtual void ShowDeliveryFeedback(bool finalOrder) = 0;
    /// Shows `money` on the money label and, 0.6 seconds later, flies min(delta, 4) coins to the HUD.
    virtual void ShowRewardCollected(int delta, int money) = 0;
    /// The seating flash of that colour, when the table has one.
    virtual void PlayTeleportAnimation(MatchColor color) = 0;
    /// Plays the current money stack: it pays out at once, then collects.
    virtual void PlayMoneyAnimation() = 0;
    /// Replaces the money stack by the grade's, its coins hidden.
    virtual void UpdateMoneyStack(const ServiceFeedbackProperties& property) = 0;
    virtual void PlayGetOrderParticleSystem() = 0;
    virtual void PlayHeartStreamParticleSystem() = 0;
};
