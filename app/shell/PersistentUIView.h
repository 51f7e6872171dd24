/*
 * Gives the rest of the program one place to reach the HUD's containers and permanent views.
 * SetParts turns raw template pointers into weak references, and the accessors read those again on
 * each call, so a part destroyed later is noticed at the next read. Containers come back as
 * pointers that may be null; views come back as references through Require, which throws when
 * there is nothing to refer to.
 */
#pragma once

#include "common/shell/SettingsButtonUIView.h"
#include "economy/energy/EnergyUIPopup.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "monetization/ads/placements/RandomRewardView.h"
#include "monetization/shop/bundles/PopupBundleOfferView.h"
#include "online/notifications/LocalNotificationsPopup.h"
#include "service/screens/StageCompletedPopup.h"
#include "settings/rate_us/RateUsPopup.h"
#include "ui/kit/session/CameraUI.h"
#include "world/companion/CompanionView.h"
#include "world/restaurants/UnlockableRestaurantUIView.h"

// These two are only named here, so code that calls members of the returned pause overlay or toast
// needs their own headers.
class PauseHandlerView;
class ToastView;

/// The persistent HUD: the screen root that holds the containers of full-screen screens, popups,
/// feedback and world-placed UI, and the views that are always present. Its parts are template
/// data; a view the template lacks is an InvalidOperationException when read.
class PersistentUIView : public CameraUI {
public:
    /// Template data: every container and view of the HUD.
    struct Parts {
        // Everything in Parts starts as null, and a field left that way is not reported by
        // SetParts. A missing container shows up as a null result, a missing view as an exception
        // when it is first read.
        Engine::RectTransform* fullScreenUIContainer = nullptr;
        Engine::RectTransform* popupsContainer = nullptr;
        Engine::RectTransform* feedbackContainer = nullptr;
        Engine::RectTransform* cloudSaveConflictContainer = nullptr;
        Engine::RectTransform* worldUIContainer = nullptr;
        Engine::RectTransform* topBar = nullptr;
        ::SettingsButtonUIView* settingsButton = nullptr;
        ::ToastView* toast = nullptr;
        ::EnergyUIPopup* energyPopup = nullptr;
        ::RandomRewardView* randomReward = nullptr;
        ::StageCompletedPopup* stageCompletedPopup = nullptr;
        ::UnlockableRestaurantUIView* unlockableRestaurantUIView = nullptr;
        ::CompanionView* companionView = nullptr;
        ::PauseHandlerView* pauseHandler = nullptr;
        ::PopupBundleOfferView* popupBundle = nullptr;
        ::RateUsPopup* rateUsPopup = nullptr;
        ::LocalNotificationsPopup* localNotificationsPopup = nullptr;
    };
    // The pointers are copied into the weak references during the call, so `parts` may be a
    // temporary.
    void SetParts(const Parts& parts);

    /// Initializes the narrator's view.
    void Initialize();

    // The container accessors return null both for a container that was never set and for one
    // destroyed since, without telling the two apart. Callers that use the result as a parent must
    // allow for that.
    Engine::RectTransform* FullScreenUIContainer() const { return fullScreenUIContainer.Get(); }
    Engine::RectTransform* PopupsContainer() const { return popupsContainer.Get(); }
    Engine::RectTransform* FeedbackContainer() const { return feedbackContainer.Get(); }
    Engine::RectTransform* CloudSaveConflictContainer() const { return cloudSaveConflictContainer.Get(); }
    Engine::RectTransform* WorldUIContainer() const { return worldUIContainer.Get(); }
    Engine::RectTransform* TopBar() const { return topBar.Get(); }

    ::SettingsButtonUIView& SettingsButton() const { return Require(settingsButton, "settingsButton"); }
    ::ToastView& Toast() const { return Require(toast, "toast"); }
    ::EnergyUIPopup& EnergyPopup() const { return Require(energyPopup, "energyPopup"); }
    ::RandomRewardView& RandomReward() const { return Require(randomReward, "randomReward"); }
    ::StageCompletedPopup& StageCompletedPopup() const {
        // The text repeats the field name because it ends up in the exception message, where it
        // points to the entry of Parts that is empty.
        return Require(stageCompletedPopup, "stageCompletedPopup");
    }
    ::UnlockableRestaurantUIView& UnlockableRestaurantUIView() const {
        return Require(unlockableRestaurantUIView, "unlockableRestaurantUIView");
    }
    ::CompanionView& CompanionView() const { return Require(companionView, "companionView"); }
    ::PauseHandlerView& PauseHandlerView() const { return Require(pauseHandler, "pauseHandler"); }
    ::PopupBundleOfferView& PopupBundle() const { return Require(popupBundle, "popupBundle"); }
    ::RateUsPopup& RateUsPopup() const { return Require(rateUsPopup, "rateUsPopup"); }
    ::LocalNotificationsPopup& LocalNotificationsPopup() const {
        return Require(localNotificationsPopup, "localNotificationsPopup");
    }

protected:
    /// Disposes the narrator's view, then lets go of the camera.
    void OnDestroy() override;

private:
    // One check shared by the view accessors. The weak reference is read once into a local, so the
    // pointer tested is the pointer returned. The result does not keep the part alive: a caller
    // that outlives the part must hold its own weak reference or ask again.
    template <class T>
    static T& Require(const Engine::Weak<T>& part, const char* name) {
        T* found = part.Get();
        if (found == nullptr)
            ThrowMissing(name);
        return *found;
    }
    // [[noreturn]] is a promise that each path throws; returning would be undefined behaviour, and
    // Require would go on to dereference null.
    [[noreturn]] static void ThrowMissing(const char* name);

    // Weak because the parts are scene objects that can be destroyed before the HUD. The accessors
    // are const, yet hand out mutable parts: const covers the reference, not the object behind it.
    Engine::Weak<Engine::RectTransform> fullScreenUIContainer;
    Engine::Weak<Engine::RectTransform> popupsContainer;
    Engine::Weak<Engine::RectTransform> feedbackContainer;
    Engine::Weak<Engine::RectTransform> cloudSaveConflictContainer;
    Engine::Weak<Engine::RectTransform> worldUIContainer;
    Engine::Weak<Engine::RectTransform> topBar;
    // The types need the leading :: where an accessor has the same name. Inside this class
    // CompanionView, for example, is the function, and ::CompanionView is the class.
    Engine::Weak<::SettingsButtonUIView> settingsButton;
    Engine::Weak<::ToastView> toast;
    Engine::Weak<::EnergyUIPopup> energyPopup;
    Engine::Weak<::RandomRewardView> randomReward;
    Engine::Weak<::StageCompletedPopup> stageCompletedPopup;
    Engine::Weak<::UnlockableRestaurantUIView> unlockableRestaurantUIView;
    // The one view the HUD itself acts on: Initialize requires it, while OnDestroy accepts that it
    // may be gone.
    Engine::Weak<::CompanionView> companionView;
    // The check happens only when the accessor is called, which is why PersistentUIController
    // wraps the overlay in a weak handle of its own for later use.
    Engine::Weak<::PauseHandlerView> pauseHandler;
    Engine::Weak<::PopupBundleOfferView> popupBundle;
    Engine::Weak<::RateUsPopup> rateUsPopup;
    Engine::Weak<::LocalNotificationsPopup> localNotificationsPopup;
};
