#pragma once

/// What a game session asks of the process that runs it, read at the moment it is asked.
class IApplicationState {
public:
    virtual ~IApplicationState() = default;
    /// The application has begun to quit: screens torn down now are not closed one by one.
    virtual bool IsQuitting() const = 0;
    /// The loading scene is up; it lifts the fade itself once the first map is shown.
    virtual bool IsLoading() const = 0;
};
