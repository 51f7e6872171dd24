#pragma once

#include <chrono>
#include <optional>
#include <string>

/// One notification of the platform, as the game fills it in before scheduling it.
class IGameNotification {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~IGameNotification() = default;

    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> value) = 0;
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& value) = 0;
    virtual std::string Body() const = 0;
    virtual void SetBody(const std::string& value) = 0;
    virtual std::string Subtitle() const = 0;
    virtual void SetSubtitle(const std::string& value) = 0;
    virtual std::string Data() const = 0;
    virtual void SetData(const std::string& value) = 0;
    virtual std::string Group() const = 0;
    virtual void SetGroup(const std::string& value) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> value) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool value) = 0;
    /// The local instant it is shown at.
    virtual std::optional<TimePoint> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<TimePoint> value) = 0;
    /// Whether the platform has scheduled it.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SetSmallIcon(const std::string& value) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void SetLargeIcon(const std::string& value) = 0;
    /// Marks it scheduled.
    virtual void OnScheduled() = 0;
};
