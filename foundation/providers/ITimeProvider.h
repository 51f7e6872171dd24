#pragma once

namespace Quorvane {

/// The game clock; a scripted provider fixes the time the code that receives it sees.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    /// Scaled game seconds since the start.
    virtual float Time() const = 0;
    /// Scaled seconds of the current frame.
    virtual float DeltaTime() const = 0;
    /// How fast game time runs against real time; 0 stands it still.
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float value) = 0;
};

}  // namespace Quorvane
