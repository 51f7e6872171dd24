#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

class IChainedActionsTagModel;

/// The marks of the accepted waiter actions, oldest first, the running one included.
class IChainedActionsTagManagerModel : public IDisposable {
public:
    /// A mark was made for a new action; it is marked right after this event.
    virtual Engine::Event<const std::shared_ptr<IChainedActionsTagModel>&>& OnTagAdded() = 0;
    /// The oldest mark went with its action.
    virtual Engine::Event<>& OnTagRemoved() = 0;
    /// Every mark went with the queue.
    virtual Engine::Event<>& OnTagsReset() = 0;
    /// Starts following the waiter's action queue.
    virtual void Initialize() = 0;
};
