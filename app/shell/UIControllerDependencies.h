/*
 * Bundles references to the models that UIManager::CreateControllers passes on to the HUD's
 * controller, so that a new model needs a field here and not another parameter.
 */
#pragma once

#include "common/audio/ISoundEffectsModel.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/stage/IStageManagerModel.h"
#include "monetization/ads/placements/IRandomRewardModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "online/auth/FirebaseAuthHandler.h"
#include "online/auth/UserAuthHandler.h"
#include "online/notifications/ILocalNotificationPopupModel.h"
#include "settings/rate_us/IRateUsModel.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"

class IPauseHandlerModel;
class IDeveloperSettings;

/// The models the HUD's controllers are wired to; every one must outlive the controllers.
struct UIControllerDependencies {
    // Reference members must all be bound when the struct is made and cannot be rebound later, so
    // there is no null to check for. The struct owns none of the models.
    IPauseHandlerModel& pauseHandlerModel;
    IQuorvaneStoreListener& storeListener;
    ISoundEffectsModel& sfx;
    FirebaseAuthHandler& firebaseAuthHandler;
    IDeveloperSettings& developerSettings;
    UserAuthHandler& userAuthHandler;
    ISagaMapManager& sagaMapManager;
    IStageManagerModel& stageManager;
    FadeToBlackSceneTransition& fadeToBlackSceneTransition;
    ICompanionModel& companionModel;
    IRandomRewardModel& randomRewardModel;
    IRateUsModel& rateUsModel;
    ILocalNotificationPopupModel& localNotificationPopupModel;
};
