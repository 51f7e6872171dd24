#pragma once

/// Something that counts a running stage while it tracks.
class ITrackable {
public:
    virtual ~ITrackable() = default;
    /// Starts counting from nothing.
    virtual void StartTracking() = 0;
    /// Stops counting; the count keeps its value.
    virtual void StopTracking() = 0;
};
