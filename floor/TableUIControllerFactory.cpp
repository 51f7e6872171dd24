/*
 * Builds a table's UI controller, anchoring it at the UI pivot of the table's world view. Each
 * controller gets an order view factory of its own, made here and handed over to it.
 */
#include "floor/TableUIControllerFactory.h"

#include "floor/ServiceFeedbackVisualDatabase.h"
#include "floor/TableOrderUIViewFactory.h"
#include "floor/TableUIController.h"

std::unique_ptr<ITableUIController> TableUIControllerFactory::Create(ITableModel& model, ITableView& view,
                                                                     ITableUIView& uiView) {
    return std::make_unique<TableUIController>(model, uiView, view.UIPivot(),
                                               std::make_unique<TableOrderUIViewFactory>(productDatabase),
                                               ServiceFeedbackVisualDatabase::Instance());
}
