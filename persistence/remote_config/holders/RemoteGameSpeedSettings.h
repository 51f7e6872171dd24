/*
 * Hands out five floats of one record, each by value and through its own `Current` call. The class
 * declares no fields, so a number that a caller has stored stays as it was when the settings
 * change, and `OnUpdate` is the signal to read it again.
 */
#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"

/// The holder of remote key "gameSpeedSettings" (tuning of the movements on the restaurant floor), read from
/// the registry at every call.
class RemoteGameSpeedSettings final : public IGameSpeedSettings,
                                      public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                          RemoteGameSpeedSettings, ::GameSpeedSettings,
                                          &Quorvane::RemoteConfig::RemoteSettings::GameSpeedSettings> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    // Nothing ties one getter call to the next, so two read in a row can come from different
    // records if the settings change in between.
    float MoveOrderToCounterDuration() const override { return Current()->MoveOrderToCounterDuration(); }
    float MoveOrderToTableDuration() const override { return Current()->MoveOrderToTableDuration(); }
    float CustomerMoveSpeed() const override { return Current()->CustomerMoveSpeed(); }
    float WaiterMoveSpeed() const override { return Current()->WaiterMoveSpeed(); }
    float MoveTicketToQueueDuration() const override { return Current()->MoveTicketToQueueDuration(); }
};
