#pragma once

/// The click sound of screen buttons.
class IButtonClickSoundEffect {
public:
    virtual ~IButtonClickSoundEffect() = default;
    /// Plays the button click; true when the click counts as played.
    virtual bool PlayButtonClick() = 0;
};
