/*
 * Adapts one settings record to the interface its readers use. The holder base supplies `Updates`
 * and `Part`, and both overrides only forward to them.
 */
#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/progress/IAchievementSettings.h"

/// The holder of remote key "achievementSettings" (the platform achievements), read from the registry at
/// every call.
class RemoteAchievementSettings final : public IAchievementSettings,
                                        public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                            RemoteAchievementSettings, ::AchievementSettings,
                                            &Quorvane::RemoteConfig::RemoteSettings::AchievementSettings> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    // `Part` gets a pointer to the record's accessor, not a list already read, so choosing the
    // record stays with the holder base.
    SettingsRef<std::vector<AchievementData>> Achievements() const override {
        return Part(&::AchievementSettings::Achievements);
    }
};
