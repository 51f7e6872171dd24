#include "app/standins/WorldStandIns.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace StandIns {

SagaMapManager::SagaMapManager(RestaurantManagerData*, ICameraManager&, IStageManagerModel&,
                               PersistentUIView&, IStageManagerSettings&, IRestaurantManagerSettings&,
                               IAnalyticsManager&, FadeToBlackSceneTransition&,
                               IUpgradableEntityManagerModel&, IPopupManagerModel&, ISoundEffectsModel&) {
    StartupJournal::Record("SagaMapManager");
}

void SagaMapManager::UpdateActiveMap(IMapManager& mapManager) {
    activeMap = &mapManager;
    StartupJournal::Record("SagaMapManager.UpdateActiveMap");
}

namespace {

class TutorialModel final : public ITutorialModel {
public:
    TutorialModel() { StartupJournal::Record("TutorialModel"); }
    void Initialize() override { StartupJournal::Record("TutorialModel.Initialize"); }
    bool IsFirstStageTutorialCompleted() const override { return false; }
    bool ShouldHideRestaurantProgression() const override { return false; }
    bool ShouldLockUpgradeButtons() const override { return false; }
    void Dispose() override { StartupJournal::Record("TutorialModel.Dispose"); }
};

class CompanionModel final : public ICompanionModel {
public:
    CompanionModel() { StartupJournal::Record("CompanionModel"); }
    void Dispose() override { StartupJournal::Record("CompanionModel.Dispose"); }
};

}  // namespace

std::unique_ptr<ITutorialModel> TutorialModelFactory::Create(TutorialData*, ICoroutineRunner*,
                                                             ISagaMapManager&, IStageManagerModel&) {
    return std::make_unique<TutorialModel>();
}

void TutorialView::RegisterTemplate() {
    Engine::Resources::RegisterPrefab("TutorialView", [](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("TutorialView", parent);
        go->AddComponent<TutorialView>();
        return go;
    });
}

std::unique_ptr<ICompanionModel> CompanionModelFactory::Create(ISoundEffectsModel&, ICoroutineRunner*) {
    return std::make_unique<CompanionModel>();
}

}  // namespace StandIns
