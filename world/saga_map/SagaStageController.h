/*
 * Declares the controller that ties one stage's model to its view; it borrows both and names
 * itself as the sender of the events it raises.
 */
#pragma once

#include "world/saga_map/ISagaStageController.h"

class ISoundEffectsModel;

/// The controller of one stage node.
class SagaStageController final : public ISagaStageController {
public:
    // The three references are kept, not owned. The model has to outlive the controller, because
    // the destructor still unsubscribes from it.
    SagaStageController(IStageModel& model, ISagaStageView& view, ISoundEffectsModel& sfx);
    ~SagaStageController() override;
    // The subscriptions are bound to this object's address, and a copy would have none, so copying
    // is ruled out.
    SagaStageController(const SagaStageController&) = delete;
    SagaStageController& operator=(const SagaStageController&) = delete;

    Engine::Event<ISagaStageController*>& OnProgressChange() override { return progressChange; }
    Engine::Event<ISagaStageController*, int>& OnStarsAcquired() override { return starsAcquired; }
    Engine::Event<ISagaStageController*>& OnRestaurantUnlocked() override { return restaurantUnlocked; }
    IStageModel& Model() const override { return model; }
    ISagaStageView& View() const override { return view; }
    void StaticSync() override;
    Engine::Routine AnimatedSync(bool wait) override;
    Engine::Routine PlayUnlockCycle() override;
    void TriggerRestaurantUnlockAnimation() override;
    void Dispose() override;

private:
    void SyncInfo();
    void HandleStageClicked();
    void HandleExplosionTriggered();
    void HandlePlayGoalSound();
    void RaiseProgressChange() { progressChange.Invoke(this); }
    void RaiseStarsAcquired(int difference) { starsAcquired.Invoke(this, difference); }
    void RaiseRestaurantUnlocked() { restaurantUnlocked.Invoke(this); }
    void HandleLockedRestaurantProgress(int currentStars, int objectiveStars);

    Engine::Event<ISagaStageController*> progressChange;
    Engine::Event<ISagaStageController*, int> starsAcquired;
    Engine::Event<ISagaStageController*> restaurantUnlocked;
    IStageModel& model;
    ISagaStageView& view;
    ISoundEffectsModel& sfx;
    // Set by AnimatedSync and cleared by the next star sound, which limits a pass to one.
    bool shouldPlaySound = false;
    // Never goes back to false: the subscriptions are made in the constructor alone, so a disposed
    // controller stays detached.
    bool disposed = false;
};
