/*
 * Turns a star total into a level and tells listeners when that level changes. SetStars stores the
 * total, EvaluateLevel counts the goals reached, and SetLevel raises the event. The locked state
 * stays in the starting stage, which this model locks, unlocks and listens to.
 */
#include "world/restaurants/RestaurantModel.h"

#include <algorithm>

RestaurantModel::RestaurantModel(const IRestaurantSettings& settings, IStageModel& startingStage,
                                 IToastModel& toast)
    : settings(settings), startingStage(startingStage), toast(toast) {}

RestaurantModel::~RestaurantModel() {
    Dispose();
}

void RestaurantModel::SetLevel(int value) {
    // An unchanged level raises no event, so stars gained between two goals stay silent here.
    if (value == level)
        return;
    level = value;
    levelChange.Invoke(this);
}

void RestaurantModel::SetStars(int value) {
    stars = value;
    EvaluateLevel();
}

int RestaurantModel::StarsToUnlock() const {
    return Goals().empty() ? 0 : Goals().back();
}

void RestaurantModel::EvaluateLevel() {
    const auto& goals = Goals();
    // With goals 10, 25 and 45, 30 stars reach two of them and give level 2; 45 stars give 3, the
    // full level.
    SetLevel(static_cast<int>(
        std::count_if(goals.begin(), goals.end(), [this](int goal) { return stars >= goal; })));
}

void RestaurantModel::Unlock() {
    // The stage goes first because listeners of the event read Locked, which asks the stage.
    startingStage.Unlock();
    unlocked.Invoke(this);
}

void RestaurantModel::Initialize(int initialStars, bool locked) {
    SetStars(initialStars);
    if (locked)
        startingStage.Lock();
    // Keeps a repeated Initialize from subscribing twice.
    if (!listening) {
        startingStage.OnRestaurantLockedSelected().Add(this, &RestaurantModel::HandleStageLockedSelected);
        listening = true;
    }
}

void RestaurantModel::UpdateUnlockInfo(int currentStars, int objectiveStars) {
    startingStage.UpdateLockedRestaurantInfo(currentStars, objectiveStars);
}

void RestaurantModel::ShowUpgradeButtonLockedFeedback(const Engine::Vector3& position) {
    toast.ShowLocalizedMessage(position, NOT_UNLOCKED_FEEDBACK_TERM);
}

void RestaurantModel::SetMaxUpgrades() {
    maxUpgrades = true;
    setMaxUpgrades.Invoke();
}

void RestaurantModel::Dispose() {
    if (!listening)
        return;
    listening = false;
    startingStage.OnRestaurantLockedSelected().Remove(this, &RestaurantModel::HandleStageLockedSelected);
}
