#pragma once

#include "service/IComboManagerModel.h"
#include "service/IComboScreenUIController.h"
#include "service/IComboScreenUIView.h"
#include "service/SceneViewGuard.h"

/// Shows the rush overlay while the combo rush runs: fades it in with a shake, and out at the end.
class ComboScreenUIController final : public IComboScreenUIController {
public:
    ComboScreenUIController(IComboManagerModel& model, IComboScreenUIView& view);
    ~ComboScreenUIController() override;
    void Dispose() override;

private:
    void HandleBoostStarted();
    void HandleBoostEnded();
    void HandleStartTracking();

    IComboManagerModel& model;
    IComboScreenUIView& view;
    SceneViewGuard viewGuard;
    bool disposed = false;
};
