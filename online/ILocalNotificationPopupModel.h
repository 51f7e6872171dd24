#pragma once

/// The reminder opt-in popup.
class ILocalNotificationPopupModel {
public:
    virtual ~ILocalNotificationPopupModel() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
