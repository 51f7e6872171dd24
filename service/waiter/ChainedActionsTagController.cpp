/*
 * Connects one mark to one pooled view: it subscribes on construction and turns the mark's two
 * events into view states until it is disposed. The model is shared and kept alive here, while the
 * view is held weakly because its scene may destroy it first.
 */
#include "service/waiter/ChainedActionsTagController.h"

#include <utility>

#include "service/waiter/ChainedActionsTagView.h"
#include "service/waiter/IChainedActionsTagModel.h"

ChainedActionsTagController::ChainedActionsTagController(std::shared_ptr<IChainedActionsTagModel> model,
                                                         ChainedActionsTagView& view)
    : model(std::move(model)), view(&view) {
    // The parameter has the same name as the member and was moved from above, so `this->` is
    // needed to reach the pointer that still holds the model.
    this->model->OnSetNext().Add(this, &ChainedActionsTagController::HandleSetNext);
    this->model->OnSetEnqueued().Add(this, &ChainedActionsTagController::HandleSetEnqueued);
}

ChainedActionsTagController::~ChainedActionsTagController() {
    Dispose();
}

void ChainedActionsTagController::Dispose() {
    if (!listening)
        return;
    // Cleared before the view is despawned, so a marking that arrives from then on can't change a
    // view that the pool may already have given to another mark.
    listening = false;
    // A view that went with its scene is gone already.
    if (ChainedActionsTagView* shown = view.Get())
        shown->Despawn();
    model->OnSetNext().Remove(this, &ChainedActionsTagController::HandleSetNext);
    model->OnSetEnqueued().Remove(this, &ChainedActionsTagController::HandleSetEnqueued);
}

void ChainedActionsTagController::HandleSetNext() {
    if (ChainedActionsTagView* shown = view.Get(); shown != nullptr && listening)
        shown->SetFirstState();
}

void ChainedActionsTagController::HandleSetEnqueued() {
    if (ChainedActionsTagView* shown = view.Get(); shown != nullptr && listening)
        shown->SetEnqueuedState();
}
