#include "app/standins/CloudHubStandIns.h"

#include "app/journal/StartupJournal.h"
#include "engine/app/Application.h"
#include "platform/device/DeviceId.h"

User::User(IGameSettingsModel*)
    : userId(Platform::Device::DeviceId::LoadOrCreate(Engine::Application::persistentDataPath())) {
    StartupJournal::Record("User");
}

void User::Dispose() {}
