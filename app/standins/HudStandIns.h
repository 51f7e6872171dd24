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
#include "online/FirebaseAuthHandler.h"
#include "online/UserAuthHandler.h"
#include "service/IStageManagerModel.h"
#include "settings/language/ILanguageUIController.h"
#include "settings/language/LanguageSelectionUIView.h"
#include "settings/rate_us/IRateUsModel.h"
#include "settings/rate_us/RateUsPopup.h"
#include "settings/screen/SettingsButtonUIView.h"
#include "settings/screen/SettingsUIView.h"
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

// Views of the HUD template, made on first use.

struct SettingsUIViewFactory {
    /// A lazy settings view that, on first use, instantiates "SettingsUIView" under `parent`.
    static std::unique_ptr<Quorvane::Lazy::ILazy<SettingsUIView>> CreateLazy(Engine::Transform* parent);
};
struct LanguageSelectionUIViewFactory {
    /// A lazy language selection that, on first use, instantiates "LanguageSelectionUIView" under
    /// `parent`.
    static std::unique_ptr<Quorvane::Lazy::ILazy<LanguageSelectionUIView>> CreateLazy(
        Engine::Transform* parent);
};

// Controller stand-ins.

class LanguageUIController final : public ILanguageUIController {
public:
    LanguageUIController(IGameSettingsModel& model, Quorvane::Lazy::ILazy<LanguageSelectionUIView>& view,
                         ISoundEffectsModel& sfx);
};

/// Pauses the game from one click of the settings button to the next.
class SettingsUIController final : public IDisposable {
public:
    SettingsUIController(IQuorvaneStoreListener& storeListener, IGameSettingsModel& model,
                         SettingsButtonUIView& buttonView, Quorvane::Lazy::ILazy<SettingsUIView>& view,
                         Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedbackUI,
                         ISoundEffectsModel& sfx, FirebaseAuthHandler& firebaseAuth,
                         ILanguageUIController& languageSelectionUI, IDeveloperSettings& developerSettings,
                         UserAuthHandler& authHandler, IPauseHandlerModel& pauseHandler,
                         ISagaMapManager& sagaMapManager, IStageManagerModel& stageManager,
                         FadeToBlackSceneTransition& fadeToBlackSceneTransition, ICompanionModel& companion,
                         IRateUsModel& rateUsModel);
    void Dispose() override;

private:
    /// Opens the settings (pausing the game) or closes them again; no settings screen is shown.
    void HandleOnClick();

    IPauseHandlerModel& pauseHandler;
    // The button may be destroyed with its scene before the session disposes this controller.
    Engine::Weak<SettingsButtonUIView> buttonView;
    bool isOpen = false;
    bool disposed = false;
};

class RateUsController final : public IDisposable {
public:
    RateUsController(IRateUsModel& model, RateUsPopup& popup);
    void Initialize();
    void Dispose() override;
};

}  // namespace StandIns
