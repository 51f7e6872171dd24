#pragma once

namespace Quorvane::ATT {

/// The sound of the tracking-consent prompt.
class IPopupSoundEffect {
public:
    virtual ~IPopupSoundEffect() = default;
    /// Plays the popup sound; true when the call was taken (played or silently skipped).
    virtual bool PlayPopup() = 0;
};

}  // namespace Quorvane::ATT
