#pragma once

#include "engine/scene/Behaviour.h"

/// The counter: its slots.
class ApplianceCounterView final : public Engine::Behaviour {
public:
    /// The counter slots (template data).
    int SlotCount() const { return slotCount; }
    void SetSlotCount(int value) { slotCount = value; }

private:
    int slotCount = 0;
};
