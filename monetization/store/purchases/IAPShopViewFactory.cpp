/*
 * Makes the purchase error popup from its template on first need and then shares it. A lazy
 * wrapper asks CreateErrorPopupUI, which returns the remembered popup while it exists and builds a
 * new one otherwise.
 */
#include "monetization/store/purchases/IAPShopViewFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace {

class LazyErrorPopup final : public Quorvane::Lazy::ILazy<IIAPPurchaseErrorPopupUIView> {
public:
    explicit LazyErrorPopup(Engine::Transform* parent) : parent(parent) {}
    bool IsValueCreated() const override { return made.Get() != nullptr; }
    IIAPPurchaseErrorPopupUIView& Value() const override {
        if (made.Get() == nullptr)
            made = IAPShopViewFactory::CreateErrorPopupUI(parent);
        return *made.Get();
    }

private:
    // Must be alive whenever the popup has to be made, which may be long after construction.
    Engine::Transform* parent;
    // Read empty once the popup's object is gone (its screen ended), so a later use makes it again.
    mutable Engine::Weak<IAPPurchaseErrorPopupUIView> made;
};

}  // namespace

std::unique_ptr<Quorvane::Lazy::ILazy<IIAPPurchaseErrorPopupUIView>>
IAPShopViewFactory::LazyCreateErrorPopupUI(Engine::Transform* parent) {
    return std::make_unique<LazyErrorPopup>(parent);
}

IAPPurchaseErrorPopupUIView* IAPShopViewFactory::CreateErrorPopupUI(Engine::Transform* parent) {
    // A living popup is returned whatever parent is passed, so a different parent does not move
    // it.
    if (IAPPurchaseErrorPopupUIView* remembered = popup.Get())
        return remembered;
    Engine::GameObject* go =
        Engine::Resources::Instantiate(IAPPurchaseErrorPopupUIView::TEMPLATE_PATH, parent);
    auto* view = go != nullptr ? go->GetComponent<IAPPurchaseErrorPopupUIView>() : nullptr;
    if (view == nullptr)
        throw Engine::InvalidOperationException("The template \"IAPPurchaseErrorPopupUIView\" has no popup.");
    // Remembered only after the check, so a failed attempt is tried anew at the next call.
    popup = view;
    return view;
}
