#pragma once

#include "engine/core/Object.h"
#include "service/kitchen/ITrashController.h"
#include "service/kitchen/ITrashModel.h"
#include "service/kitchen/TrashView.h"

/// Hands the bin's position to the trash model and each tap on the bin, with the waiter's point.
class TrashController final : public ITrashController {
public:
    /// Starts listening to the bin's taps; the model must outlive the controller.
    TrashController(ITrashModel& model, TrashView& view);
    ~TrashController() override;
    TrashController(const TrashController&) = delete;
    TrashController& operator=(const TrashController&) = delete;

    /// Gives the model the bin's position.
    void Initialize() override;
    /// Stops listening to the bin's taps.
    void Dispose() override;

private:
    void HandleClick();

    ITrashModel& model;
    Engine::Weak<TrashView> view;
    bool listening = false;
};
