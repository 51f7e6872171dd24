#pragma once

#include "economy/upgrades/IUpgradableEntityData.h"

/// A level held in memory only, never saved.
class TempEntityUpgradeHandlerData final : public IUpgradableEntityData {
public:
    TempEntityUpgradeHandlerData() = default;
    explicit TempEntityUpgradeHandlerData(int level) : level(level) {}
    int Level() const override { return level; }
    void SetLevel(int value) override { level = value; }

private:
    int level = 0;
};
