#pragma once

#include "floor/IOrderModel.h"
#include "floor/ITableModel.h"
#include "persistence/remote_config/records/SettingsEnums.h"
#include "service/IWorkerManagerModel.h"

/// The kitchen: the ticket queue and the cooks.
class IWorkshopModel {
public:
    virtual ~IWorkshopModel() = default;
    /// The cooks.
    virtual IWorkerManagerModel& WorkerManager() = 0;
    /// Sets up the cooks of the map.
    virtual void Initialize(MapId mapId) = 0;
    /// Sends the table's dish to the kitchen as a ticket.
    virtual void OrderIncoming(ITableModel& table, IOrderModel& order) = 0;
    /// Empties the kitchen for a new stage.
    virtual void NewStageSetup() = 0;
    /// The same as NewStageSetup.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
