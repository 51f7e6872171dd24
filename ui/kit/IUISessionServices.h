#pragma once

class ICamera;
class ICoroutineRunner;
class IButtonClickSoundEffect;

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
};
