#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"
#include "service/waiter/WaiterState.h"

class IOrderModel;
class IWaiterModel;
class WaiterView;

/// Starts the waiter where the scene placed his view, then plays his model's walks, tray, stage
/// results and rush on the view.
class WaiterController final : public IDisposable {
public:
    /// `model` must outlive the controller's listening (until Dispose).
    WaiterController(IWaiterModel& model, WaiterView& view);
    ~WaiterController() override;
    WaiterController(const WaiterController&) = delete;
    WaiterController& operator=(const WaiterController&) = delete;

    /// Stops listening; later calls do nothing.
    void Dispose() override;

private:
    void HandlePositionChange(Engine::Vector3 position);
    void HandleFoodCollected(IOrderModel& dish);
    void HandleFoodReleased(IOrderModel& dish);
    void HandleStateChange(WaiterState state);
    void HandleStartToMove(Engine::Vector3 destination);
    void HandleStageStarted();
    void HandleStageWon();
    void HandleBoostChanged(bool on);

    Engine::Weak<WaiterView> view;
    IWaiterModel& model;
    bool listening = true;
};
