#pragma once

/// The counter of ready-made products.
class IApplianceCounterModel {
public:
    virtual ~IApplianceCounterModel() = default;
    /// Sets up one slot per counter slot of the view.
    virtual void SetupSlots(int slotCount) = 0;
    /// The slots set up so far.
    virtual int SlotCount() const = 0;
    /// Puts the stage's first appliances on the counter.
    virtual void NewStageSetup() = 0;
    /// Empties the counter.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
