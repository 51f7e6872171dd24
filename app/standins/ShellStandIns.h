#pragma once

// The screen shell has landed; the map, saga-map, cloud-save and store stand-ins still name its types
// through the stand-ins' namespace until they switch to the global names.

#include <memory>

#include "app/shell/CloseGamePopupManager.h"
#include "app/shell/FadeToBlackSceneTransition.h"
#include "app/shell/IIAPWaitingFeedbackUIView.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/SceneTransitionsManager.h"
#include "app/shell/UIManager.h"
#include "app/standins/CameraStandIns.h"
#include "foundation/lazy/ILazy.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"
#include "ui/shell/PopupManagerModel.h"
#include "ui/shell/ToastController.h"
#include "ui/shell/ToastModel.h"
#include "ui/shell/ToastView.h"

namespace StandIns {

using ::CloseGamePopupManager;
using ::FadeToBlackSceneTransition;
using ::IIAPWaitingFeedbackUIView;
using ::IPopupManagerModel;
using ::IToastModel;
using ::PersistentUIView;
using ::PopupManagerModel;
using ::SceneTransitionsManager;
using ::ToastController;
using ::ToastModel;
using ::ToastView;
using ::UIManager;

/// A view made on first use (on the main thread).
template <class T, class TView>
class LazyView final : public Quorvane::Lazy::ILazy<T> {
public:
    bool IsValueCreated() const override { return view != nullptr; }
    T& Value() const override {
        if (!view)
            view = std::make_unique<TView>();
        return *view;
    }

private:
    mutable std::unique_ptr<TView> view;
};

}  // namespace StandIns
