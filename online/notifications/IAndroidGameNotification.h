#pragma once

#include <string>

#include "online/notifications/IGameNotification.h"
#include "platform/notifications/NotificationTraySim.h"

/// A notification of the Android notification service: it is posted on a channel.
class IAndroidGameNotification : public IGameNotification {
public:
    virtual std::string ChannelId() const = 0;
    virtual void SetChannelId(const std::string& value) = 0;
    /// The service's record built from the properties.
    virtual Platform::Notifications::NotificationRecord GetNotification() const = 0;
};
