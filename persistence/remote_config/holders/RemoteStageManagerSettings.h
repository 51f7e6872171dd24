/*
 * Serves the stage list and the general settings as read-only parts of one remote record; two
 * calls may straddle a remote change, since each reads the registry anew.
 */
#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/stages/IStageManagerSettings.h"

/// The holder of remote key "stageSettings" (the stage path), read from the registry at every call.
class RemoteStageManagerSettings final : public IStageManagerSettings,
                                         public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                             RemoteStageManagerSettings, ::StageManagerSettings,
                                             &Quorvane::RemoteConfig::RemoteSettings::StageSettings> {
public:
    // Part of the interface here, so readers holding only the interface can subscribe.
    Engine::Event<>& OnUpdate() override { return Updates(); }
    // Keep the returned pointer in a local while iterating; a reference taken through a temporary
    // does not keep the list alive.
    SettingsRef<std::vector<StageSettings>> Stages() const override {
        return Part(&::StageManagerSettings::Stages);
    }
    SettingsRef<GeneralSettings> General() const override { return Part(&::StageManagerSettings::General); }
};
