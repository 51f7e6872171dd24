#pragma once

#include <memory>

#include "common/options/IGameSettingsModel.h"
#include "common/stage/IStageManagerModel.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"
#include "persistence/records/TutorialData.h"
#include "world/ITutorialModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/tutorials/IPrivacyNotice.h"

class ICoroutineRunner;

/// Builds the tutorial model over the remote tutorial settings.
struct TutorialModelFactory {
    /// `data` is the session record's "tutorial"; it and the rest must outlive the model.
    static std::unique_ptr<ITutorialModel> Create(TutorialData& data, ICoroutineRunner* runner,
                                                  ISagaMapManager& sagaMapManager,
                                                  IStageManagerModel& stageManager,
                                                  IAppTrackingTransparencyModel& appTrackingTransparency,
                                                  IGameSettingsModel& gameSettings,
                                                  IPrivacyNotice& privacyNotice);
};
