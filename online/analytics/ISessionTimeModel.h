#pragma once

/// The play-time clock of the session.
class ISessionTimeModel {
public:
    virtual ~ISessionTimeModel() = default;
    /// Starts the clock's routine.
    virtual void Initialize() = 0;
};
