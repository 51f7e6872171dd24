/*
 * Builds the controller for one table's screen element, passing it the UI pivot taken from the
 * table's view.
 */
#include "floor/tables/TableUIControllerFactory.h"

#include "floor/tables/ServiceFeedbackVisualDatabase.h"
#include "floor/tables/TableOrderUIViewFactory.h"
#include "floor/tables/TableUIController.h"

std::unique_ptr<ITableUIController> TableUIControllerFactory::Create(ITableModel& model, ITableView& view,
                                                                     ITableUIView& uiView) {
    // The controller receives an icon factory of its own, while the grade looks come from one
    // shared instance.
    return std::make_unique<TableUIController>(model, uiView, view.UIPivot(),
                                               std::make_unique<TableOrderUIViewFactory>(productDatabase),
                                               ServiceFeedbackVisualDatabase::Instance());
}
