/*
 * Builds the tutorial model behind its interface, giving it a new view of the session's saved
 * steps and the remote settings as its configuration.
 */
#include "world/tutorials/TutorialModelFactory.h"

#include "persistence/remote_config/holders/RemoteTutorialSettings.h"
#include "world/tutorials/TutorialModel.h"
#include "world/tutorials/TutorialSavedSteps.h"

std::unique_ptr<ITutorialModel> TutorialModelFactory::Create(
    TutorialData& data, ICoroutineRunner* runner, ISagaMapManager& sagaMapManager,
    IStageManagerModel& stageManager, IAppTrackingTransparencyModel& appTrackingTransparency,
    IGameSettingsModel& gameSettings, IPrivacyNotice& privacyNotice) {
    // The model owns the wrapper, but the wrapper only refers to `data`, which stays the caller's.
    return std::make_unique<TutorialModel>(
        std::make_unique<TutorialSavedSteps>(data), RemoteTutorialSettings::Instance(), runner, stageManager,
        sagaMapManager, appTrackingTransparency, gameSettings, privacyNotice);
}
