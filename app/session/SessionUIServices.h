#pragma once

#include "ui/kit/IUISessionServices.h"

class GameSession;

/// What the screen toolkit reaches of one game session: its click sound, its camera and its routine
/// host. Each answer is read from the session at the moment it is asked, so a part made or replaced
/// later in the composition is seen, and nothing is answered once the session has terminated.
class SessionUIServices final : public IUISessionServices {
public:
    explicit SessionUIServices(GameSession& session) : session(session) {}

    IButtonClickSoundEffect* ButtonClickSound() override;
    ICamera* ActiveCamera() override;
    ICoroutineRunner* RoutineHost() override;

private:
    GameSession& session;
};
