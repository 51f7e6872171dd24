#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/controls/IDraggableCamera.h"

/// Turns a held button into repeated clicks that speed up; a short tap is one click. The button's
/// own click never fires. Drags pass on to the scroll view above until repeating starts. Repeats
/// count game time, so they stop while the game is paused.
class ButtonClickRepeater : public CoroutineRunnerBehaviour,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IPointerExitHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler {
public:
    ~ButtonClickRepeater() override;

    /// A single click (a tap that did not repeat).
    Engine::Event<>& OnClick() { return click; }
    /// Each repeat of a held press.
    Engine::Event<>& OnRepeatClick() { return repeatClick; }
    /// The end of a press that repeated.
    Engine::Event<>& OnRepeatClickEnd() { return repeatClickEnd; }

    Engine::Button* Button() const { return button.Get(); }
    void SetButton(Engine::Button* value) { button = value; }
    /// Whether holding may repeat at all.
    bool RepeatEnabled() const { return enabledRepeat; }
    void SetRepeatEnabled(bool value) { enabledRepeat = value; }
    /// Template timings: hold before the first repeat, first interval, its factor after each repeat
    /// and the interval below which it stops shrinking.
    void SetTimings(float startDelay, float multiClickInterval, float intervalMultiply, float minInterval);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Routine RepeatRoutine();
    void EndRepeatingPress();
    bool ButtonInteractable() const;
    IDraggableCamera* FindCameraDrag() const;

    Engine::Event<> click, repeatClick, repeatClickEnd;
    Engine::Weak<Engine::Button> button;
    float startDelay = 0.5f;
    float multiClickInterval = 0.5f;
    float intervalMultiply = 0.2f;
    float minInterval = 0.1f;
    bool enabledRepeat = true;
    std::unique_ptr<UniqueCoroutine> clickRoutine;
    // The scene component behind the camera drag, so a destroyed one is not touched.
    IDraggableCamera* drag = nullptr;
    std::shared_ptr<Engine::ObjectLife> dragLife;
    Engine::Weak<Engine::RectTransform> rect;
    Engine::Weak<Engine::ScrollRect> parentScroll;
    std::optional<Engine::PointerEventData> pointerDownEvent;
    bool repeatingTriggered = false;
    bool pointerDown = false;
    bool dragDisabled = false;
};
