#pragma once

#include <memory>
#include <vector>

#include "floor/ViewLife.h"
#include "floor/tables/ITableModel.h"
#include "floor/tables/ITableOrderUIView.h"
#include "floor/tables/ITableOrderUIViewFactory.h"
#include "floor/tables/ITableUIController.h"
#include "floor/tables/ITableUIView.h"

namespace Engine {
class Transform;
}
class ServiceFeedbackVisualDatabase;

/// Shows one table's progress on its screen element: the heart, the thinking dots, the order balloon
/// and the service banner, whose end lets the seated group pay and leave.
class TableUIController final : public ITableUIController {
public:
    /// Listens to the table and to the element, then anchors the element at `uiPivot`.
    /// `serviceVisualDatabase` may be null while the game has none; a finished meal then fails.
    TableUIController(ITableModel& model, ITableUIView& view, Engine::Transform* uiPivot,
                      std::unique_ptr<ITableOrderUIViewFactory> orderUIViewFactory,
                      const ServiceFeedbackVisualDatabase* serviceVisualDatabase);
    ~TableUIController() override;
    TableUIController(const TableUIController&) = delete;
    TableUIController& operator=(const TableUIController&) = delete;

    /// Stops listening and disposes the element, which destroys it.
    void Dispose() override;

    /// The icons of the balloon, in order.
    const std::vector<ITableOrderUIView*>& Orders() const { return orders; }

private:
    void HandleCooldownUpdate(float remaining, float total);
    void HandleStateChange(TableState state);
    void HandleOrderReceived(IOrderModel& order);
    void HandleCompatibleOrderSelected(bool compatible, IOrderModel* order);
    void HandleServeSequenceCompleted(ServiceQuality quality, float multiplier);
    void HandleCustomerCooldownIncreased(float previous, float current);
    void HandleCustomerAssigned(ICustomerGroupModel& group, bool wasColorMatch);
    void HandleArrowFeedbackDeactivated();
    void HandleServeComplete();
    void ClearOrders();
    void BuildOrders();
    void Unsubscribe();

    ITableModel& model;
    ITableUIView& view;
    /// The element can go with its scene before this controller is disposed; then nothing touches it.
    ViewLife viewLife;
    std::vector<ITableOrderUIView*> orders;
    std::unique_ptr<ITableOrderUIViewFactory> orderUIViewFactory;
    const ServiceFeedbackVisualDatabase* serviceVisualDatabase;
    bool orderCollected = false;
    bool nullOrderSelected = false;
    /// A served group's banner is playing; a table emptied meanwhile (a cleared stage) drops it, so a
    /// banner that ends later cannot end the meal of the next group.
    bool bannerPending = false;
    bool disposed = false;
};
