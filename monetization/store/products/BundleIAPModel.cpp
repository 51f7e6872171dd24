/*
 * Refuses the single reward text that other products offer.
 */
#include "monetization/store/products/BundleIAPModel.h"

#include "engine/core/Exceptions.h"

std::string BundleIAPModel::RewardText() const {
    throw Engine::NotImplementedException("A bundle has no reward text.");
}
