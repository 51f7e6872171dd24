#pragma once

// What the stand-ins of later features need of the screen shell: its types, and a view made on first
// use for the screens those features will bring.

#include <memory>

#include "app/shell/CloseGamePopupManager.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "common/camera/ICameraManager.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/IIAPWaitingFeedbackUIView.h"
#include "common/shell/SceneTransitionsManager.h"
#include "foundation/lazy/ILazy.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IToastModel.h"
#include "ui/shell/PopupManagerModel.h"
#include "ui/shell/ToastController.h"
#include "ui/shell/ToastModel.h"
#include "ui/shell/ToastView.h"

namespace StandIns {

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
