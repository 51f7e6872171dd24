#pragma once

#include "engine/resources/Resources.h"
#include "service/waiter/IChainedActionsTagViewFactory.h"

class ObjectPool;

/// Takes tag views from the pool "ChainedActionsTagViewPool", shared by name with every other user.
class ChainedActionsTagViewFactory final : public IChainedActionsTagViewFactory {
public:
    static constexpr const char* POOL_NAME = "ChainedActionsTagViewPool";

    /// Fetches or creates the pool of the template, nothing made in advance.
    explicit ChainedActionsTagViewFactory(const Engine::Prefab& tagTemplate);

    ChainedActionsTagView* Create() override;

private:
    ObjectPool* chainedActionsTagViewsPool = nullptr;
};
