#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/progress/ICompanionSettings.h"

/// The holder of remote key "companionSettings" (typing of the tutorial narrator), read from the registry at
/// every call.
class RemoteCompanionSettings final : public ICompanionSettings,
                                      public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                          RemoteCompanionSettings, ::CompanionSettings,
                                          &Quorvane::RemoteConfig::RemoteSettings::CompanionSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    float InitialDelay() const override { return Current()->InitialDelay(); }
    float TypeSpeed() const override { return Current()->TypeSpeed(); }
};
