#pragma once

#include <memory>

#include "app/audio/ISoundEffectsModel.h"
#include "floor/ITableModel.h"
#include "floor/ITableView.h"
#include "floor/TableController.h"

class IOrderViewFactory;
class OrderProductVisualDatabase;

/// Makes the controller of a table.
class ITableControllerFactory {
public:
    virtual ~ITableControllerFactory() = default;
    virtual std::unique_ptr<TableController> Create(ITableModel& model, ITableView& view,
                                                    IOrderViewFactory* orderViewFactory) = 0;
};

/// Table controllers with the map's sounds and dish looks and the service feedback looks.
class TableControllerFactory final : public ITableControllerFactory {
public:
    /// `ticketFactory` may be null (no tickets on the tables).
    TableControllerFactory(ISoundEffectsModel& sfx, const OrderProductVisualDatabase* productsDatabase,
                           IOrderTicketViewFactory* ticketFactory = nullptr)
        : sfx(sfx), productsDatabase(productsDatabase), ticketFactory(ticketFactory) {}
    /// The service feedback database is a missing asset's InvalidOperationException.
    std::unique_ptr<TableController> Create(ITableModel& model, ITableView& view,
                                            IOrderViewFactory* orderViewFactory) override;

private:
    ISoundEffectsModel& sfx;
    const OrderProductVisualDatabase* productsDatabase;
    IOrderTicketViewFactory* ticketFactory;
};
