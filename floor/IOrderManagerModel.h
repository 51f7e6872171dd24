#pragma once

/// Every order of the map.
class IOrderManagerModel {
public:
    virtual ~IOrderManagerModel() = default;
    /// Clears the orders and keeps the stage's highest appliance index and dish count.
    virtual void NewStageSetup(int applianceIndex, int dishes) = 0;
    /// Clears the orders.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
