#pragma once

#include <memory>

#include "common/audio/ISoundEffectsModel.h"
#include "world/companion/ICompanionModel.h"

class ICoroutineRunner;

/// Builds the narrator over the remote companion settings and the game's translations.
struct CompanionModelFactory {
    /// `soundEffects` must outlive the model; `runner` hosts its typing.
    static std::unique_ptr<ICompanionModel> Create(ISoundEffectsModel& soundEffects,
                                                   ICoroutineRunner* runner);
};
