/*
 * Keeps the map's energy counter, its countdown and the energy popup in step with the energy
 * model. Initialize subscribes first, then starts the model and the refill controllers; from then
 * on the model's events redraw the counter or choose a popup layout. A recovery request from the
 * counter goes to the model, which may answer with the open event that HandleOpenPopup turns into
 * a layout. The counter and the popup are held weakly and looked up at each use, so either may be
 * gone.
 */
#include "economy/energy/EnergyUIController.h"

#include <string>

#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"

EnergyUIController::EnergyUIController(IEnergyModel& model, IEnergyRewardAdModel& rewardAdModel,
                                       IEnergyHardCurrencyModel& hardCurrencyModel, EnergyUIView& view,
                                       EnergyUIPopup& energyPopup)
    : model(model), view(&view), energyPopup(&energyPopup) {
    rewardAd = std::make_unique<EnergyRewardAdController>(rewardAdModel, energyPopup.RewardAd(), &energyPopup,
                                                          model);
    // A popup without a gem button leaves this controller null, so later uses test it; the video
    // controller is created either way.
    if (EnergyHardCurrencyView* gemButton = energyPopup.HardCurrency())
        hardCurrency = std::make_unique<EnergyHardCurrencyController>(hardCurrencyModel, *gemButton);
}

EnergyUIController::~EnergyUIController() {
    Dispose();
}

// Subscribing comes before model.Initialize because that call raises OnEnergyChanged at once. The
// flag keeps a second call from adding the handlers twice, while the model, the counter and the
// refills are still initialised again.
void EnergyUIController::Initialize() {
    if (!subscribed && !disposed) {
        subscribed = true;
        model.OnEnergyChanged().Add(this, &EnergyUIController::HandleEnergyChanged);
        model.OnEnergyConsumed().Add(this, &EnergyUIController::UpdateEnergy);
        model.OnEnergyRestored().Add(this, &EnergyUIController::UpdateEnergy);
        model.OnEnergyNotAvailable().Add(this, &EnergyUIController::UpdateEnergy);
        model.OnRestoreRoutine().Add(this, &EnergyUIController::HandleRestoreRoutine);
        model.OnOpenPopup().Add(this, &EnergyUIController::HandleOpenPopup);
        if (EnergyUIView* counter = view.Get())
            counter->OnEnergyRecoveryRequest().Add(this, &EnergyUIController::HandleRecoveryRequest);
    }
    model.Initialize();
    UpdateEnergy();
    rewardAd->Initialize();
    if (hardCurrency)
        hardCurrency->Initialize();
    ApplyRechargeCost();
}

// Removes handlers only if Initialize added them, and the flag makes the destructor's call after
// an explicit Dispose do nothing.
void EnergyUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (subscribed) {
        model.OnEnergyChanged().Remove(this, &EnergyUIController::HandleEnergyChanged);
        model.OnEnergyConsumed().Remove(this, &EnergyUIController::UpdateEnergy);
        model.OnEnergyRestored().Remove(this, &EnergyUIController::UpdateEnergy);
        model.OnEnergyNotAvailable().Remove(this, &EnergyUIController::UpdateEnergy);
        model.OnRestoreRoutine().Remove(this, &EnergyUIController::HandleRestoreRoutine);
        model.OnOpenPopup().Remove(this, &EnergyUIController::HandleOpenPopup);
        if (EnergyUIView* counter = view.Get())
            counter->OnEnergyRecoveryRequest().Remove(this, &EnergyUIController::HandleRecoveryRequest);
    }
    rewardAd->Dispose();
    if (hardCurrency)
        hardCurrency->Dispose();
}

// One Consume or Restore can reach this twice, through the change event and then its own event;
// the redraw reads the model afresh, so repeating it does no harm.
void EnergyUIController::UpdateEnergy() {
    EnergyUIView* counter = view.Get();
    if (counter == nullptr)
        return;
    if (model.HasInfiniteEnergy())
        counter->SetEnergyTextToInfinite();
    else
        counter->SetEnergyText(model.CurrentEnergy());
    UpdateTimerCanvas();
}

void EnergyUIController::UpdateTimerCanvas() {
    if (EnergyUIView* counter = view.Get())
        counter->EnableTimerCanvas(model.CurrentEnergy() < model.MaxEnergy());
}

// Arrives about every half second while energy regenerates. The canvas is checked again because
// the maximum comes from settings and may change between two events.
void EnergyUIController::HandleRestoreRoutine(IEnergyModel::TimeSpan timeLeft) {
    UpdateTimerCanvas();
    if (EnergyUIView* counter = view.Get())
        counter->SetTimerText(timeLeft);
}

// Called only from Initialize, so a changed cost setting shows at the next call. A missing popup
// leaves both pointers null and nothing is switched.
void EnergyUIController::ApplyRechargeCost() {
    EnergyRewardAdView* adButton = nullptr;
    EnergyHardCurrencyView* gemButton = nullptr;
    if (EnergyUIPopup* popup = energyPopup.Get()) {
        adButton = popup->RewardAd();
        gemButton = popup->HardCurrency();
    }
    auto show = [](auto* button, bool shown) {
        if (button == nullptr)
            return;
        if (shown)
            button->Show();
        else
            button->Hide();
    };
    switch (model.RechargeCost()) {
        case EnergyRechargeCostType::HardCurrency:
            show(adButton, false);
            show(gemButton, true);
            break;
        case EnergyRechargeCostType::Ad:
            show(adButton, true);
            show(gemButton, false);
            break;
        case EnergyRechargeCostType::HardCurrencyOrAd:
            show(adButton, true);
            show(gemButton, true);
            break;
    }
}

void EnergyUIController::HandleOpenPopup(EnergyPopupStatus status) {
    EnergyUIPopup* popup = energyPopup.Get();
    if (popup == nullptr)
        return;
    const auto opened = [&](const char* layout) {
        Engine::Debug::Log(std::string("[EnergyUIController] ") + EnergyUIPopup::UI_ID + " opens the " +
                           layout + " layout");
    };
    switch (status) {
        case EnergyPopupStatus::FailMaxEnergy:
            popup->OpenMaxEnergy();
            opened("full-energy");
            return;
        case EnergyPopupStatus::FailMaxDailyAds:
            popup->OpenMaxDailyAds();
            opened("no-more-videos");
            return;
        case EnergyPopupStatus::SuccessNoEnergy:
            popup->OpenNoEnergy();
            opened("no-energy");
            return;
        case EnergyPopupStatus::SuccessGetEnergy:
            popup->OpenGetEnergy();
            opened("get-energy");
            return;
    }
    // Reached only by a value outside the four named statuses, as every case returns.
    throw Quorvane::InvalidOperationException("Invalid EnergyPopupStatus " +
                                              std::to_string(static_cast<int>(status)));
}
