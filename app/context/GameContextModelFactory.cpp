/*
 * Moves the dependencies into a new GameContextModel, which listens for pauses from construction
 * on.
 */
#include "app/context/GameContextModelFactory.h"

#include "app/context/GameContextModel.h"

std::unique_ptr<IGameContextModel> GameContextModelFactory::Create(
    GameContextModelDependencies dependencies) {
    return std::make_unique<GameContextModel>(std::move(dependencies));
}
