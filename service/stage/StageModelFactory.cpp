/*
 * Binds a saved entry, by reference, and its settings into a new StageModel, whose constructor
 * refuses null settings.
 */
#include "service/stage/StageModelFactory.h"

#include "service/stage/StageModel.h"

std::unique_ptr<IStageModel> StageModelFactory::Create(StageData& data,
                                                       SettingsRef<IStageSettings> settings) {
    return std::make_unique<StageModel>(data, std::move(settings));
}
