#pragma once

#include "service/combo/IComboManagerModel.h"
#include "service/combo/IComboScreenUIController.h"
#include "service/combo/IComboScreenUIView.h"
#include "service/combo/SceneViewGuard.h"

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
