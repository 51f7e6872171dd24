/*
 * Turns each table the model announces into a placed view with a running controller. The
 * constructor subscribes, so this object has to exist before the model creates its tables. For
 * each table the handler picks a pivot, makes the view, writes the positions and slots into the
 * table model, and then makes the controller. Dispose undoes the subscription and the controllers.
 */
#include "floor/central/CustomerCentralController.h"

#include <string>

#include "engine/scene/Transform.h"
#include "floor/order_views/IOrderViewFactory.h"
#include "floor/tables/TablePivot.h"
#include "foundation/core/Exceptions.h"

CustomerCentralController::CustomerCentralController(
    ICustomerCentralModel& model, ICustomerCentralView& view,
    std::unique_ptr<IOrderViewFactory> orderViewFactory, std::unique_ptr<ITableViewFactory> tableViewFactory,
    std::unique_ptr<ITableControllerFactory> tableControllerFactory)
    : model(model),
      view(view),
      orderViewFactory(std::move(orderViewFactory)),
      tableViewFactory(std::move(tableViewFactory)),
      tableControllerFactory(std::move(tableControllerFactory)) {
    model.OnTableCreated().Add(this, &CustomerCentralController::HandleTableCreated);
    subscribed = true;
}

CustomerCentralController::~CustomerCentralController() {
    Dispose();
}

void CustomerCentralController::Dispose() {
    // The flag lets Dispose run twice, as it does when the owner calls it and the destructor
    // follows.
    if (subscribed) {
        subscribed = false;
        model.OnTableCreated().Remove(this, &CustomerCentralController::HandleTableCreated);
    }
    for (auto& controller : tableControllers)
        controller->Dispose();
    // The ids in tableIds are kept, so TableViews() still lists the tables after this.
    tableControllers.clear();
}

void CustomerCentralController::HandleTableCreated(ITableModel& table) {
    if (!subscribed)
        return;
    const std::vector<TablePivot*> pivots = view.TablePivots();
    // The number of tables already in the view is the index of the next pivot. With 3 pivots the
    // first table takes pivot 0, and a fourth finds n = 3 and throws before any view is made.
    const std::size_t n = view.Tables().size();
    if (n >= pivots.size()) {
        throw Quorvane::InvalidOperationException("The floor has no pivot for table " + std::to_string(n) +
                                                  ".");
    }
    TablePivot* pivot = pivots[n];
    ITableView& tableView = tableViewFactory->Create(table.Id(), pivot->GetTransform());
    view.AddTable(tableView);
    tableIds.push_back(table.Id());

    // A point that is not set falls back to the position of the table view or, for the waiter, of
    // the pivot.
    auto at = [](const Engine::Transform* point, Engine::Vector3 fallback) {
        return point != nullptr ? point->Position() : fallback;
    };
    table.SetOrderOrigin(at(tableView.TicketPivot(), tableView.Position()));
    table.SetFoodPosition(at(tableView.FoodPivot(), tableView.Position()));
    table.SetupSlots(tableView.GetSlots());
    table.SetPosition(tableView.Position());
    table.SetWaiterPosition(at(pivot->WaiterPoint(), pivot->GetTransform()->Position()));

    // Made last, so the controller starts with a table whose positions and slots are filled in.
    // The dish factory is only lent to it and stays owned here.
    tableControllers.push_back(tableControllerFactory->Create(table, tableView, orderViewFactory.get()));
}
