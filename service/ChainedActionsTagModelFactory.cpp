/*
 * Makes a new tag model at the given position for each call.
 */
#include "service/ChainedActionsTagModelFactory.h"

#include "service/ChainedActionsTagModel.h"

std::shared_ptr<IChainedActionsTagModel> ChainedActionsTagModelFactory::Create(Engine::Vector3 position) {
    return std::make_shared<ChainedActionsTagModel>(position);
}
