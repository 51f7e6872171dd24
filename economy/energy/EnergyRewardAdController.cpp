#include "economy/energy/EnergyRewardAdController.h"

#include "engine/scene/GameObject.h"

void EnergyRewardAdController::Initialize() {
    AbstractRewardedAdController::Initialize();
    if (auto* target = view.Get())
        target->SetRewardText(model.RecoveredAmount());
}

void EnergyRewardAdController::AddListeners() {
    AbstractRewardedAdController::AddListeners();
    model.OnRewardGranted().Add(this, &EnergyRewardAdController::HandleRewardGranted);
    energyModel.OnOpenPopup().Add(this, &EnergyRewardAdController::HandleOpenPopup);
}

void EnergyRewardAdController::RemoveListeners() {
    AbstractRewardedAdController::RemoveListeners();
    model.OnRewardGranted().Remove(this, &EnergyRewardAdController::HandleRewardGranted);
    energyModel.OnOpenPopup().Remove(this, &EnergyRewardAdController::HandleOpenPopup);
}

void EnergyRewardAdController::HandleRewardGranted() {
    // The energy popup closes whether or not the refill restored anything, through the screen stack so
    // that the stack forgets it; a popup no stack holds closes by itself.
    if (auto* popup = energyPopup.Get()) {
        popup->Close();
        if (popup->IsOpen())
            popup->OnClosed();
    }
}

void EnergyRewardAdController::HandleOpenPopup(EnergyPopupStatus status) {
    if (auto* target = view.Get())
        target->SetMaxDailyAdsBackground(status == EnergyPopupStatus::FailMaxDailyAds);
}
