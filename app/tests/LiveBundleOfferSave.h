#pragma once

// The save of a returning player with the shop unlocked and the timed "starter" offer live: the starting
// point of the cases that play the offer's badge, its shop section and its purchase.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tests/TutorialsDoneSave.h"

namespace Testing {

/// The default offers' timed "starter" offer: its UID, its store product and the gems it pays.
constexpr int StarterOfferUid = 2;
constexpr const char* StarterOfferProduct = "com.quorvane.velmora.specialoffer.starter";
constexpr int StarterOfferGems = 120;
/// The gems the save starts with: a new player's (the "wallets-manager-settings" default).
constexpr int LiveBundleOfferSaveGems = 50;

/// The save with the tutorials done at the given highest stage and no bundle offer live.
inline std::string HighestStageSaveJson(int highestStage) {
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(TutorialsDoneSaveJson());
    SetHighestStage(save, highestStage);
    return save.dump();
}

/// The save at highest stage 6 (where the shop unlocks) with the starter offer live until a day after the
/// headless clock's start (2026-01-01 00:00 UTC).
inline std::string LiveBundleOfferSaveJson() {
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(HighestStageSaveJson(6));
    save["model"]["playerModel"]["shop"]["bundleData"] = {{"finishTime", "2026-01-02T00:00:00Z"},
                                                          {"completedBundleIds", {StarterOfferUid}},
                                                          {"state", 0},
                                                          {"activeBundleUID", StarterOfferUid}};
    return save.dump();
}

/// Writes it as the data folder's save.
inline void PlantLiveBundleOfferSave(const std::filesystem::path& dataDir) {
    PlantSaveJson(dataDir, LiveBundleOfferSaveJson());
}

}  // namespace Testing
