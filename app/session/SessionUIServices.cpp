#include "app/session/SessionUIServices.h"

#include "app/session/GameSession.h"
#include "foundation/routines/CoroutineRunner.h"

IButtonClickSoundEffect* SessionUIServices::ButtonClickSound() {
    if (session.Terminated() || session.AudioModel() == nullptr)
        return nullptr;
    return &session.AudioModel()->SFX();
}

ICamera* SessionUIServices::ActiveCamera() {
    // The stand-in camera manager has no engine camera to hand to the screen roots yet.
    return nullptr;
}

ICoroutineRunner* SessionUIServices::RoutineHost() {
    if (session.Terminated())
        return nullptr;
    return session.CoroutineRunner();
}
