#pragma once

#include <memory>

#include "common/stage/IStageModel.h"
#include "persistence/records/StageManagerData.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/interfaces/stages/IStageSettings.h"

/// Makes the model of one stage.
class IStageModelFactory {
public:
    virtual ~IStageModelFactory() = default;
    /// A model over the saved entry (changed in place; it must outlive the model) and the configured
    /// stage, which the model keeps.
    virtual std::unique_ptr<IStageModel> Create(StageData& data, SettingsRef<IStageSettings> settings) = 0;
};
