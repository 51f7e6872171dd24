/*
 * Finds the camera, the soft currency particles and the stage manager through the current game
 * session. The session is looked up afresh on each of these calls, and without one the result is
 * null, so callers must test it.
 */
#include "app/map/MapSessionServices.h"

#include "app/session/GameSession.h"
#include "app/shell/UIManager.h"
#include "ui/kit/UIParticlesManager.h"
#include "service/IStageManagerModel.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapUIView.h"

::ICameraManager* MapSessionServices::CameraManager() {
    GameSession* session = GameSession::Current();
    return session != nullptr ? session->CameraManager() : nullptr;
}

// The session, its UI manager and the particles manager may each be absent; the first one missing
// makes the result null.
UIParticles* MapSessionServices::SoftCurrencyParticles() {
    GameSession* session = GameSession::Current();
    if (session == nullptr || session->UIManager() == nullptr || session->UIManager()->Particles() == nullptr)
        return nullptr;
    return session->UIManager()->Particles()->SoftCurrency();
}

IStageManagerModel* MapSessionServices::StageManager() {
    GameSession* session = GameSession::Current();
    return session != nullptr ? session->StageManager() : nullptr;
}

ISagaMapModel* MapSessionServices::SagaMapModel() {
    // The session's saga map does not offer its model yet.
    return nullptr;
}

ISagaMapUIView* MapSessionServices::SagaMapUIView() {
    // The session's saga map does not offer its screen yet.
    return nullptr;
}
