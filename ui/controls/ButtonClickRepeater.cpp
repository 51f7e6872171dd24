/*
 * Tells taps from holds by running a timer coroutine beside the pointer events. A press sets
 * pointerDown and starts the routine; once the timer passes its interval, repeatingTriggered is
 * set and each further interval raises a repeat. Release, an exit inside the rectangle or a button
 * that stops being interactable ends the press through EndRepeatingPress, which also gives the
 * camera its dragging back. Awake must have run before pointer events arrive, because it creates
 * the routine holder they use.
 */
#include "ui/controls/ButtonClickRepeater.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

ButtonClickRepeater::~ButtonClickRepeater() = default;

void ButtonClickRepeater::Awake() {
    rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    Engine::Transform* parent = GetTransform()->Parent();
    // The search starts at the parent, so a scroll view on this very object is not the one that
    // receives the drags.
    parentScroll = parent ? parent->GetGameObject()->GetComponentInParent<Engine::ScrollRect>() : nullptr;
    if (!button)
        button = GetComponent<Engine::Button>();
    clickRoutine = std::make_unique<UniqueCoroutine>(this);
}

void ButtonClickRepeater::SetTimings(float delay, float interval, float multiply, float minimum) {
    startDelay = delay;
    multiClickInterval = interval;
    intervalMultiply = multiply;
    minInterval = minimum;
}

void ButtonClickRepeater::OnDisable() {
    // The holder is still null if the object is disabled before Awake ran.
    if (clickRoutine)
        clickRoutine->Stop();
}

bool ButtonClickRepeater::ButtonInteractable() const {
    const Engine::Button* b = button.Get();
    return b != nullptr && b->IsInteractable();
}

IDraggableCamera* ButtonClickRepeater::FindCameraDrag() const {
    Engine::Camera* main = Engine::Camera::main();
    if (main == nullptr)
        return nullptr;
    // Walks from the main camera up to the root, so the component nearest the camera wins. The
    // cast works across types because the interface is separate from the component base.
    for (Engine::Transform* t = main->GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& c : t->GetGameObject()->Components()) {
            if (auto* found = dynamic_cast<IDraggableCamera*>(c.get()))
                return found;
        }
    }
    return nullptr;
}

void ButtonClickRepeater::OnPointerDown(Engine::PointerEventData& eventData) {
    if (Engine::Button* b = button.Get())
        b->OnPointerDown(eventData);
    // Cleared after the button saw the press, so it shows its pressed look but gets no click of
    // its own. The copy stored below carries the cleared flag too.
    eventData.eligibleForClick = false;
    if (ButtonInteractable()) {
        pointerDownEvent = eventData;
        pointerDown = true;
        if (!clickRoutine->IsRunning() && enabledRepeat)
            clickRoutine->Start(RepeatRoutine());
    } else {
        if (repeatingTriggered)
            EndRepeatingPress();
        pointerDown = false;
    }
}

void ButtonClickRepeater::OnPointerUp(Engine::PointerEventData& eventData) {
    if (Engine::Button* b = button.Get())
        b->OnPointerUp(eventData);
    // A press that already repeated must not also count as a tap, so click is raised only in the
    // other branch.
    if (repeatingTriggered)
        EndRepeatingPress();
    else if (pointerDown && ButtonInteractable())
        click.Invoke();
    pointerDown = false;
}

void ButtonClickRepeater::OnPointerExit(Engine::PointerEventData& eventData) {
    if (Engine::Button* b = button.Get())
        b->OnPointerExit(eventData);
    if (!pointerDown)
        return;
    const Engine::RectTransform* own = rect.Get();
    if (own == nullptr)
        return;
    // Sliding off the button keeps the press; an exit reported inside it (a lifted finger) ends it.
    if (Engine::RectTransformUtility::RectangleContainsScreenPoint(*own, eventData.position,
                                                                   eventData.pressEventCamera())) {
        pointerDown = false;
        if (repeatingTriggered)
            EndRepeatingPress();
    }
}

void ButtonClickRepeater::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (Engine::ScrollRect* scroll = parentScroll.Get())
        scroll->OnBeginDrag(eventData);
    dragDisabled = false;
}

void ButtonClickRepeater::OnDrag(Engine::PointerEventData& eventData) {
    Engine::ScrollRect* scroll = parentScroll.Get();
    // Once a drag event arrives during repeating, dragDisabled stays set until the next
    // OnBeginDrag. Without it the scroll view would resume moving in the middle of the same drag
    // when repeating ends.
    if (!repeatingTriggered && !dragDisabled) {
        if (scroll != nullptr)
            scroll->OnDrag(eventData);
    } else {
        dragDisabled = true;
    }
}

void ButtonClickRepeater::OnEndDrag(Engine::PointerEventData& eventData) {
    // Passed on even when dragging was cut off, so the scroll view that got the begin also gets
    // its end.
    if (Engine::ScrollRect* scroll = parentScroll.Get())
        scroll->OnEndDrag(eventData);
}

void ButtonClickRepeater::EndRepeatingPress() {
    // Read before Stop, which would otherwise hide whether there was a routine to report the end
    // of.
    const bool wasRunning = clickRoutine->IsRunning();
    clickRoutine->Stop();
    repeatingTriggered = false;
    pointerDown = false;
    // A drag that is no engine object has no life record and is taken as alive; one with a record
    // is skipped once destroyed.
    if (drag != nullptr && (!dragLife || !dragLife->destroyed))
        drag->SetDragEnabled(true);
    if (wasRunning)
        repeatClickEnd.Invoke();
}

Engine::Routine ButtonClickRepeater::RepeatRoutine() {
    float interval = multiClickInterval;
    // Shifts the start so that the first repeat comes after startDelay, not after the interval.
    // With a delay of 0.8 and an interval of 0.5 the timer starts at -0.3 and needs 0.8 seconds to
    // reach 0.5.
    float timer = multiClickInterval - startDelay;
    drag = FindCameraDrag();
    auto* dragObject = dynamic_cast<Engine::Object*>(drag);
    dragLife = dragObject ? dragObject->Life() : nullptr;
    bool pressedLook = false;
    while (true) {
        co_yield nullptr;
        if (pressedLook && pointerDownEvent) {
            // The pressed look of a repeat lasts one frame.
            if (Engine::Button* b = button.Get())
                b->OnPointerUp(*pointerDownEvent);
            pressedLook = false;
        }
        timer += Engine::Time::deltaTime();
        if (timer <= interval)
            continue;
        repeatingTriggered = true;
        // Checked when the interval runs out, so a button switched off during the hold ends the
        // press instead of raising another repeat.
        if (!pointerDown || !ButtonInteractable()) {
            EndRepeatingPress();
            co_return;
        }
        repeatClick.Invoke();
        if (Engine::Button* b = button.Get(); b != nullptr && pointerDownEvent) {
            // Shows the button pressed again for this repeat; the next pass of the loop releases
            // it.
            b->OnPointerDown(*pointerDownEvent);
            pressedLook = true;
        }
        if (drag != nullptr && (!dragLife || !dragLife->destroyed))
            drag->SetDragEnabled(false);
        // The limit is tested before multiplying, so the last step may land below it. The defaults
        // go from 0.5 to 0.1 after the first repeat and stay there; 0.4 with the same factor would
        // go to 0.08.
        if (interval > minInterval)
            interval *= intervalMultiply;
        timer = 0;
    }
}
