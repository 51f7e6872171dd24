#pragma once

#include "app/standins/HudStandIns.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/CameraUI.h"

class PauseHandlerView;
class ToastView;

/// The persistent HUD: the screen root that holds the containers of full-screen screens, popups,
/// feedback and world-placed UI, and the views that are always present. Its parts are template
/// data; a view the template lacks is an InvalidOperationException when read.
class PersistentUIView : public CameraUI {
public:
    /// Template data: every container and view of the HUD.
    struct Parts {
        Engine::RectTransform* fullScreenUIContainer = nullptr;
        Engine::RectTransform* popupsContainer = nullptr;
        Engine::RectTransform* feedbackContainer = nullptr;
        Engine::RectTransform* cloudSaveConflictContainer = nullptr;
        Engine::RectTransform* worldUIContainer = nullptr;
        Engine::RectTransform* topBar = nullptr;
        StandIns::SettingsButtonUIView* settingsButton = nullptr;
        ::ToastView* toast = nullptr;
        StandIns::EnergyUIPopup* energyPopup = nullptr;
        StandIns::RandomRewardView* randomReward = nullptr;
        StandIns::StageCompletedPopup* stageCompletedPopup = nullptr;
        StandIns::UnlockableRestaurantUIView* unlockableRestaurantUIView = nullptr;
        StandIns::CompanionView* companionView = nullptr;
        ::PauseHandlerView* pauseHandler = nullptr;
        StandIns::PopupBundleOfferView* popupBundle = nullptr;
        StandIns::RateUsPopup* rateUsPopup = nullptr;
        StandIns::LocalNotificationsPopup* localNotificationsPopup = nullptr;
    };
    void SetParts(const Parts& parts);

    /// Initializes the narrator's view.
    void Initialize();

    Engine::RectTransform* FullScreenUIContainer() const { return fullScreenUIContainer.Get(); }
    Engine::RectTransform* PopupsContainer() const { return popupsContainer.Get(); }
    Engine::RectTransform* FeedbackContainer() const { return feedbackContainer.Get(); }
    Engine::RectTransform* CloudSaveConflictContainer() const { return cloudSaveConflictContainer.Get(); }
    Engine::RectTransform* WorldUIContainer() const { return worldUIContainer.Get(); }
    Engine::RectTransform* TopBar() const { return topBar.Get(); }

    StandIns::SettingsButtonUIView& SettingsButton() const {
        return Require(settingsButton, "settingsButton");
    }
    ::ToastView& Toast() const { return Require(toast, "toast"); }
    StandIns::EnergyUIPopup& EnergyPopup() const { return Require(energyPopup, "energyPopup"); }
    StandIns::RandomRewardView& RandomReward() const { return Require(randomReward, "randomReward"); }
    StandIns::StageCompletedPopup& StageCompletedPopup() const {
        return Require(stageCompletedPopup, "stageCompletedPopup");
    }
    StandIns::UnlockableRestaurantUIView& UnlockableRestaurantUIView() const {
        return Require(unlockableRestaurantUIView, "unlockableRestaurantUIView");
    }
    StandIns::CompanionView& CompanionView() const { return Require(companionView, "companionView"); }
    ::PauseHandlerView& PauseHandlerView() const { return Require(pauseHandler, "pauseHandler"); }
    StandIns::PopupBundleOfferView& PopupBundle() const { return Require(popupBundle, "popupBundle"); }
    StandIns::RateUsPopup& RateUsPopup() const { return Require(rateUsPopup, "rateUsPopup"); }
    StandIns::LocalNotificationsPopup& LocalNotificationsPopup() const {
        return Require(localNotificationsPopup, "localNotificationsPopup");
    }

protected:
    /// Disposes the narrator's view, then lets go of the camera.
    void OnDestroy() override;

private:
    template <class T>
    static T& Require(const Engine::Weak<T>& part, const char* name) {
        T* found = part.Get();
        if (found == nullptr)
            ThrowMissing(name);
        return *found;
    }
    [[noreturn]] static void ThrowMissing(const char* name);

    Engine::Weak<Engine::RectTransform> fullScreenUIContainer;
    Engine::Weak<Engine::RectTransform> popupsContainer;
    Engine::Weak<Engine::RectTransform> feedbackContainer;
    Engine::Weak<Engine::RectTransform> cloudSaveConflictContainer;
    Engine::Weak<Engine::RectTransform> worldUIContainer;
    Engine::Weak<Engine::RectTransform> topBar;
    Engine::Weak<StandIns::SettingsButtonUIView> settingsButton;
    Engine::Weak<::ToastView> toast;
    Engine::Weak<StandIns::EnergyUIPopup> energyPopup;
    Engine::Weak<StandIns::RandomRewardView> randomReward;
    Engine::Weak<StandIns::StageCompletedPopup> stageCompletedPopup;
    Engine::Weak<StandIns::UnlockableRestaurantUIView> unlockableRestaurantUIView;
    Engine::Weak<StandIns::CompanionView> companionView;
    Engine::Weak<::PauseHandlerView> pauseHandler;
    Engine::Weak<StandIns::PopupBundleOfferView> popupBundle;
    Engine::Weak<StandIns::RateUsPopup> rateUsPopup;
    Engine::Weak<StandIns::LocalNotificationsPopup> localNotificationsPopup;
};
