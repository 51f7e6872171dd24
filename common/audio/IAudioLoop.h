#pragma once

/// A looping sound that its taker ends.
class IAudioLoop {
public:
    virtual ~IAudioLoop() = default;
    /// Ends the sound and gives its source back; a second call does nothing.
    virtual void Stop() = 0;
};
