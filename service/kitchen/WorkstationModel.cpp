/*
 * Guards the stove's lock and fire state and raises an event after each change.
 */
#include "service/kitchen/WorkstationModel.h"

void WorkstationModel::Lock() {
    unlocked = false;
    unlockChange.Invoke(false);
}

void WorkstationModel::Unlock() {
    unlocked = true;
    unlockChange.Invoke(true);
}

void WorkstationModel::StartCooking() {
    if (cooking || !unlocked)
        return;
    cooking = true;
    startCooking.Invoke();
}

void WorkstationModel::StopCooking() {
    if (!cooking || !unlocked)
        return;
    cooking = false;
    stopCooking.Invoke();
}

void WorkstationModel::UpdateLevel(int level) {
    // Level 0 locks the stove and level 1 or more unlocks it, before listeners hear the level.
    if (level < 1)
        Lock();
    else
        Unlock();
    updateLevel.Invoke(level);
}
