#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/controls/ISelectableElement.h"

/// A previous-and-next picker over its owner's list of elements, with arrow buttons and horizontal
/// swipes. It holds no selection: each move asks the owner for the list and the current element and
/// raises OnTargetChanged with the element to choose, skipping elements that are not selectable.
///
/// T is a pointer (raw or smart) to an ISelectableElement, or a value type with `IsSelectable()`.
template <class T>
class CyclicSelectionUI : public Engine::Behaviour {
public:
    using PossibleElementsFn = std::function<const std::vector<T>&()>;
    using CurrentElementFn = std::function<T()>;
    using EqualityDelegate = std::function<bool(const T&, const T&)>;

    ~CyclicSelectionUI() override { SetArrowButtons(nullptr, nullptr); }

    /// Raised with the element to choose.
    Engine::Event<const T&>& OnTargetChanged() { return targetChanged; }

    /// Stores the owner's functions and updates the arrows.
    virtual void Setup(PossibleElementsFn possible, CurrentElementFn current, EqualityDelegate equality) {
        getPossibleElementsFn = std::move(possible);
        getCurrentElementFn = std::move(current);
        equalityFn = std::move(equality);
        EvaluateVisibility();
    }

    void GoToCurrentElement() { Move(0); }
    void GoToNextElement() { Move(1); }
    void GoToPreviousElement() { Move(-1); }

    /// Shows or hides both arrows.
    void SetArrowsActive(bool active) {
        if (Engine::Button* n = nextElementButton.Get())
            n->GetGameObject()->SetActive(active);
        if (Engine::Button* p = previousElementButton.Get())
            p->GetGameObject()->SetActive(active);
    }
    /// With a list function set, shows the arrows exactly when the list holds more than one element.
    void EvaluateVisibility() {
        if (getPossibleElementsFn)
            SetArrowsActive(getPossibleElementsFn().size() > 1);
    }

    /// When false, a move would wait for a transition animation (there is none, so it ends there).
    bool DisableTransitionAnimation() const { return disableTransitionAnimation; }
    void SetDisableTransitionAnimation(bool value) { disableTransitionAnimation = value; }
    /// The swipe recognizer made with the component; the caller hands it touches.
    Engine::SwipeGestureRecognizer* Swipe() const { return swipe.get(); }

    /// Template data: the arrows, whose clicks move to the next and the previous element.
    void SetArrowButtons(Engine::Button* next, Engine::Button* previous) {
        if (Engine::Button* n = nextElementButton.Get())
            n->OnClick().Remove(nextToken);
        if (Engine::Button* p = previousElementButton.Get())
            p->OnClick().Remove(previousToken);
        nextElementButton = next;
        previousElementButton = previous;
        if (next != nullptr)
            nextToken = next->OnClick().Add([this] { GoToNextElement(); });
        if (previous != nullptr)
            previousToken = previous->OnClick().Add([this] { GoToPreviousElement(); });
    }

protected:
    void Awake() override {
        swipe = std::make_unique<Engine::SwipeGestureRecognizer>();
        swipe->EndMode = Engine::SwipeGestureRecognizerEndMode::EndWhenTouchEnds;
        swipe->FailOnDirectionChange = false;
        swipe->MinimumDistanceUnits = 0.1f;
        swipe->StateUpdated().Add([this](Engine::SwipeGestureRecognizer& r) { HandleSwipe(r); });
    }
    void OnEnable() override { EvaluateVisibility(); }
    void OnDisable() override {}

private:
    static bool Selectable(const T& element) {
        if constexpr (requires { element->IsSelectable(); })
            return element && element->IsSelectable();
        else
            return element.IsSelectable();
    }
    static std::string Describe(const T& element) {
        std::ostringstream out;
        if constexpr (requires { element->ToString(); })
            out << (element ? element->ToString() : "null");
        else if constexpr (requires { element.ToString(); })
            out << element.ToString();
        else if constexpr (requires { out << element; })
            out << element;
        else
            out << "?";
        return out.str();
    }

    void Move(int offset) {
        if (!getPossibleElementsFn || !getCurrentElementFn || !equalityFn)
            return;
        if (offset != 0) {
            if (!Enabled() || getPossibleElementsFn().size() < 2)
                return;
            // Moves wait for the transition when it is on, and no transition exists.
            if (!disableTransitionAnimation)
                return;
        }
        const std::vector<T>& list = getPossibleElementsFn();
        const T current = getCurrentElementFn();
        const int count = static_cast<int>(list.size());
        int at = -1;
        for (int i = 0; i < count; ++i) {
            if (equalityFn(list[static_cast<std::size_t>(i)], current)) {
                at = i;
                break;
            }
        }
        if (at < 0) {
            std::string elements;
            for (int i = 0; i < count; ++i)
                elements += (i > 0 ? ", " : "") + Describe(list[static_cast<std::size_t>(i)]);
            throw Engine::InvalidOperationException(
                "Offset out of range. Current Element: " + Describe(current) + " Possible Elements: [" +
                elements + "] Offset: " + std::to_string(offset));
        }
        auto wrap = [count](int i) { return ((i % count) + count) % count; };
        int chosen = wrap(at + offset);
        if (!Selectable(list[static_cast<std::size_t>(chosen)])) {
            const int direction = offset < 0 ? -1 : 1;
            for (int step = 1; step < count; ++step) {
                const int candidate = wrap(chosen + direction * step);
                if (Selectable(list[static_cast<std::size_t>(candidate)])) {
                    chosen = candidate;
                    break;
                }
            }
        }
        targetChanged.Invoke(list[static_cast<std::size_t>(chosen)]);
    }

    void HandleSwipe(Engine::SwipeGestureRecognizer& recognizer) {
        if (recognizer.State() != Engine::GestureRecognizerState::Ended)
            return;
        const float dx = recognizer.DeltaX(), dy = recognizer.DeltaY();
        if (std::abs(dx) <= 2 * std::abs(dy))
            return;
        if (dx > 0)
            GoToPreviousElement();
        else
            GoToNextElement();
    }

    Engine::Event<const T&> targetChanged;
    Engine::Weak<Engine::Button> nextElementButton;
    Engine::Weak<Engine::Button> previousElementButton;
    Engine::EventToken nextToken = 0, previousToken = 0;
    bool disableTransitionAnimation = true;
    PossibleElementsFn getPossibleElementsFn;
    CurrentElementFn getCurrentElementFn;
    EqualityDelegate equalityFn;
    std::unique_ptr<Engine::SwipeGestureRecognizer> swipe;
};
