#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "persistence/remote_config/records/StageManagerSettings.h"

/// The tables of one map.
class ICustomerCentralModel {
public:
    virtual ~ICustomerCentralModel() = default;
    /// Raised with the id of each table the model creates.
    virtual Engine::Event<int>& OnTableCreated() = 0;
    /// Creates the map's tables, announcing each.
    virtual void Initialize() = 0;
    /// Sizes and colours the tables for a stage.
    virtual void UpdateTables(const std::vector<TableStageSettings>& tablesSettings) = 0;
    /// Every table waiting for payment collects it.
    virtual void CollectPayments() = 0;
    /// Resets every built table.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
