#pragma once

#include <memory>

#include "common/audio/ISoundEffectsModel.h"
#include "floor/tables/ITableModel.h"
#include "floor/tables/ITableView.h"
#include "floor/tables/TableController.h"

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
    /// Tickets come from the dish table's ticket template; without a table no ticket is laid.
    TableControllerFactory(ISoundEffectsModel& sfx, const OrderProductVisualDatabase* productsDatabase);
    ~TableControllerFactory() override;
    /// The service feedback database is a missing asset's InvalidOperationException.
    std::unique_ptr<TableController> Create(ITableModel& model, ITableView& view,
                                            IOrderViewFactory* orderViewFactory) override;

private:
    ISoundEffectsModel& sfx;
    const OrderProductVisualDatabase* productsDatabase;
    std::unique_ptr<IOrderTicketViewFactory> ticketFactory;
};
