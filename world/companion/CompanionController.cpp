/*
 * Passes the narrator's state from the model to the bubble, and the bubble's taps back to the
 * model. A new line arrives as display, then text, then a growing count of visible letters; if it
 * waits for a tap once typed, the block button and tap indicator follow. The view is held weakly
 * and checked before use, while the model is a plain reference and must be alive until Dispose has
 * run.
 */
#include "world/companion/CompanionController.h"

#include "engine/scene/GameObject.h"

CompanionController::CompanionController(ICompanionModel& model, CompanionView& view)
    : model(model), view(&view) {
    model.OnDisplayChanged().Add(this, &CompanionController::HandleDisplayChanged);
    model.OnBlockInputChanged().Add(this, &CompanionController::HandleBlockInputChanged);
    model.OnTextChanged().Add(this, &CompanionController::HandleCurrentTextChanged);
    model.OnDialogueEndIndicatorChanged().Add(this, &CompanionController::HandleDialogueEndIndicatorChanged);
    model.OnMaxVisibleCharactersChanged().Add(this, &CompanionController::HandleMaxVisibleCharactersChanged);
    view.OnBlockButtonClicked().Add(this, &CompanionController::HandleBlockButtonClick);
    view.OnCompleteButtonClicked().Add(this, &CompanionController::HandleCompleteButtonClick);
    DisableView();
}

CompanionController::~CompanionController() {
    Dispose();
}

void CompanionController::Dispose() {
    // The destructor comes here again after an explicit Dispose; the flag returns before the
    // model, which may be gone by then, is touched.
    if (disposed)
        return;
    disposed = true;
    DisableView();
    model.OnDisplayChanged().Remove(this, &CompanionController::HandleDisplayChanged);
    model.OnBlockInputChanged().Remove(this, &CompanionController::HandleBlockInputChanged);
    model.OnTextChanged().Remove(this, &CompanionController::HandleCurrentTextChanged);
    model.OnDialogueEndIndicatorChanged().Remove(this,
                                                 &CompanionController::HandleDialogueEndIndicatorChanged);
    model.OnMaxVisibleCharactersChanged().Remove(this,
                                                 &CompanionController::HandleMaxVisibleCharactersChanged);
    if (CompanionView* bubble = view.Get()) {
        bubble->OnBlockButtonClicked().Remove(this, &CompanionController::HandleBlockButtonClick);
        bubble->OnCompleteButtonClicked().Remove(this, &CompanionController::HandleCompleteButtonClick);
    }
}

void CompanionController::DisableView() {
    if (CompanionView* bubble = view.Get())
        bubble->GetGameObject()->SetActive(false);
}

void CompanionController::HandleDisplayChanged(bool showing) {
    if (CompanionView* bubble = view.Get())
        bubble->SetDisplay(showing);
}

// CompanionModel raises only true, when a line is complete; the view itself switches the button
// off on hiding or at the end of its show clip.
void CompanionController::HandleBlockInputChanged(bool enabled) {
    if (CompanionView* bubble = view.Get())
        bubble->EnableBlockButton(enabled);
}

void CompanionController::HandleCurrentTextChanged(const std::string& text) {
    if (CompanionView* bubble = view.Get())
        bubble->SetBodyText(text);
}

void CompanionController::HandleDialogueEndIndicatorChanged(bool enabled) {
    if (CompanionView* bubble = view.Get())
        bubble->EnableDialogTapIndicator(enabled);
}

// For five plain letters the count runs 0, 1, 2, 3, 4 and then the full length, while the text is
// set only once.
void CompanionController::HandleMaxVisibleCharactersChanged(int count) {
    if (CompanionView* bubble = view.Get())
        bubble->SetBodyTextVisibleCharacters(count);
}

// While the block button is on, a tap on the bubble arrives here too instead of completing the
// typing.
void CompanionController::HandleBlockButtonClick() {
    model.TouchBlockedScreen();
}

void CompanionController::HandleCompleteButtonClick() {
    model.CompleteTyping();
}
