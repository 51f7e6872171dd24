#pragma once

// Stand-ins for the features the persistent HUD wires: the views the HUD template holds (each an empty
// component marking its object) and controllers that keep only what the HUD hands them and record
// their making and disposal in the start-up journal.

#include <memory>

#include "app/journal/StartupJournal.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "foundation/core/IDisposable.h"
#include "foundation/lazy/ILazy.h"
#include "monetization/IQuorvaneStoreListener.h"
#include "monetization/RandomRewardView.h"
#include "online/FirebaseAuthHandler.h"
#include "online/UserAuthHandler.h"
#include "service/IStageManagerModel.h"
#include "world/companion/CompanionView.h"
#include "world/companion/ICompanionModel.h"
#include "world/saga_map/ISagaMapManager.h"

namespace Engine {
class Transform;
}
class IGameSettingsModel;
class ISoundEffectsModel;
class IPauseHandlerModel;
class IDeveloperSettings;
class FadeToBlackSceneTransition;
class IIAPWaitingFeedbackUIView;

namespace StandIns {

// Controller stand-ins.

class CompanionController final : public IDisposable {
public:
    CompanionController(ICompanionModel& model, CompanionView& view);
    void Dispose() override;
};

class RandomRewardController final : public IDisposable {
public:
    RandomRewardController(IRandomRewardModel& model, RandomRewardView& view);
    void Initialize();
    void Dispose() override;
};

}  // namespace StandIns
