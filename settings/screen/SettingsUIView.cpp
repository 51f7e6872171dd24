/*
 * Relays clicks on the settings panel's controls to per-control events and applies the state its
 * callers ask for. SetParts stores weak references to the widgets, Awake subscribes to them
 * through Wire, and OnDestroy takes the same subscriptions back. The exit button differs: it goes
 * through a confirmation popup before its event is raised. Two layout methods switch sections and
 * buttons and resize the window, while LateUpdate keeps the scroll position in range. A widget
 * that is absent or gone is skipped.
 */
#include "settings/screen/SettingsUIView.h"

#include <algorithm>

#include "settings/kit/SettingsViewKit.h"
#include "settings/screen/SettingsTerms.h"

// Must run before Awake: Wire skips empty references and, once wired is set, does not go over the
// controls again. The view owns none of these objects.
void SettingsUIView::SetParts(const Parts& parts) {
    for (size_t i = 0; i < toggles.size(); ++i)
        toggles[i] = parts.toggles[i];
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = parts.buttons[i];
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i] = parts.labels[i];
    for (size_t i = 0; i < sections.size(); ++i)
        sections[i] = parts.sections[i];
    accountStatusIcon = parts.accountStatusIcon;
    achievementsText = parts.achievementsText;
    exitConfirmation = parts.exitConfirmationPopup;
    scrollContent = parts.scrollContent;
    window = parts.window;
}

void SettingsUIView::Awake() {
    BaseFullscreenUI::Awake();
    Wire(true);
}

void SettingsUIView::OnDestroy() {
    // The handlers capture this, so they have to come off before the view dies; a control that
    // outlived it would otherwise call into a destroyed object.
    Wire(false);
    BaseFullscreenUI::OnDestroy();
}

void SettingsUIView::Wire(bool add) {
    // A second Wire(true) would subscribe everything twice and overwrite the tokens needed to
    // remove the first set.
    if (add == wired)
        return;
    wired = add;
    // Toggles take slots 0 to 4 and buttons 5 to 13, so ExitStage, index 8, lands in slot 13. The
    // loop headers advance slot even past a missing control, which keeps add and remove on the
    // same token.
    size_t slot = 0;
    for (size_t i = 0; i < toggles.size(); ++i, ++slot) {
        Checkbox* toggle = toggles[i].Get();
        if (toggle == nullptr)
            continue;
        if (add)
            tokens[slot] = toggle->OnClick().Add([this, i] { toggleEvents[i].Invoke(); });
        else
            toggle->OnClick().Remove(tokens[slot]);
    }
    for (size_t i = 0; i < buttons.size(); ++i, ++slot) {
        ButtonBehaviourUI* button = buttons[i].Get();
        if (button == nullptr)
            continue;
        if (add) {
            if (static_cast<Control>(i) == Control::ExitStage)
                tokens[slot] = button->OnDelayedClick().Add([this] { OpenExitConfirmation(); });
            else
                tokens[slot] = button->OnDelayedClick().Add([this, i] { controlEvents[i].Invoke(); });
        } else {
            button->OnDelayedClick().Remove(tokens[slot]);
        }
    }
}

void SettingsUIView::OpenExitConfirmation() {
    ConfirmationPopup* popup = exitConfirmation.Get();
    // Without a popup there is nobody to ask, so the exit is raised at once.
    if (popup == nullptr) {
        confirmStageExit.Invoke();
        return;
    }
    popup->Setup(
        SettingsViewKit::Translate(SettingsTerms::EXIT_STAGE_TITLE),
        SettingsViewKit::Translate(SettingsTerms::EXIT_STAGE_BODY), {}, [this] { confirmStageExit.Invoke(); },
        SettingsViewKit::Translate(SettingsTerms::NO), SettingsViewKit::Translate(SettingsTerms::YES));
    popup->Open(true);
}

void SettingsUIView::SetShown(Control control, bool shown) {
    if (ButtonBehaviourUI* button = Get(control))
        button->GetGameObject()->SetActive(shown);
}

void SettingsUIView::SetSagaMapSettings() {
    for (auto& section : sections)
        if (Engine::GameObject* go = section.Get())
            go->SetActive(true);
    for (Control shown :
         {Control::RateUs, Control::SendFeedback, Control::PrivacyPolicy, Control::TermsAndConditions})
        SetShown(shown, true);
    SetShown(Control::ExitStage, false);
    // Restore-purchase is hidden by both layouts, so EnableRestorePurchaseButton(true) has to come
    // after the layout call to last.
    SetShown(Control::RestorePurchase, false);
    SetWindowHeight(SAGA_HEIGHT);
}

void SettingsUIView::SetStageSettings() {
    for (auto& section : sections)
        if (Engine::GameObject* go = section.Get())
            go->SetActive(false);
    for (Control hidden : {Control::RateUs, Control::SendFeedback, Control::PrivacyPolicy,
                           Control::TermsAndConditions, Control::RestorePurchase})
        SetShown(hidden, false);
    SetShown(Control::ExitStage, true);
    SetWindowHeight(STAGE_HEIGHT);
}

void SettingsUIView::SetWindowHeight(float layoutHeight) {
    // STAGE_HEIGHT, 980, becomes 490 canvas units here; WindowHeight multiplies it back.
    if (Engine::RectTransform* rect = window.Get())
        rect->SetSizeDelta({rect->SizeDelta().x, layoutHeight / LAYOUT_UNITS_PER_CANVAS_UNIT});
}

float SettingsUIView::WindowHeight() const {
    Engine::RectTransform* rect = window.Get();
    return rect != nullptr ? rect->SizeDelta().y * LAYOUT_UNITS_PER_CANVAS_UNIT : 0;
}

void SettingsUIView::SetExitStageButtonActive(bool active) {
    SetShown(Control::ExitStage, active);
}

void SettingsUIView::SetExitStageButtonInteractable(bool interactable) {
    if (ButtonBehaviourUI* button = Get(Control::ExitStage))
        button->SetInteractable(interactable);
}

void SettingsUIView::EnableRestorePurchaseButton(bool active) {
    SetShown(Control::RestorePurchase, active);
}

void SettingsUIView::SetDebuggerButtonActive(bool active) {
    SetShown(Control::Debugger, active);
}

void SettingsUIView::ResetScroll() {
    if (Engine::RectTransform* content = scrollContent.Get())
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void SettingsUIView::LateUpdate() {
    // The scroll view carries the rows wherever a drag takes them: past the last row nothing is left
    // to see, so the content moves up only as far as the rows reach below the scroll area.
    Engine::RectTransform* content = scrollContent.Get();
    auto* viewport = content != nullptr ? dynamic_cast<Engine::RectTransform*>(content->Parent()) : nullptr;
    if (viewport == nullptr)
        return;
    const auto view = viewport->GetWorldCorners();
    const float viewHeight = view[1].y - view[0].y;
    // Guards the division by viewHeight below.
    if (viewHeight <= 0)
        return;
    // Starting at the content's top edge makes the rows' height 0 when no row is active.
    float lowest = content->GetWorldCorners()[1].y;
    for (int i = 0; i < content->ChildCount(); ++i) {
        auto* row = dynamic_cast<Engine::RectTransform*>(content->GetChild(i));
        if (row != nullptr && row->GetGameObject()->ActiveSelf())
            lowest = std::min(lowest, row->GetWorldCorners()[0].y);
    }
    const float rowsHeight = content->GetWorldCorners()[1].y - lowest;
    // Corners are in world units, the anchored position in local ones. A viewport 300 high in
    // world and 600 in local units gives a factor of 2, so rows 350 high allow a scroll of (350 -
    // 300) * 2 = 100. Rows that fit give a negative result, raised to 0 because clamp needs its
    // upper bound at or above its lower one.
    const float localPerWorld = viewport->Rect().height / viewHeight;
    const float furthest = std::max(0.0f, (rowsHeight - viewHeight) * localPerWorld);
    const Engine::Vector2 at = content->AnchoredPosition();
    const float clamped = std::clamp(at.y, 0.0f, furthest);
    if (clamped != at.y)
        content->SetAnchoredPosition({at.x, clamped});
}

void SettingsUIView::SetToggleSelected(Toggle toggle, bool selected) {
    if (Checkbox* box = Get(toggle))
        box->SetSelected(selected);
}

void SettingsUIView::SetLabelText(Label label, const std::string& text) {
    if (Engine::Text* t = Get(label))
        t->SetText(text);
}

void SettingsUIView::SetAccountStatusColor(Engine::Color color) {
    if (Engine::Image* icon = accountStatusIcon.Get())
        icon->SetColor(color);
}

void SettingsUIView::SetAchievementsText(const std::string& text) {
    if (Engine::Text* t = achievementsText.Get())
        t->SetText(text);
}
