/*
 * Declares the controller that puts earned items on a popup and reports when the player closes it.
 * It owns the lazy that makes the popup, but only borrows the popup and the sound effects.
 */
#pragma once

#include <memory>

#include "economy/rewards/IEarnedItemController.h"
#include "economy/rewards/IEarnedItemView.h"
#include "foundation/lazy/ILazy.h"

class ISoundEffectsModel;

class EarnedItemController final : public IEarnedItemController {
public:
    /// The popup is made on the first item; the sound effects must outlive the controller.
    EarnedItemController(std::unique_ptr<Quorvane::Lazy::ILazy<IEarnedItemView>> view,
                         ISoundEffectsModel& sfx);
    ~EarnedItemController() override;
    EarnedItemController(const EarnedItemController&) = delete;
    EarnedItemController& operator=(const EarnedItemController&) = delete;

    bool IsAnimating() const override { return isAnimating; }
    Engine::Event<>& ShowComplete() override { return showComplete; }
    void Show(const IEarnableItem& item) override;
    void Dispose() override;

private:
    void HandleAnimationComplete();
    // Runs while the popup is still on screen, so a listener may call Show from here, and
    // EarnedItemView then stays open on the new item.
    void HandleClose() { showComplete.Invoke(); }

    std::unique_ptr<Quorvane::Lazy::ILazy<IEarnedItemView>> view;
    ISoundEffectsModel& sfx;
    // The popup that carries this controller's handlers, or null.
    IEarnedItemView* listened = nullptr;
    bool isAnimating = false;
    Engine::Event<> showComplete;
};
