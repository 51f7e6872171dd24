#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "foundation/lazy/ILazy.h"
#include "monetization/store/purchases/IAPPurchaseErrorPopupUIView.h"

namespace Engine {
class Transform;
}

/// Makes the purchase-error popup: one per process, made from its template on first use.
class IAPShopViewFactory {
public:
    /// A lazy popup whose first use makes (or finds) it under `parent`.
    static std::unique_ptr<Quorvane::Lazy::ILazy<IIAPPurchaseErrorPopupUIView>> LazyCreateErrorPopupUI(
        Engine::Transform* parent);
    /// The remembered popup, made from the template under `parent` when there is none or it was destroyed.
    static IAPPurchaseErrorPopupUIView* CreateErrorPopupUI(Engine::Transform* parent);

private:
    static inline Engine::Weak<IAPPurchaseErrorPopupUIView> popup;
};
