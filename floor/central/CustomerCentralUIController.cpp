/*
 * Answers each table creation by making a screen element, registering it with the UI view under
 * the table's id, and binding table, world view and element in a controller. Disposal goes through
 * the same map to take it all down.
 */
#include "floor/central/CustomerCentralUIController.h"

#include <string>

#include "engine/core/Debug.h"

CustomerCentralUIController::CustomerCentralUIController(
    ICustomerCentralModel& model, ICustomerCentralView& view, ICustomerCentralUIView& uiView,
    std::unique_ptr<ITableUIControllerFactory> tableUIControllerFactory,
    std::unique_ptr<ITableUIViewFactory> tableUIViewFactory)
    : model(model),
      view(view),
      uiView(uiView),
      viewLife(view),
      uiViewLife(uiView),
      tableUIControllerFactory(std::move(tableUIControllerFactory)),
      tableUIViewFactory(std::move(tableUIViewFactory)) {
    // Tables made before this subscription get no element, so the controller must exist before the
    // model is initialized.
    model.OnTableCreated().Add(this, &CustomerCentralUIController::HandleTableCreated);
}

CustomerCentralUIController::~CustomerCentralUIController() {
    Unsubscribe();
}

void CustomerCentralUIController::Unsubscribe() {
    // Once unsubscribed, the destructor no longer touches the model after an explicit Dispose.
    if (!subscribed)
        return;
    subscribed = false;
    model.OnTableCreated().Remove(this, &CustomerCentralUIController::HandleTableCreated);
}

void CustomerCentralUIController::HandleTableCreated(ITableModel& table) {
    // The world side placed the table's view first; table ids are its creation indices.
    if (!viewLife.Alive() || !uiViewLife.Alive())
        return;
    const int id = table.Id();
    const auto& tableViews = view.Tables();
    // The id serves as an index, so it is checked against the views present: with three views,
    // only ids 0 to 2 can pass.
    if (id < 0 || static_cast<std::size_t>(id) >= tableViews.size() || tableViews[id] == nullptr) {
        Engine::Debug::LogError("Table " + std::to_string(id) +
                                " has no table view; it gets no screen element.");
        return;
    }
    ITableUIView& element = tableUIViewFactory->Create(uiView.TableUIContainer());
    uiView.AddTable(id, element);
    tables[id] = tableUIControllerFactory->Create(table, *tableViews[id], element);
}

void CustomerCentralUIController::Dispose() {
    Unsubscribe();
    for (auto& [id, controller] : tables) {
        // The controllers are disposed even when the UI view is already gone.
        if (uiViewLife.Alive())
            uiView.RemoveTable(id);
        controller->Dispose();
    }
    tables.clear();
}
