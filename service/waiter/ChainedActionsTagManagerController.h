#pragma once

#include <deque>
#include <memory>

#include "engine/core/Object.h"
#include "service/waiter/IChainedActionsTagController.h"
#include "service/waiter/IChainedActionsTagManagerController.h"

class ChainedActionsTagManagerView;
class IChainedActionsTagManagerModel;
class IChainedActionsTagModel;
class IChainedActionsTagViewFactory;

/// Gives each mark of the tag model a pooled view under the manager view, at the mark's position, and
/// takes the views back as the marks go.
class ChainedActionsTagManagerController final : public IChainedActionsTagManagerController {
public:
    /// `model` and `tagFactory` must outlive the controller's listening (until Dispose).
    ChainedActionsTagManagerController(IChainedActionsTagManagerModel& model,
                                       ChainedActionsTagManagerView& view,
                                       IChainedActionsTagViewFactory& tagFactory);
    ~ChainedActionsTagManagerController() override;
    ChainedActionsTagManagerController(const ChainedActionsTagManagerController&) = delete;
    ChainedActionsTagManagerController& operator=(const ChainedActionsTagManagerController&) = delete;

    void Initialize() override;
    /// Takes every view back and stops listening; later calls do nothing.
    void Dispose() override;

private:
    void HandleTagAdded(const std::shared_ptr<IChainedActionsTagModel>& tag);
    void HandleTagRemoved();
    void HandleTagsReset();
    void ClearTags();

    IChainedActionsTagManagerModel& model;
    Engine::Weak<ChainedActionsTagManagerView> view;
    std::deque<std::unique_ptr<IChainedActionsTagController>> tags;
    IChainedActionsTagViewFactory& tagFactory;
    bool listening = false;
    bool disposed = false;
};
