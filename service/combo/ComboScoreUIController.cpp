/*
 * Connects the combo model to the meter's view in both directions. Model events set the fill, look
 * and visibility; an earned score plays the effects and is reported back to the model, which then
 * starts its count-up. The view may be destroyed before the controller, so each handler asks
 * viewGuard before touching it, while the model must still exist when Dispose runs.
 */
#include "service/combo/ComboScoreUIController.h"

#include "service/combo/ComboBurst.h"
#include "service/combo/ComboParticle.h"

ComboScoreUIController::ComboScoreUIController(IComboManagerModel& model, IComboScoreUIView& view,
                                               IComboParticlesFactory& comboParticlesFactory)
    : model(model), view(view), comboParticlesFactory(comboParticlesFactory), viewGuard(view) {
    model.OnComboProgress().Add(this, &ComboScoreUIController::HandleComboProgress);
    model.OnBoostStarted().Add(this, &ComboScoreUIController::HandleBoostStarted);
    model.OnBoostEnded().Add(this, &ComboScoreUIController::HandleBoostEnded);
    model.OnStartTracking().Add(this, &ComboScoreUIController::HandleStartTracking);
    model.OnScoreEarned().Add(this, &ComboScoreUIController::HandleScoreEarned);
    model.OnActiveChange().Add(this, &ComboScoreUIController::HandleActiveChange);
    view.OnIncreaseEnded().Add(this, &ComboScoreUIController::HandleIncreaseEnded);
}

ComboScoreUIController::~ComboScoreUIController() {
    Dispose();
}

void ComboScoreUIController::Dispose() {
    // The destructor calls Dispose again after an explicit call; the flag keeps the second from
    // reaching into the model.
    if (disposed)
        return;
    disposed = true;
    model.OnComboProgress().Remove(this, &ComboScoreUIController::HandleComboProgress);
    model.OnBoostStarted().Remove(this, &ComboScoreUIController::HandleBoostStarted);
    model.OnBoostEnded().Remove(this, &ComboScoreUIController::HandleBoostEnded);
    model.OnStartTracking().Remove(this, &ComboScoreUIController::HandleStartTracking);
    model.OnScoreEarned().Remove(this, &ComboScoreUIController::HandleScoreEarned);
    model.OnActiveChange().Remove(this, &ComboScoreUIController::HandleActiveChange);
    // The view's event lives in the view, so it is touched only while the view does.
    if (viewGuard.Alive())
        view.OnIncreaseEnded().Remove(this, &ComboScoreUIController::HandleIncreaseEnded);
}

void ComboScoreUIController::HandleComboProgress(float progress, bool) {
    if (!viewGuard.Alive())
        return;
    view.StaticSetRadialFill(progress);
}

void ComboScoreUIController::HandleBoostStarted() {
    if (!viewGuard.Alive())
        return;
    view.SetBoostState();
}

void ComboScoreUIController::HandleBoostEnded() {
    if (!viewGuard.Alive())
        return;
    view.SetNormalState();
}

// A stage that starts during a rush clears the model's boosting flag without raising OnBoostEnded,
// so the normal look is restored here.
void ComboScoreUIController::HandleStartTracking() {
    if (!viewGuard.Alive())
        return;
    view.SetNormalState();
}

void ComboScoreUIController::HandleScoreEarned(Engine::Vector3 position) {
    // The burst, the count-up and the clip start with the beam, not when it visibly arrives.
    if (!viewGuard.Alive()) {
        // The model waits for this report, so it is sent even without a view; otherwise a full
        // meter would never start its rush.
        model.HandleParticleReached();
        return;
    }
    Engine::Transform* meter = view.Transform();
    // The beam is placed under the meter and runs from the world position of the action to the
    // meter.
    comboParticlesFactory.CreateStream(meter)->SetupAndPlay(position, meter->Position());
    comboParticlesFactory.CreateBurst(meter)->Play();
    // Starts the count-up from visualScore to the new score; the increase clip is started right
    // after it to run alongside.
    model.HandleParticleReached();
    view.PlayIncreaseAnimation(INCREASE_DURATION);
}

void ComboScoreUIController::HandleActiveChange(bool active) {
    if (!viewGuard.Alive())
        return;
    view.SetActive(active);
}

void ComboScoreUIController::HandleIncreaseEnded() {
    if (!viewGuard.Alive())
        return;
    // The release clip would cut off the boost clip, since the view stops the running clip before
    // it plays another. Boosting is true from the moment the meter is full, so the clip of the
    // last score is covered too.
    if (!model.Boosting())
        view.PlayReleaseAnimation();
}
