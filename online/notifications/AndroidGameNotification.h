/*
 * Wraps a notification record behind the game's notification interface. Most properties read and
 * write the record directly, some under another name: the body is its Text, the data its
 * IntentData. The id, the channel and the scheduled flag sit beside the record, because the
 * service takes or returns them separately.
 */
#pragma once

#include "online/notifications/IAndroidGameNotification.h"

/// An Android notification over one record of the notification service.
class AndroidGameNotification final : public IAndroidGameNotification {
public:
    static constexpr const char* SMALL_ICON = "icon_small";
    static constexpr const char* LARGE_ICON = "icon_large";

    /// A new notification: an empty record apart from the icon names.
    AndroidGameNotification();
    /// A delivered notification, with its record, id and channel.
    explicit AndroidGameNotification(const Platform::Notifications::TrayEntry& delivered);

    std::optional<int> Id() const override { return id; }
    void SetId(std::optional<int> value) override { id = value; }
    std::string Title() const override { return record.Title; }
    void SetTitle(const std::string& value) override { record.Title = value; }
    std::string Body() const override { return record.Text; }
    void SetBody(const std::string& value) override { record.Text = value; }
    std::string Subtitle() const override { return record.Subtitle; }
    void SetSubtitle(const std::string& value) override { record.Subtitle = value; }
    std::string Data() const override { return record.IntentData; }
    void SetData(const std::string& value) override { record.IntentData = value; }
    std::string Group() const override { return record.Group; }
    void SetGroup(const std::string& value) override { record.Group = value; }
    std::optional<int> BadgeNumber() const override { return record.Number; }
    void SetBadgeNumber(std::optional<int> value) override { record.Number = value; }
    bool ShouldAutoCancel() const override { return record.ShouldAutoCancel; }
    void SetShouldAutoCancel(bool value) override { record.ShouldAutoCancel = value; }
    std::optional<TimePoint> DeliveryTime() const override { return record.FireTime; }
    void SetDeliveryTime(std::optional<TimePoint> value) override { record.FireTime = value; }
    bool Scheduled() const override { return scheduled; }
    std::string SmallIcon() const override { return record.SmallIcon; }
    void SetSmallIcon(const std::string& value) override { record.SmallIcon = value; }
    std::string LargeIcon() const override { return record.LargeIcon; }
    void SetLargeIcon(const std::string& value) override { record.LargeIcon = value; }
    // Only sets the flag; nothing here clears it, and later setters leave it on.
    void OnScheduled() override { scheduled = true; }

    std::string ChannelId() const override { return channelId; }
    void SetChannelId(const std::string& value) override { channelId = value; }
    // Returns a copy, so changing this object afterwards doesn't alter a record already handed
    // out; it has to be scheduled again for that.
    Platform::Notifications::NotificationRecord GetNotification() const override { return record; }

private:
    Platform::Notifications::NotificationRecord record;
    // Empty until a caller sets it or scheduling stores the one the service gave; zero is
    // therefore an ordinary id.
    std::optional<int> id;
    // Empty on a new notification until SetChannelId is called.
    std::string channelId;
    bool scheduled = false;
};
