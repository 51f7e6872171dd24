#pragma once

/// The push messages of the hub.
class IPushNotificationManager {
public:
    virtual ~IPushNotificationManager() = default;
};
