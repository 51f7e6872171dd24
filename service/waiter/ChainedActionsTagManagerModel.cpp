/*
 * Follows the waiter's action events and keeps a first-in, first-out queue of marks that matches
 * them. A change to the queue comes before the event that reports it, so listeners already see the
 * new state through Tags(). The front mark is told it is next when it is added to an empty queue
 * or when the one before it goes. Unlike Dispose in the tag controllers, disposing here allows a
 * later Initialize to listen again.
 */
#include "service/waiter/ChainedActionsTagManagerModel.h"

#include <utility>

#include "service/waiter/IChainedActionsTagModel.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "service/waiter/WaiterAction.h"

ChainedActionsTagManagerModel::ChainedActionsTagManagerModel(
    IWaiterInteractionHandler& interactionHandler, std::unique_ptr<IChainedActionsTagModelFactory> tagFactory)
    : interactionHandler(interactionHandler), tagFactory(std::move(tagFactory)) {}

ChainedActionsTagManagerModel::~ChainedActionsTagManagerModel() {
    Dispose();
}

void ChainedActionsTagManagerModel::Initialize() {
    if (listening)
        return;
    listening = true;
    interactionHandler.OnActionAdded().Add(this, &ChainedActionsTagManagerModel::HandleActionAdded);
    interactionHandler.OnActionExecuted().Add(this, &ChainedActionsTagManagerModel::HandleActionExecuted);
    interactionHandler.OnActionsReset().Add(this, &ChainedActionsTagManagerModel::HandleActionsReset);
}

void ChainedActionsTagManagerModel::Dispose() {
    // Drops the marks without raising the reset event, so whoever shows them has to clear its own
    // views.
    tags.clear();
    if (!listening)
        return;
    listening = false;
    interactionHandler.OnActionAdded().Remove(this, &ChainedActionsTagManagerModel::HandleActionAdded);
    interactionHandler.OnActionExecuted().Remove(this, &ChainedActionsTagManagerModel::HandleActionExecuted);
    interactionHandler.OnActionsReset().Remove(this, &ChainedActionsTagManagerModel::HandleActionsReset);
}

void ChainedActionsTagManagerModel::HandleActionAdded(const WaiterAction& action) {
    std::shared_ptr<IChainedActionsTagModel> tag = tagFactory->Create(action.TagPosition());
    tags.push_back(tag);
    // Whoever shows the mark exists before it is marked, so the first mark reaches the view.
    tagAdded.Invoke(tag);
    // The new mark is already in the queue, so a size of 1 means it stands alone and is next; a
    // second mark makes the size 2 and is enqueued.
    if (tags.size() > 1)
        tag->SetAsEnqueued();
    else
        tag->SetAsNext();
}

void ChainedActionsTagManagerModel::HandleActionExecuted() {
    // The queue also reports the end of an action whose mark a reset already took.
    if (!tags.empty()) {
        tags.pop_front();
        tagRemoved.Invoke();
    }
    // With marks A, B and C, the end of A removes it and makes B next, while C keeps its enqueued
    // state. If A was the last one, just the removal is reported.
    if (!tags.empty()) {
        // A copy of the pointer keeps the mark alive while its event runs, even if a listener
        // causes the queue to be cleared.
        std::shared_ptr<IChainedActionsTagModel> next = tags.front();
        next->SetAsNext();
    }
}

void ChainedActionsTagManagerModel::HandleActionsReset() {
    // The event follows even when the queue was already empty.
    tags.clear();
    tagsReset.Invoke();
}
