/*
 * Keeps the open screens in a vector with the top at the back, and sends every close through
 * RunClose. While RunClose works, isClosingUI makes Open put new screens in closeablesSupport
 * instead, and they move to the stack when the pass ends. Opening a screen can also close others,
 * by way of ApplyPriority. The stack holds raw pointers and owns no screen.
 */
#include "ui/shell/CloseableUIManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/ICloseable.h"

namespace {

std::string TextOf(ICloseable* closeable) {
    if (auto* object = dynamic_cast<Engine::Object*>(closeable))
        return object->ToString();
    return closeable->UIId();
}

}  // namespace

ICloseable* CloseableUIManager::CurrentOpen() const {
    return openedCloseables.empty() ? nullptr : openedCloseables.back();
}

void CloseableUIManager::Close() {
    if (openedCloseables.empty()) {
        emptyClose.Invoke();
        return;
    }
    RunClose(openedCloseables.back(), true);
}

void CloseableUIManager::Close(ICloseable* closeable, bool closeEverythingOnTop) {
    if (closeable == nullptr || !Contains(closeable) || closeable == closingUI)
        return;
    // The screen's own Close passes its CloseEverythingOnTop; during a priority close that wish is
    // overruled here.
    if (closeable == closingAlone)
        closeEverythingOnTop = false;
    RunClose(closeable, closeEverythingOnTop);
}

void CloseableUIManager::CloseAll() {
    if (!openedCloseables.empty())
        RunClose(openedCloseables.front(), true);
}

void CloseableUIManager::Open(ICloseable* closeable) {
    // A screen waiting in the queue is as good as open: it joins the stack once the close ends.
    if (Contains(closeable) || IsQueued(closeable))
        return;
    if (closeable == nullptr) {
        Engine::Debug::LogException(Engine::ArgumentException("Opening null closeable"), this);
        return;
    }
    if (IUISessionServices* services = UISessionServices::Current()) {
        // Read before the push, while the back of the stack is still the screen that was on top.
        std::optional<std::string> previous;
        if (!openedCloseables.empty())
            previous = openedCloseables.back()->UIId();
        services->OpenScreen(closeable->UIId(), previous);
    }
    if (isClosingUI)
        closeablesSupport.push_back(closeable);
    else
        openedCloseables.push_back(closeable);
    if (openedCloseables.size() > 1)
        ApplyPriority();
}

void CloseableUIManager::SetSessionBackKeyHandled(bool handled) {
    IUISessionServices* services = UISessionServices::Current();
    if (services == nullptr)
        return;
    if (ICloseableUIManager* stack = services->CloseableManager())
        stack->SetHandleBackButton(handled);
}

void CloseableUIManager::Update() {
    if (handleBackButton && Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        Close();
}

// Closes the target alone, or pops from the top until the target has gone. With A, B, C on the
// stack and A as target, the second way closes C, B, then A.
void CloseableUIManager::RunClose(ICloseable* target, bool closeEverythingOnTop) {
    isClosingUI = true;
    while (!openedCloseables.empty()) {
        ICloseable* candidate = closeEverythingOnTop ? openedCloseables.back() : target;
        closingUI = candidate;
        try {
            // One screen that refuses ends the whole pass, so the target below it stays open;
            // closed is still raised.
            if (!candidate->CanClose())
                break;
            const int index = IndexOf(candidate);
            // Removed before OnClosed, so handlers see a stack without this screen, and it stays
            // off if one of them throws.
            if (index >= 0)
                openedCloseables.erase(openedCloseables.begin() + index);
            candidate->OnClosed();
            // A handler may have activated the screen again, in which case it returns to the top.
            if (candidate->IsOpen() && !Contains(candidate))
                openedCloseables.push_back(candidate);
        } catch (const std::exception& e) {
            Engine::Debug::LogError("Failed to close " + TextOf(candidate), this);
            Engine::Debug::LogException(e, this);
            break;
        }
        // A nested close operation ran inside the pass and ended the closing state.
        if (!isClosingUI)
            break;
        // A newly opened screen also stops the pass: if closing C out of A, B, C opens D, the
        // result is A, B, D.
        if (candidate == target || openedCloseables.empty() || !closeablesSupport.empty())
            break;
    }
    while (!closeablesSupport.empty()) {
        ICloseable* queued = closeablesSupport.front();
        closeablesSupport.pop_front();
        // A screen reopened by its own close handler is in the queue and, through the IsOpen check
        // above, already on the stack.
        if (!Contains(queued))
            openedCloseables.push_back(queued);
    }
    // The state is reset before the event, so a listener that opens a screen gets it straight onto
    // the stack.
    closingUI = nullptr;
    isClosingUI = false;
    closed.Invoke();
}

// Leaves only the highest priority among the screens with priority 0 or more; negative ones stay.
// Priorities 2, -1, 5 become -1, 5. On a tie the lower screen in the stack wins, because the
// comparison is strict.
void CloseableUIManager::ApplyPriority() {
    ICloseable* highest = nullptr;
    for (ICloseable* closeable : openedCloseables) {
        if (highest == nullptr || closeable->Priority() > highest->Priority())
            highest = closeable;
    }
    if (highest == nullptr || highest->Priority() == -1)
        return;
    // Gathered first, since each Close below changes openedCloseables and would break a loop over
    // it.
    std::vector<ICloseable*> others;
    for (ICloseable* closeable : openedCloseables) {
        if (closeable != highest && closeable->Priority() >= 0)
            others.push_back(closeable);
    }
    for (ICloseable* other : others) {
        // A screen below the highest one closes alone: closing everything above it would close the
        // highest screen too and leave none of the screens open.
        const int otherIndex = IndexOf(other);
        const int highestIndex = IndexOf(highest);
        const bool below = otherIndex >= 0 && highestIndex >= 0 && otherIndex < highestIndex;
        // A close handler that opens a screen can lead back into this method, so the outer value
        // is kept and restored, on an exception too.
        ICloseable* previousAlone = closingAlone;
        if (below)
            closingAlone = other;
        try {
            other->Close();
        } catch (...) {
            closingAlone = previousAlone;
            throw;
        }
        closingAlone = previousAlone;
    }
}

bool CloseableUIManager::Contains(const ICloseable* closeable) const {
    return IndexOf(closeable) >= 0;
}

bool CloseableUIManager::IsQueued(const ICloseable* closeable) const {
    return std::find(closeablesSupport.begin(), closeablesSupport.end(), closeable) !=
           closeablesSupport.end();
}

int CloseableUIManager::IndexOf(const ICloseable* closeable) const {
    auto found = std::find(openedCloseables.begin(), openedCloseables.end(), closeable);
    return found == openedCloseables.end() ? -1 : static_cast<int>(found - openedCloseables.begin());
}
