/*
 * Builds every model with make_shared, so the caller receives its first owning pointer.
 */
#include "service/waiter/ChainedActionsTagModelFactory.h"

#include "service/waiter/ChainedActionsTagModel.h"

std::shared_ptr<IChainedActionsTagModel> ChainedActionsTagModelFactory::Create(Engine::Vector3 position) {
    return std::make_shared<ChainedActionsTagModel>(position);
}
