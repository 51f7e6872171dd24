#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "service/waiter/IChainedActionsTagController.h"

class ChainedActionsTagView;
class IChainedActionsTagModel;

/// Lights the view up when its mark becomes the next one and dims it while the mark waits.
class ChainedActionsTagController final : public IChainedActionsTagController {
public:
    ChainedActionsTagController(std::shared_ptr<IChainedActionsTagModel> model, ChainedActionsTagView& view);
    ~ChainedActionsTagController() override;
    ChainedActionsTagController(const ChainedActionsTagController&) = delete;
    ChainedActionsTagController& operator=(const ChainedActionsTagController&) = delete;

    /// Gives the view back to its pool, then stops listening; later calls do nothing.
    void Dispose() override;

private:
    void HandleSetNext();
    void HandleSetEnqueued();

    std::shared_ptr<IChainedActionsTagModel> model;
    Engine::Weak<ChainedActionsTagView> view;
    bool listening = true;
};
