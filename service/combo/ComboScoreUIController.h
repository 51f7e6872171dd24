#pragma once

#include "engine/math/Vector.h"
#include "service/combo/IComboManagerModel.h"
#include "service/combo/IComboParticlesFactory.h"
#include "service/combo/IComboScoreUIController.h"
#include "service/combo/IComboScoreUIView.h"
#include "service/combo/SceneViewGuard.h"

/// Drives the combo meter from the combo model and paces the model: each shown score reaches the meter.
class ComboScoreUIController final : public IComboScoreUIController {
public:
    /// Seconds of the model's count-up that the increase clip accompanies.
    static constexpr float INCREASE_DURATION = 0.4f;

    ComboScoreUIController(IComboManagerModel& model, IComboScoreUIView& view,
                           IComboParticlesFactory& comboParticlesFactory);
    ~ComboScoreUIController() override;
    void Dispose() override;

private:
    void HandleComboProgress(float progress, bool animated);
    void HandleBoostStarted();
    void HandleBoostEnded();
    void HandleStartTracking();
    void HandleScoreEarned(Engine::Vector3 position);
    void HandleActiveChange(bool active);
    void HandleIncreaseEnded();

    IComboManagerModel& model;
    IComboScoreUIView& view;
    IComboParticlesFactory& comboParticlesFactory;
    SceneViewGuard viewGuard;
    bool disposed = false;
};
