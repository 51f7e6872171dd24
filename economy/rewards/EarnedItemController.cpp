/*
 * Drives one lazily made item-earned popup. Show subscribes to it, locks closing, and starts the
 * item and its sound; the popup's animation event later unlocks closing.
 */
#include "economy/rewards/EarnedItemController.h"

#include "common/audio/ISoundEffectsModel.h"

EarnedItemController::EarnedItemController(std::unique_ptr<Quorvane::Lazy::ILazy<IEarnedItemView>> view,
                                           ISoundEffectsModel& sfx)
    : view(std::move(view)), sfx(sfx) {}

EarnedItemController::~EarnedItemController() {
    Dispose();
}

void EarnedItemController::Show(const IEarnableItem& item) {
    // A popup made now (the first, or again after its scene went) has nobody listening yet.
    const bool made = !view->IsValueCreated();
    // Must come after the IsValueCreated check, because Value itself makes the popup.
    IEarnedItemView& popup = view->Value();
    if (made || listened != &popup) {
        if (!made)
            Dispose();
        popup.OnAnimationComplete().Add(this, &EarnedItemController::HandleAnimationComplete);
        popup.OnClose().Add(this, &EarnedItemController::HandleClose);
        listened = &popup;
    }
    // Closing stays locked until HandleAnimationComplete, so the popup can't be dismissed during
    // its opening.
    popup.SetCanClose(false);
    isAnimating = true;
    popup.Show(item);
    sfx.PlayItemEarned();
}

void EarnedItemController::Dispose() {
    // listened is a raw pointer. Once the lazy reports no popup, it may point at a destroyed
    // object, so it is cleared without being used.
    if (listened == nullptr || !view->IsValueCreated()) {
        listened = nullptr;
        return;
    }
    listened->OnAnimationComplete().Remove(this, &EarnedItemController::HandleAnimationComplete);
    listened->OnClose().Remove(this, &EarnedItemController::HandleClose);
    listened = nullptr;
}

void EarnedItemController::HandleAnimationComplete() {
    isAnimating = false;
    if (listened != nullptr)
        listened->SetCanClose(true);
}
