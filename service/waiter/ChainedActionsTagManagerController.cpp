/*
 * Mirrors the model's queue of marks as a queue of tag controllers, each tied to a view from the
 * factory. Additions go to the back and removals come off the front, so the two queues stay paired
 * by order alone, without any lookup. Initialize has to run before the first mark is added, since
 * existing marks are not picked up. Dispose is final: a later Initialize does nothing.
 */
#include "service/waiter/ChainedActionsTagManagerController.h"

#include <utility>

#include "service/waiter/ChainedActionsTagController.h"
#include "service/waiter/ChainedActionsTagManagerView.h"
#include "service/waiter/ChainedActionsTagView.h"
#include "service/waiter/IChainedActionsTagManagerModel.h"
#include "service/waiter/IChainedActionsTagModel.h"
#include "service/waiter/IChainedActionsTagViewFactory.h"

ChainedActionsTagManagerController::ChainedActionsTagManagerController(
    IChainedActionsTagManagerModel& model, ChainedActionsTagManagerView& view,
    IChainedActionsTagViewFactory& tagFactory)
    : model(model), view(&view), tagFactory(tagFactory) {}

ChainedActionsTagManagerController::~ChainedActionsTagManagerController() {
    Dispose();
}

void ChainedActionsTagManagerController::Initialize() {
    if (listening || disposed)
        return;
    listening = true;
    model.OnTagAdded().Add(this, &ChainedActionsTagManagerController::HandleTagAdded);
    model.OnTagRemoved().Add(this, &ChainedActionsTagManagerController::HandleTagRemoved);
    model.OnTagsReset().Add(this, &ChainedActionsTagManagerController::HandleTagsReset);
}

void ChainedActionsTagManagerController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    // Clearing comes before the listening check, so views are given back whether or not Initialize
    // ever ran.
    ClearTags();
    if (!listening)
        return;
    listening = false;
    model.OnTagAdded().Remove(this, &ChainedActionsTagManagerController::HandleTagAdded);
    model.OnTagRemoved().Remove(this, &ChainedActionsTagManagerController::HandleTagRemoved);
    model.OnTagsReset().Remove(this, &ChainedActionsTagManagerController::HandleTagsReset);
}

void ChainedActionsTagManagerController::HandleTagAdded(const std::shared_ptr<IChainedActionsTagModel>& tag) {
    // Keeps a mark that is reported outside the listening period from taking a view out of the
    // pool.
    if (!listening)
        return;
    ChainedActionsTagView* tagView = tagFactory.Create();
    // The controller listens before the model marks the tag, so the first mark reaches the view.
    auto controller = std::make_unique<ChainedActionsTagController>(tag, *tagView);
    tagView->SetPosition(tag->Position());
    // A view made after the scene went stays with its pool; the list still pairs each mark with one.
    if (ChainedActionsTagManagerView* manager = view.Get())
        tagView->SetParent(manager->TagsParent());
    tags.push_back(std::move(controller));
}

void ChainedActionsTagManagerController::HandleTagRemoved() {
    if (tags.empty())
        return;
    // The removal event names no mark, so this relies on the model also dropping its oldest one.
    // The controller leaves the list before it is disposed, so the list no longer holds it while
    // its view is given back.
    std::unique_ptr<IChainedActionsTagController> oldest = std::move(tags.front());
    tags.pop_front();
    oldest->Dispose();
}

void ChainedActionsTagManagerController::HandleTagsReset() {
    ClearTags();
}

void ChainedActionsTagManagerController::ClearTags() {
    // Each controller is disposed while still in the list, and clearing the list then destroys
    // them; their destructors call Dispose again, which returns at once.
    for (const std::unique_ptr<IChainedActionsTagController>& tag : tags)
        tag->Dispose();
    tags.clear();
}
