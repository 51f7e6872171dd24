#pragma once

/// One reminder the device may show.
class ILocalNotifiable {
public:
    virtual ~ILocalNotifiable() = default;
};
