#pragma once

#include <optional>
#include <string>

namespace Engine {
class Transform;
}
class ICamera;
class ICoroutineRunner;
class IButtonClickSoundEffect;
class ICloseableUIManager;
class BlackOverlayManager;
class UITagManager;

/// What the screen toolkit needs of the running game session.
class IUISessionServices {
public:
    virtual ~IUISessionServices() = default;
    /// The session's sound effects, or null.
    virtual IButtonClickSoundEffect* ButtonClickSound() = 0;
    /// The camera of the active game context, or null.
    virtual ICamera* ActiveCamera() = 0;
    /// The session's routine host, or null.
    virtual ICoroutineRunner* RoutineHost() = 0;

    /// The session's screen stack, or null while there is none (or it has been destroyed).
    virtual ICloseableUIManager* CloseableManager() = 0;
    /// The session's shared dimming overlay, or null while there is none.
    virtual BlackOverlayManager* OverlayManager() = 0;
    /// The session's UI tag registry, or null.
    virtual UITagManager* TagManager() = 0;
    /// The session's root object, under which its UI lives, or null.
    virtual Engine::Transform* SessionRoot() = 0;
    /// Whether the application is quitting (scene objects are then torn down without closing).
    virtual bool IsQuitting() = 0;
    /// Reports to analytics that a screen opened over `previous` (absent when none was open).
    virtual void OpenScreen(const std::string& screenId, const std::optional<std::string>& previous) = 0;
};
