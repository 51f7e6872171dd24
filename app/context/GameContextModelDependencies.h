#pragma once

#include "app/context/IContextSessionServices.h"
#include "app/map/MapManagerDependencies.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/IApplicationPauseNotifier.h"
#include "economy/energy/IEnergyModel.h"
#include "online/notifications/ILocalNotificationManager.h"
#include "persistence/records/GameSaveData.h"

/// What a map context is made from: its saved data, what the context itself uses, and what its map
/// manager assembles the map from. Every reference must outlive the context.
struct GameContextModelDependencies {
    GameSessionData& gameSessionData;
    GameContextData& data;
    MapManagerDependencies map;
    ::FadeToBlackSceneTransition& fadeToBlackSceneTransition;
    IApplicationPauseNotifier& applicationPauseNotifier;
    IEnergyModel& energy;
    ILocalNotificationManager& localNotificationManager;
    IContextSessionServices& sessionServices;
};
