#pragma once

/// The idle hints of a range of stages.
class IHelperIndicatorIntervalSettings {
public:
    virtual ~IHelperIndicatorIntervalSettings() = default;
    /// Seconds a situation lasts before its hint shows (the trash hint waits half of it).
    virtual float Duration() const = 0;
    /// First and last stage index of the range, both included.
    virtual int StartingStage() const = 0;
    /// Ending stage.
    virtual int EndingStage() const = 0;
    /// The line hint is offered only while fewer groups than this sit at tables.
    virtual int TableClients() const = 0;
};
