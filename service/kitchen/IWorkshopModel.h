#pragma once

#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/SettingsEnums.h"

class IOrderModel;
class IOrderQueueModel;
class ITableModel;
class IWorkerManagerModel;

/// The kitchen: the ticket queue and the cooks.
class IWorkshopModel : public IDisposable {
public:
    /// The ticket places shown on the board; always 4.
    virtual int DisplayableQueueSlots() const = 0;
    virtual IOrderQueueModel& OrderQueue() const = 0;
    virtual IWorkerManagerModel& WorkerManager() const = 0;
    /// Sets up the cooks of the map.
    virtual void Initialize(MapId mapId) = 0;
    /// Tickets a dish collected at the table; "Duplicate order added" while its ticket is on its way.
    virtual void OrderIncoming(ITableModel& origin, IOrderModel& order) = 0;
    /// Empties the kitchen for a new stage.
    virtual void NewStageSetup() = 0;
    /// The same as NewStageSetup.
    virtual void Clear() = 0;
};
