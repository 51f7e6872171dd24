/*
 * Shows an overlay on pause and reports when its animation has finished. The controller hears the
 * model's pause change, activates the view and starts a clip; the clip's animation event comes
 * back through the view's ready event and is passed on to the model.
 */
#include "app/shell/PauseHandlerView.h"

#include "app/shell/PauseHandlerModel.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimatorExtensions.h"

void PauseHandlerView::Awake() {
    animator = GetComponent<Engine::Animator>();
    if (animator != nullptr) {
        animator->AnimationEvent().Add([this](const std::string& function) {
            if (function == "ReadyToShowContent")
                ReadyToShowContent();
        });
    }
}

void PauseHandlerView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void PauseHandlerView::PlayAnimation(const std::string& animation) {
    // An inactive overlay plays nothing, so SetActive(true) must come before PlayAnimation, as in
    // HandlePauseChange.
    if (animator == nullptr || !GetGameObject()->ActiveInHierarchy())
        return;
    Engine::Behaviour::StartCoroutine(AnimatorExtensions::PlayAndDisable(animator, animation));
}

PauseHandlerController::PauseHandlerController(IPauseHandlerModel& model, IPauseHandlerView& view)
    : model(model), view(view) {
    model.OnPauseChange().Add(this, &PauseHandlerController::HandlePauseChange);
    view.OnReadyToShowContent().Add(this, &PauseHandlerController::HandleReadyToShowContent);
    view.SetActive(false);
}

PauseHandlerController::~PauseHandlerController() {
    Dispose();
}

void PauseHandlerController::HandlePauseChange(bool paused) {
    // While the model reports content as ready, the overlay stays as it is, for a resume as well
    // as for a pause.
    if (model.ReadyToShowContent())
        return;
    view.SetActive(paused);
    if (paused)
        view.PlayAnimation(model.FastPause() ? "PauseFast" : "Pause");
}

void PauseHandlerController::HandleReadyToShowContent() {
    model.SetReadyToShowContent();
}

void PauseHandlerController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Hides the overlay while the view is still in use, so disposal during a pause does not leave
    // it on screen.
    view.SetActive(false);
    model.OnPauseChange().Remove(this, &PauseHandlerController::HandlePauseChange);
    view.OnReadyToShowContent().Remove(this, &PauseHandlerController::HandleReadyToShowContent);
}
