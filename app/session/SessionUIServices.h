#pragma once

#include <optional>
#include <string>

#include "ui/kit/session/IUISessionServices.h"

class GameSession;

/// What the screen toolkit reaches of one game session: its click sound, its camera, its routine host,
/// its screen stack, overlay and tag registry, its root object and the analytics of screen openings.
/// Each answer is read from the session at the moment it is asked, so a part made or replaced later in
/// the composition is seen, and nothing is answered once the session has terminated.
class SessionUIServices final : public IUISessionServices {
public:
    explicit SessionUIServices(GameSession& session) : session(session) {}

    IButtonClickSoundEffect* ButtonClickSound() override;
    ICamera* ActiveCamera() override;
    ICoroutineRunner* RoutineHost() override;
    ICloseableUIManager* CloseableManager() override;
    BlackOverlayManager* OverlayManager() override;
    UITagManager* TagManager() override;
    Engine::Transform* SessionRoot() override;
    bool IsQuitting() override;
    void OpenScreen(const std::string& screenId, const std::optional<std::string>& previous) override;

private:
    GameSession& session;
};
