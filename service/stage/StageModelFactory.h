/*
 * Lets stages be made through an interface, so callers need not name the concrete model.
 */
#pragma once

#include "service/stage/IStageModelFactory.h"

/// Makes StageModel.
class StageModelFactory final : public IStageModelFactory {
public:
    std::unique_ptr<IStageModel> Create(StageData& data, SettingsRef<IStageSettings> settings) override;
};
