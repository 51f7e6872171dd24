/*
 * Makes table controllers by adding the sounds, dish looks, feedback looks and optional ticket
 * factory to the table's own model and view.
 */
#include "floor/TableControllerFactory.h"

#include "foundation/core/Exceptions.h"

std::unique_ptr<TableController> TableControllerFactory::Create(ITableModel& model, ITableView& view,
                                                                IOrderViewFactory* orderViewFactory) {
    const ServiceFeedbackVisualDatabase* service = ServiceFeedbackVisualDatabase::Instance();
    // Checked before the dereference below, so a missing asset fails here with its path in the
    // message.
    if (service == nullptr) {
        throw Quorvane::InvalidOperationException(
            "The asset " + ServiceFeedbackVisualDatabase::ResourcesPath() + " is missing.");
    }
    return std::make_unique<TableController>(model, view, orderViewFactory, sfx, productsDatabase, *service,
                                             ticketFactory);
}
