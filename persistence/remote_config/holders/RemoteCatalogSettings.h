#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/store/ICatalogSettings.h"

/// The holder of remote key "catalogSettings" (the item catalog), read from the registry at every call.
class RemoteCatalogSettings final : public ICatalogSettings,
                                    public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                        RemoteCatalogSettings, ::CatalogSettings,
                                        &Quorvane::RemoteConfig::RemoteSettings::CatalogSettings> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    SettingsRef<std::vector<CatalogItemData>> Items() const override {
        return Part(&::CatalogSettings::Items);
    }
};
