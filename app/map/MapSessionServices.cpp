#include "app/map/MapSessionServices.h"

#include "app/session/GameSession.h"
#include "app/shell/UIManager.h"
#include "ui/kit/UIParticlesManager.h"

::ICameraManager* MapSessionServices::CameraManager() {
    GameSession* session = GameSession::Current();
    return session != nullptr ? session->CameraManager() : nullptr;
}

UIParticles* MapSessionServices::SoftCurrencyParticles() {
    GameSession* session = GameSession::Current();
    if (session == nullptr || session->UIManager() == nullptr || session->UIManager()->Particles() == nullptr)
        return nullptr;
    return session->UIManager()->Particles()->SoftCurrency();
}

StandIns::IStageManagerModel* MapSessionServices::StageManager() {
    GameSession* session = GameSession::Current();
    return session != nullptr ? session->StageManager() : nullptr;
}

StandIns::ISagaMapModel* MapSessionServices::SagaMapModel() {
    // The session's saga map does not offer its model yet.
    return nullptr;
}

StandIns::ISagaMapUIView* MapSessionServices::SagaMapUIView() {
    // The session's saga map does not offer its screen yet.
    return nullptr;
}
