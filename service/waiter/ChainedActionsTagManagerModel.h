#pragma once

#include <deque>
#include <memory>

#include "service/waiter/IChainedActionsTagManagerModel.h"
#include "service/waiter/IChainedActionsTagModelFactory.h"

class IWaiterInteractionHandler;
class WaiterAction;

/// Keeps one mark per accepted waiter action: the oldest (the action that runs or runs next) is
/// highlighted, the ones behind it faint; a mark goes when its action ends, all go with a reset.
class ChainedActionsTagManagerModel final : public IChainedActionsTagManagerModel {
public:
    /// `interactionHandler` must outlive the manager's listening (until Dispose).
    ChainedActionsTagManagerModel(IWaiterInteractionHandler& interactionHandler,
                                  std::unique_ptr<IChainedActionsTagModelFactory> tagFactory);
    ~ChainedActionsTagManagerModel() override;
    ChainedActionsTagManagerModel(const ChainedActionsTagManagerModel&) = delete;
    ChainedActionsTagManagerModel& operator=(const ChainedActionsTagManagerModel&) = delete;

    Engine::Event<const std::shared_ptr<IChainedActionsTagModel>&>& OnTagAdded() override { return tagAdded; }
    Engine::Event<>& OnTagRemoved() override { return tagRemoved; }
    Engine::Event<>& OnTagsReset() override { return tagsReset; }
    void Initialize() override;
    /// Drops every mark and stops listening; later calls do nothing.
    void Dispose() override;

    /// The marks, oldest first.
    const std::deque<std::shared_ptr<IChainedActionsTagModel>>& Tags() const { return tags; }

private:
    void HandleActionAdded(const WaiterAction& action);
    void HandleActionExecuted();
    void HandleActionsReset();

    Engine::Event<const std::shared_ptr<IChainedActionsTagModel>&> tagAdded;
    Engine::Event<> tagRemoved;
    Engine::Event<> tagsReset;
    std::deque<std::shared_ptr<IChainedActionsTagModel>> tags;
    IWaiterInteractionHandler& interactionHandler;
    std::unique_ptr<IChainedActionsTagModelFactory> tagFactory;
    bool listening = false;
};
