#pragma once

/// The push messages of the hub.
class IPushNotificationManager {
public:
    virtual ~IPushNotificationManager() = default;
    /// Connects to the messaging service once the hub is available; once per process.
    virtual void Initialize() = 0;
};
