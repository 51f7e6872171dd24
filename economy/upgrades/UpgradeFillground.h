#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

/// The level bar of an upgrade card: the share reached and, behind it, the share after the next upgrade.
class UpgradeFillground final : public Engine::Behaviour {
public:
    /// Template data: two filled images.
    void SetParts(Engine::Image* complete, Engine::Image* upgrade) {
        completeProgressBar = complete;
        upgradeProgressBar = upgrade;
    }
    void SetProgression(float currentProgress, float upgradeProgress) {
        if (auto* bar = completeProgressBar.Get())
            bar->SetFillAmount(currentProgress);
        if (auto* bar = upgradeProgressBar.Get())
            bar->SetFillAmount(upgradeProgress);
    }
    float CurrentProgress() const { return completeProgressBar ? completeProgressBar->FillAmount() : 0.0f; }
    float UpgradeProgress() const { return upgradeProgressBar ? upgradeProgressBar->FillAmount() : 0.0f; }

private:
    Engine::Weak<Engine::Image> completeProgressBar;
    Engine::Weak<Engine::Image> upgradeProgressBar;
};
