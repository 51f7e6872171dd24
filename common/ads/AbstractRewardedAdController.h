#pragma once

#include <string>

#include "common/ads/AbstractRewardedAdView.h"
#include "common/ads/IAdModel.h"
#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"

/// Binds one placement to its ad button: the view follows the placement's visibility, state and label,
/// and a click asks for the ad. Subclasses add their bindings after the base ones.
template <class M, class V>
class AbstractRewardedAdController : public IDisposable {
public:
    /// The model must outlive the controller; the view may go with its scene (null: nothing is bound).
    AbstractRewardedAdController(M& model, V* view) : model(model), view(view) {}
    ~AbstractRewardedAdController() override = default;
    AbstractRewardedAdController(const AbstractRewardedAdController&) = delete;
    AbstractRewardedAdController& operator=(const AbstractRewardedAdController&) = delete;

    /// Starts listening (once however often it is called) and labels the button with the placement's
    /// term.
    virtual void Initialize() {
        if (bound)
            RemoveListeners();
        bound = true;
        AddListeners();
        if (V* target = view.Get())
            target->SetButtonLocalization(model.ButtonLocalizationTerm());
    }
    /// Stops listening; nothing when not listening, so a controller disposed once is never again
    /// touching its model.
    void Dispose() override {
        if (!bound)
            return;
        bound = false;
        RemoveListeners();
    }

protected:
    /// Subclasses add theirs after calling the base.
    virtual void AddListeners() {
        IAdModel& ad = model;
        ad.OnRewardGranted().Add(this, &AbstractRewardedAdController::HandleRewardGranted);
        ad.OnVisibilityChanged().Add(this, &AbstractRewardedAdController::HandleVisibilityChanged);
        ad.OnInteractabilityChanged().Add(this, &AbstractRewardedAdController::HandleInteractabilityChanged);
        ad.OnButtonAvaliabilityChanged().Add(this, &AbstractRewardedAdController::HandleButtonAvailability);
        ad.OnButtonLocalizationChanged().Add(this, &AbstractRewardedAdController::HandleLocalization);
        if (V* target = view.Get()) {
            boundView = target;
            target->OnButtonClicked().Add(this, &AbstractRewardedAdController::HandleButtonClicked);
        }
    }
    /// Subclasses remove theirs after calling the base.
    virtual void RemoveListeners() {
        IAdModel& ad = model;
        ad.OnRewardGranted().Remove(this, &AbstractRewardedAdController::HandleRewardGranted);
        ad.OnVisibilityChanged().Remove(this, &AbstractRewardedAdController::HandleVisibilityChanged);
        ad.OnInteractabilityChanged().Remove(this,
                                             &AbstractRewardedAdController::HandleInteractabilityChanged);
        ad.OnButtonAvaliabilityChanged().Remove(this,
                                                &AbstractRewardedAdController::HandleButtonAvailability);
        ad.OnButtonLocalizationChanged().Remove(this, &AbstractRewardedAdController::HandleLocalization);
        if (V* target = boundView.Get())
            target->OnButtonClicked().Remove(this, &AbstractRewardedAdController::HandleButtonClicked);
        boundView = nullptr;
    }

    /// A click of the button: shows the ad; a placement whose purchase goes first replaces it.
    virtual void HandleButtonClicked() { model.ShowAd(); }

    M& model;
    Engine::Weak<V> view;

private:
    void HandleRewardGranted() {
        if (V* target = view.Get())
            target->ApplyReward();
    }
    void HandleVisibilityChanged(bool visible) {
        if (V* target = view.Get()) {
            if (visible)
                target->Show();
            else
                target->Hide();
        }
    }
    void HandleInteractabilityChanged(bool interactable) {
        if (V* target = view.Get())
            target->SetButtonInteraction(interactable);
    }
    void HandleButtonAvailability(bool available) {
        if (V* target = view.Get())
            target->SetButtonAvailable(available);
    }
    void HandleLocalization(const std::string& term) {
        if (V* target = view.Get())
            target->SetButtonLocalization(term);
    }
    Engine::Weak<V> boundView;
    bool bound = false;
};
