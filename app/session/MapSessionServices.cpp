/*
 * Answers the map's requests by asking the current game session at the moment of the call. Nothing
 * is cached, so after a reload the same object serves the next session without rebinding. A
 * missing link on the way to a service yields null instead of a failure, so callers have to test
 * what they get.
 */
#include "app/session/MapSessionServices.h"

#include "app/session/GameSession.h"
#include "app/shell/UIManager.h"
#include "common/stage/IStageManagerModel.h"
#include "economy/upgrades/IUpgradeRewardAdModel.h"
#include "monetization/ads/IRewardedAdManagerModel.h"
#include "ui/kit/particles/UIParticlesManager.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapUIView.h"

::ICameraManager* MapSessionServices::CameraManager() const {
    GameSession* session = GameSession::Current();
    return session != nullptr ? session->CameraManager() : nullptr;
}

UIParticles* MapSessionServices::SoftCurrencyParticles() const {
    GameSession* session = GameSession::Current();
    // Current() is re-read on each call, so session, UI manager and particles are tested in that
    // order before the last step.
    if (session == nullptr || session->UIManager() == nullptr || session->UIManager()->Particles() == nullptr)
        return nullptr;
    return session->UIManager()->Particles()->SoftCurrency();
}

IStageManagerModel* MapSessionServices::StageManager() const {
    GameSession* session = GameSession::Current();
    return session != nullptr ? session->StageManager() : nullptr;
}

ISagaMapModel* MapSessionServices::SagaMapModel() const {
    GameSession* session = GameSession::Current();
    return session != nullptr ? session->SagaMapModel() : nullptr;
}

ISagaMapUIView* MapSessionServices::SagaMapUIView() const {
    GameSession* session = GameSession::Current();
    ISagaMapManager* saga = session != nullptr ? session->SagaManager() : nullptr;
    return saga != nullptr ? saga->UIView() : nullptr;
}

IUpgradeRewardAdModel* MapSessionServices::UpgradeRewardAd() const {
    GameSession* session = GameSession::Current();
    // An early null is not final: the session may still have to build its ad manager.
    IRewardedAdManagerModel* ads = session != nullptr ? session->RewardedAdManager() : nullptr;
    return ads != nullptr ? ads->GetRewardedAd<IUpgradeRewardAdModel>() : nullptr;
}
