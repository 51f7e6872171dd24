#pragma once

/// The full-screen overlay of the combo rush.
class IComboScreenUIView {
public:
    virtual ~IComboScreenUIView() = default;
    /// Switches the overlay object on.
    virtual void Activate() = 0;
    /// Switches the overlay object off.
    virtual void Deactivate() = 0;
    /// Plays the fade-in clip.
    virtual void PlayFadeIn() = 0;
    /// Plays the fade-out clip.
    virtual void PlayFadeOut() = 0;
    /// Shakes the camera with the rush's preset.
    virtual void PlayShake() = 0;
};
