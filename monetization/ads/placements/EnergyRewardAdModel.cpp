/*
 * Rearms the energy ad at each opening of the energy popup. Reset runs first, so that the button
 * availability derived from the opening's status is the one that stands.
 */
#include "monetization/ads/placements/EnergyRewardAdModel.h"

EnergyRewardAdModel::EnergyRewardAdModel(IAdManager& adManager, IEnergyModel& energy)
    : BaseAdModel(adManager), energy(energy) {}

void EnergyRewardAdModel::AddListeners() {
    energy.OnOpenPopup().Add(this, &EnergyRewardAdModel::HandleOpenPopup);
}

void EnergyRewardAdModel::RemoveListeners() {
    energy.OnOpenPopup().Remove(this, &EnergyRewardAdModel::HandleOpenPopup);
}

void EnergyRewardAdModel::HandleOpenPopup(EnergyPopupStatus status) {
    Reset();
    SetIsButtonAvailable(status == EnergyPopupStatus::SuccessNoEnergy ||
                         status == EnergyPopupStatus::SuccessGetEnergy);
}
