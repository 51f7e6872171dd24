#pragma once

#include "engine/core/Event.h"

/// Tells when the rush starts and ends, and the speed bonuses the rush gives.
class IComboNotifier {
public:
    virtual ~IComboNotifier() = default;
    /// Raised when a rush begins.
    virtual Engine::Event<>& OnBoostStarted() = 0;
    /// Raised when a rush ends, or when tracking stops while the meter is charged or rushing.
    virtual Engine::Event<>& OnBoostEnded() = 0;
    /// The cooks' work-speed multiplier during a rush, read from the current settings at each call.
    virtual float GetWorkersComboBuff() const = 0;
    /// The waiter's movement-speed multiplier during a rush, read from the current settings at each call.
    virtual float GetWaiterComboBuff() const = 0;
    /// The deciding-speed multiplier of seated groups during a rush, read from the current settings at
    /// each call.
    virtual float GetDecisionTimeComboBuff() const = 0;
};
