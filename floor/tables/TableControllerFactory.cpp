/*
 * Builds table controllers that share one sound model, one dish database and one ticket factory.
 */
#include "floor/tables/TableControllerFactory.h"

#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/order_views/OrderTicketViewFactory.h"
#include "foundation/core/Exceptions.h"

// The controllers receive the ticket factory as a plain pointer, so this object has to outlive
// those it creates.
TableControllerFactory::TableControllerFactory(ISoundEffectsModel& sfx,
                                               const OrderProductVisualDatabase* productsDatabase)
    : sfx(sfx),
      productsDatabase(productsDatabase),
      ticketFactory(productsDatabase != nullptr ? std::make_unique<OrderTicketViewFactory>(*productsDatabase)
                                                : nullptr) {}

// Defined here because the unique_ptr needs the complete ticket factory type to delete it, and the
// header only sees a forward declaration.
TableControllerFactory::~TableControllerFactory() = default;

std::unique_ptr<TableController> TableControllerFactory::Create(ITableModel& model, ITableView& view,
                                                                IOrderViewFactory* orderViewFactory) {
    // Looked up on each call, so a missing asset shows when a table is created, not when this
    // factory is.
    const ServiceFeedbackVisualDatabase* service = ServiceFeedbackVisualDatabase::Instance();
    if (service == nullptr) {
        throw Quorvane::InvalidOperationException(
            "The asset " + ServiceFeedbackVisualDatabase::ResourcesPath() + " is missing.");
    }
    return std::make_unique<TableController>(model, view, orderViewFactory, sfx, productsDatabase, *service,
                                             ticketFactory.get());
}
