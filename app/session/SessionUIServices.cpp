#include "app/session/SessionUIServices.h"

#include "app/session/GameSession.h"
#include "foundation/routines/CoroutineRunner.h"

IButtonClickSoundEffect* SessionUIServices::ButtonClickSound() {
    if (session.Terminated() || session.AudioModel() == nullptr)
        return nullptr;
    return &session.AudioModel()->SFX();
}

ICamera* SessionUIServices::ActiveCamera() {
    if (session.Terminated() || session.CameraManager() == nullptr)
        return nullptr;
    return session.CameraManager()->ActiveCamera();
}

ICoroutineRunner* SessionUIServices::RoutineHost() {
    if (session.Terminated())
        return nullptr;
    return session.CoroutineRunner();
}
