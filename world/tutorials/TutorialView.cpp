#include "world/tutorials/TutorialView.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "world/tutorials/BasicStageTutorial.h"
#include "world/tutorials/ColorMatchStageTutorial.h"
#include "world/tutorials/RestaurantLevelSagaMapTutorial.h"
#include "world/tutorials/SelectStageSagaMapTutorial.h"
#include "world/tutorials/ServeReadyStageTutorial.h"
#include "world/tutorials/TableSizeStageTutorial.h"
#include "world/tutorials/TutorialSequence.h"
#include "world/tutorials/UpgradingSagaMapTutorial.h"

void TutorialView::CollectSequences() {
    sequences = GetGameObject()->GetComponentsInChildren<TutorialSequence>(true);
}

void TutorialView::Initialize() {
    if (sequences.empty())
        CollectSequences();
    for (TutorialSequence* sequence : sequences)
        sequence->SetView(this);
}

bool TutorialView::TryGetTutorialSequence(TutorialStepId id, TutorialSequence*& sequence) const {
    for (TutorialSequence* candidate : sequences) {
        if (candidate->Id() == id) {
            sequence = candidate;
            return true;
        }
    }
    return false;
}

namespace {

template <class TSequence>
void AddSequence(const char* name, Engine::Transform* parent, CanvasId handLayer = CanvasId::WorldSpaceUI) {
    auto* go = Engine::GameObject::Create(name, parent);
    TutorialHand::Build(go->GetTransform(), handLayer);
    go->AddComponent<TSequence>()->SetUpHand();
}

}  // namespace

void TutorialView::RegisterTemplate() {
    Engine::Resources::RegisterPrefab("TutorialView", [](Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create("TutorialView", parent);
        AddSequence<BasicStageTutorial>("BasicStage", go->GetTransform());
        AddSequence<ColorMatchStageTutorial>("ColorMatch", go->GetTransform());
        AddSequence<ServeReadyStageTutorial>("ServeReady", go->GetTransform());
        // A hand that points at screens and popups as well as the world (the table-size tutorial's at the
        // result popup, the saga map's at its menus) draws on the narrator's layer, over those screens;
        // the others stay on the world's UI layer, under the HUD and whatever screen opens over the floor.
        AddSequence<TableSizeStageTutorial>("TableSize", go->GetTransform(), CanvasId::Companion);
        AddSequence<SelectStageSagaMapTutorial>("SelectStage", go->GetTransform(), CanvasId::Companion);
        AddSequence<RestaurantLevelSagaMapTutorial>("RestaurantLevel", go->GetTransform(),
                                                    CanvasId::Companion);
        AddSequence<UpgradingSagaMapTutorial>("Upgrades", go->GetTransform(), CanvasId::Companion);
        go->AddComponent<TutorialView>();
        return go;
    });
}
