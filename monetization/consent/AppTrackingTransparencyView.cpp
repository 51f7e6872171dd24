/*
 * Passes the button's delayed click on as the view's own click event and writes the description,
 * skipping a field or button that is gone.
 */
#include "monetization/consent/AppTrackingTransparencyView.h"

#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

void AppTrackingTransparencyView::SetText(const std::string& text) {
    if (Engine::Text* field = description.Get())
        field->SetText(text);
}

void AppTrackingTransparencyView::SetParts(Engine::Text* descriptionField, ButtonBehaviourUI* okButton) {
    description = descriptionField;
    button = okButton;
}

// SetParts must have run by now, because the click is subscribed only on the button known at this
// moment.
void AppTrackingTransparencyView::Awake() {
    CloseableUI::Awake();
    if (ButtonBehaviourUI* okButton = button.Get())
        okButton->OnDelayedClick().Add(this, &AppTrackingTransparencyView::HandleClick);
}

void AppTrackingTransparencyView::OnDestroy() {
    if (ButtonBehaviourUI* okButton = button.Get())
        okButton->OnDelayedClick().Remove(this, &AppTrackingTransparencyView::HandleClick);
    CloseableUI::OnDestroy();
}
