#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/progress/ITutorialSettings.h"

/// The holder of remote key "tutorialSettings" (the tutorial steps), read from the registry at every call.
class RemoteTutorialSettings final : public ITutorialSettings,
                                     public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                         RemoteTutorialSettings, ::TutorialSettings,
                                         &Quorvane::RemoteConfig::RemoteSettings::TutorialSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    SettingsRef<std::vector<TutorialStepSettings>> StepSettings() const override {
        return Part(&::TutorialSettings::StepSettings);
    }
};
