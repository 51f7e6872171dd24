#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/progress/IQuestManagerSettings.h"

/// The holder of remote key "questsSettings" (the quests of every map), read from the registry at every call.
class RemoteQuestManagerSettings final : public IQuestManagerSettings,
                                         public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                             RemoteQuestManagerSettings, ::QuestManagerSettings,
                                             &Quorvane::RemoteConfig::RemoteSettings::QuestSettings> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    SettingsRef<std::vector<QuestMapCollectionSettings>> Maps() const override {
        return Part(&::QuestManagerSettings::Maps);
    }
};
