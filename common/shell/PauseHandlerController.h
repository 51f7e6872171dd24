#pragma once

#include "common/shell/IPauseHandlerController.h"

class IPauseHandlerModel;
class IPauseHandlerView;

/// Shows the overlay while the game is paused and reports the end of its animation to the model.
class PauseHandlerController final : public IPauseHandlerController {
public:
    PauseHandlerController(IPauseHandlerModel& model, IPauseHandlerView& view);
    ~PauseHandlerController() override;
    void Dispose() override;

private:
    void HandlePauseChange(bool paused);
    void HandleReadyToShowContent();

    IPauseHandlerModel& model;
    IPauseHandlerView& view;
    bool disposed = false;
};
