#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

/// The mark over one accepted waiter action: highlighted while its action runs or runs next, faint
/// while it waits behind another.
class IChainedActionsTagModel {
public:
    virtual ~IChainedActionsTagModel() = default;
    /// Where the mark stands: the action's tag position.
    virtual Engine::Vector3 Position() const = 0;
    /// The action became the one that runs or runs next.
    virtual Engine::Event<>& OnSetNext() = 0;
    /// The action waits behind another.
    virtual Engine::Event<>& OnSetEnqueued() = 0;
    /// Raises OnSetEnqueued.
    virtual void SetAsEnqueued() = 0;
    /// Raises OnSetNext.
    virtual void SetAsNext() = 0;
};
