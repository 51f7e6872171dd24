#pragma once

// Stand-ins for the features the persistent HUD wires but that have not landed: the views held by the
// HUD template (each a bare placeholder component) and the controllers that would drive them. Each
// controller keeps only what the HUD hands it and records its making and disposal in the start-up
// journal.

#include <memory>

#include "app/standins/StartupJournal.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "foundation/lazy/ILazy.h"

namespace Engine {
class Transform;
}
class IGameSettingsModel;
class ISoundEffectsModel;
class IPauseHandlerModel;
class IDeveloperSettings;
class FirebaseAuthHandler;
class UserAuthHandler;
class FadeToBlackSceneTransition;
class IIAPWaitingFeedbackUIView;

namespace StandIns {

class IQuorvaneStoreListener;
class ISagaMapManager;
class IStageManagerModel;
class ICompanionModel;
class RandomRewardModel;
class IRateUsModel;
class ILocalNotificationPopupModel;
class IItemEarnedModel;

// Placeholder views of the HUD template.

/// The settings button of the top bar: raises OnClick on each click of the button on its object.
class SettingsButtonUIView final : public Engine::Behaviour {
public:
    Engine::Event<>& OnClick() { return onClick; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleButtonClick() { onClick.Invoke(); }

    Engine::Event<> onClick;
    Engine::Weak<Engine::Button> button;
};
/// The out-of-energy popup.
class EnergyUIPopup final : public Engine::Behaviour {};
/// The random-reward offer popup.
class RandomRewardView final : public Engine::Behaviour {};
/// The stage-completed popup.
class StageCompletedPopup final : public Engine::Behaviour {};
/// The restaurant-unlock popup.
class UnlockableRestaurantUIView final : public Engine::Behaviour {};
/// The bundle-offer popup.
class PopupBundleOfferView final : public Engine::Behaviour {};
/// The rate-us popup.
class RateUsPopup final : public Engine::Behaviour {};
/// The reminder opt-in popup.
class LocalNotificationsPopup final : public Engine::Behaviour {};

/// The narrator's speech view; the HUD initializes it and disposes it with itself.
class CompanionView final : public Engine::Behaviour {
public:
    /// Adds the view's own button listeners.
    void Initialize() { initialized = true; }
    /// Removes them.
    void Dispose() { initialized = false; }
    bool Initialized() const { return initialized; }

private:
    bool initialized = false;
};

/// The settings screen and the language selection, made on first use from their templates.
class SettingsUIView final : public Engine::Behaviour {};
class LanguageSelectionUIView final : public Engine::Behaviour {};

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

/// The language selection's controller.
class LanguageUIController {
public:
    LanguageUIController(IGameSettingsModel& model, Quorvane::Lazy::ILazy<LanguageSelectionUIView>& view,
                         ISoundEffectsModel& sfx);
};

/// The settings screen's controller.
class SettingsUIController {
public:
    SettingsUIController(IQuorvaneStoreListener& storeListener, IGameSettingsModel& model,
                         SettingsButtonUIView& buttonView, Quorvane::Lazy::ILazy<SettingsUIView>& view,
                         Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedbackUI,
                         ISoundEffectsModel& sfx, FirebaseAuthHandler& firebaseAuth,
                         LanguageUIController& languageSelectionUI, IDeveloperSettings& developerSettings,
                         UserAuthHandler& authHandler, IPauseHandlerModel& pauseHandler,
                         ISagaMapManager& sagaMapManager, IStageManagerModel& stageManager,
                         FadeToBlackSceneTransition& fadeToBlackSceneTransition, ICompanionModel& companion,
                         IRateUsModel& rateUsModel);
    void Dispose();

private:
    /// Opens the settings (pausing the game) or closes them again; the screen itself is not built yet.
    void HandleOnClick();

    IPauseHandlerModel& pauseHandler;
    // The button may be destroyed with its scene before the session disposes this controller.
    Engine::Weak<SettingsButtonUIView> buttonView;
    bool isOpen = false;
    bool disposed = false;
};

/// The narrator's controller.
class CompanionController {
public:
    CompanionController(ICompanionModel& model, CompanionView& view);
    void Dispose();
};

/// The random-reward offer's controller.
class RandomRewardController {
public:
    RandomRewardController(RandomRewardModel& model, RandomRewardView& view);
    void Initialize();
    void Dispose();
};

/// The rate-us popup's controller.
class RateUsController {
public:
    RateUsController(IRateUsModel& model, RateUsPopup& popup);
    void Initialize();
    void Dispose();
};

/// The reminder opt-in popup's controller.
class LocalNotificationsPopupController {
public:
    LocalNotificationsPopupController(ILocalNotificationPopupModel& model, LocalNotificationsPopup& popup);
    void Initialize();
    void Dispose();
};

/// An item-earned popup view.
class EarnedItemView final : public Engine::Behaviour {};

struct EarnedItemViewFactory {
    /// A lazy default item-earned view under `container`; nothing is made by the call.
    static std::unique_ptr<Quorvane::Lazy::ILazy<EarnedItemView>> CreateDefaultViewLazy(
        Engine::Transform* container);
    /// A lazy calendar item-earned view under `container`; nothing is made by the call.
    static std::unique_ptr<Quorvane::Lazy::ILazy<EarnedItemView>> CreateCalendarViewLazy(
        Engine::Transform* container);
};

/// Shows earned items of one kind on its lazily made view.
class EarnedItemController {
public:
    EarnedItemController(std::unique_ptr<Quorvane::Lazy::ILazy<EarnedItemView>> view,
                         ISoundEffectsModel& sfx);

private:
    std::unique_ptr<Quorvane::Lazy::ILazy<EarnedItemView>> view;
};

/// Routes the queued earned items to the controller of their kind.
class ItemEarnedController {
public:
    ItemEarnedController(IItemEarnedModel& model, EarnedItemController& currencyController,
                         EarnedItemController& calendarController,
                         EarnedItemController& inventoryItemController);
};

}  // namespace StandIns
