#pragma once

#include "app/shell/PersistentUIView.h"
#include "app/shell/UIControllerDependencies.h"
#include "common/options/IGameSettingsModel.h"
#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "foundation/lazy/ILazy.h"

/// The HUD's views and the models its always-present controllers are wired to; `playerOptions` are
/// the process's player options. Every one must outlive the controllers.
struct PersistentUIDependencies {
    PersistentUIView& view;
    IGameSettingsModel& playerOptions;
    Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& IAPWaitingFeedbackUI;
    const UIControllerDependencies& models;
};
