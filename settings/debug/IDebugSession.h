#pragma once

#include <memory>

#include "foundation/json/SemanticVersion.h"
#include "persistence/GameSaveFile.h"
#include "persistence/IPersistence.h"
#include "persistence/records/GameSaveData.h"

class CloudSaveManager;
class IConnectionVerifier;
class IEnergyModel;
class IFirebaseManager;
class IGameSettingsModel;
class IMapModel;
class ISagaMapManager;
class ISagaMapModel;
class IShopModel;
class IStageManagerModel;
class IWalletsProvider;
struct ShopData;
class User;
namespace Platform::Ads {
class AdNetworkSim;
}

/// The running game as the developers' options reach it; the composition root implements it. Every
/// getter answers null while what it names does not exist.
class IDebugSession {
public:
    virtual ~IDebugSession() = default;

    /// Whether a game session is running; the session's getters below answer null without one.
    virtual bool HasGameSession() const = 0;
    virtual IEnergyModel* EnergyModel() const = 0;
    /// The player's wallets; null without a player.
    virtual IWalletsProvider* Wallets() const = 0;
    /// The player's shop record; null without a player or record.
    virtual ShopData* ShopRecord() const = 0;
    virtual IStageManagerModel* StageManager() const = 0;
    virtual ISagaMapManager* SagaManager() const = 0;
    virtual ISagaMapModel* SagaMapModel() const = 0;
    virtual IShopModel* ShopModel() const = 0;
    virtual ::CloudSaveManager* CloudSaveManager() const = 0;
    virtual IGameSettingsModel* GameSettings() const = 0;
    /// The active map's gameplay models; null without a context or loaded map.
    virtual IMapModel* ActiveMap() const = 0;

    /// The application's services, which outlive the game sessions.
    virtual IPersistence* Persistence() const = 0;
    virtual const SemanticVersion& Version() const = 0;
    virtual ::User* User() const = 0;
    virtual IConnectionVerifier* ConnectionVerifier() const = 0;
    virtual IFirebaseManager* Firebase() const = 0;
    virtual Platform::Ads::AdNetworkSim* AdNetwork() const = 0;
    /// Restarts the game session over the loaded save.
    virtual void Reload() = 0;
    /// Restarts the game session over `gameSaveFile`, or a new save when null.
    virtual void ReloadWithNewSave(
        std::shared_ptr<Quorvane::Persistence::GameSaveFile<GameSaveData>> gameSaveFile) = 0;
};
