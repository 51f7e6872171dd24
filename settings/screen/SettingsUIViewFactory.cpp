/*
 * Builds the settings panel's object tree in code and registers that builder under the template
 * name that Create and CreateLazy ask for, so RegisterTemplate has to run first. The builder works
 * from the outside in: hidden root, window, scroll area, rows, then the confirmation popup. Along
 * the way it records each widget the view needs in a Parts value, and hands that to SettingsUIView
 * at the very end. Callers get the view still hidden and choose its layout through the view's own
 * methods.
 */
#include "settings/screen/SettingsUIViewFactory.h"

#include "common/shell/LazySceneView.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "settings/kit/SettingsViewKit.h"
#include "settings/screen/PlatformLoginSettingsUI.h"
#include "settings/screen/SettingsTerms.h"
#include "ui/controls/ToggleableAsset.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/shell/CloseButton.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Toggle = SettingsUIView::Toggle;
using Control = SettingsUIView::Control;
using Label = SettingsUIView::Label;
using Section = SettingsUIView::Section;

constexpr float kWidth = 500;
// Centred in the window, a row leaves (500 - 460) / 2 = 20 units free on each side.
constexpr float kRowWidth = 460;
constexpr float kRow = 44;

GameObject* Row(const std::string& name, Transform* parent, float height = kRow) {
    return ViewBuilder::Sized(name, parent, {0.5f, 1}, {kRowWidth, height});
}

// Here x is the label's left edge within the row. The object is placed by its centre, hence the
// added half width: x 220 and width 90 give a centre of 265 and a span from 220 to 310.
Engine::Text* RowLabel(Transform* row, const std::string& term, float x = 0, float width = 260) {
    GameObject* go = ViewBuilder::Sized("Label", row, {0, 0.5f}, {width, 24}, {x + width / 2, 0});
    return SettingsViewKit::AddText(go, term, 24);
}

// Makes a checkbox at the row's right edge, x being its centre measured from that edge: -50 with a
// width of 90 leaves 5 units free. The two faces fill the same area, and the checkbox gets them as
// its enabled and disabled assets to switch between.
Checkbox* AddToggle(const std::string& name, Transform* row, float x = -50) {
    GameObject* go = ViewBuilder::Sized(name, row, {1, 0.5f}, {90, 38}, {x, 0});
    go->AddComponent<Engine::Button>();
    // Each face says its state in the player's language.
    const auto face = [&](const char* faceName, const char* sprite, const char* term) {
        GameObject* shown = ViewBuilder::Stretched(faceName, go->GetTransform());
        ViewBuilder::AddImage(shown, sprite);
        Engine::Text* label = SettingsViewKit::AddText(ViewBuilder::Stretched("Label", shown->GetTransform()),
                                                       term, 20, Engine::Color(0.13f, 0.13f, 0.13f, 1));
        label->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
        return shown;
    };
    GameObject* on = face("On", "ToggleOn", SettingsTerms::TOGGLE_ON);
    GameObject* off = face("Off", "ToggleOff", SettingsTerms::TOGGLE_OFF);
    auto* box = go->AddComponent<Checkbox>();
    ToggleableAsset asset;
    asset.enabledAsset = on;
    asset.disabledAsset = off;
    box->SetTargets({asset});
    return box;
}

ButtonBehaviourUI* RowButton(const std::string& name, Transform* content, const std::string& sprite,
                             const std::string& term) {
    // The zero position does not matter, since the content's layout group places the button. The
    // size does, because that group leaves child sizes alone: 380 by 40.
    return SettingsViewKit::AddButton(name, content, {0, 0}, {kRowWidth - 80, kRow - 4}, sprite, term);
}

GameObject* BuildSettings(Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("SettingsUIView", parent);
    // Opening a screen is activating it: the panel waits hidden until it is asked for.
    root->SetActive(false);
    SettingsViewKit::OnOwnLayer(root, CanvasId::FullscreenUI);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", {0, 0, 0, 0.6f});
    SettingsUIView::Parts parts;
    GameObject* window = ViewBuilder::Sized("Window", root->GetTransform(), {0.5f, 0.5f},
                                            {kWidth, SettingsUIView::SAGA_HEIGHT / 2});
    ViewBuilder::AddImage(window, "Panel");
    parts.window = window->GetComponent<Engine::RectTransform>();
    // The window hangs from its top edge: the stage layout's shorter height gives up its bottom, and the
    // title and rows, placed from the top, stay where they are.
    parts.window->SetPivot({0.5f, 1});
    // The anchor is the middle of the parent, so the top edge sits 360 above it. At the saga
    // height of 720 the window reaches from 360 to -360, at the stage height of 490 from 360 to
    // -130.
    parts.window->SetAnchoredPosition({0, SettingsUIView::SAGA_HEIGHT / 4});
    Transform* w = window->GetTransform();
    SettingsViewKit::AddText(ViewBuilder::Sized("Title", w, {0.5f, 1}, {300, 34}, {0, -34}),
                             SettingsTerms::TITLE, 34)
        ->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Top);
    GameObject* close = ViewBuilder::Sized("SettingsCloseButton", w, {1, 1}, {56, 56}, {-24, -24});
    ViewBuilder::AddImage(close, "Close");
    close->AddComponent<Engine::Button>();
    close->AddComponent<CloseButton>();

    // The scroll area's content lays out its rows top-down; hidden rows take no place.
    GameObject* viewport = ViewBuilder::Stretched("Scroll", w);
    auto* viewportRect = viewport->GetComponent<Engine::RectTransform>();
    // Keeps 66 units free for the title and 10 at the bottom. The area stretches with the window,
    // so it is 644 high in the saga layout and 414 in the stage layout.
    viewportRect->SetOffsetMax({0, -66});
    viewportRect->SetOffsetMin({0, 10});
    // The content is stretched to the viewport and nothing here fits its height to the rows. Its
    // own size therefore does not tell how far to scroll, which is why SettingsUIView::LateUpdate
    // measures the rows themselves.
    GameObject* content = ViewBuilder::Stretched("Content", viewport->GetTransform());
    parts.scrollContent = content->GetComponent<Engine::RectTransform>();
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(4);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // With size control and expansion off, rows keep the heights they were made with (44, 88 or
    // 30) and stay packed at the top.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    // Clips rows scrolled out of the area, which would otherwise draw over the title.
    viewport->AddComponent<Engine::RectMask2D>();
    scroll->SetContent(parts.scrollContent);
    scroll->SetViewport(viewportRect);
    scroll->SetHorizontal(false);
    Transform* c = content->GetTransform();

    // Returns the row so that a caller can record it as a section. Rows not recorded, such as
    // music and sound, stay visible in both layouts.
    auto toggleRow = [&](const std::string& name, const std::string& term, Toggle toggle) {
        GameObject* row = Row(name + "Row", c);
        RowLabel(row->GetTransform(), term);
        parts.toggles[static_cast<size_t>(toggle)] = AddToggle(name + "Toggle", row->GetTransform());
        return row;
    };
    toggleRow("Music", SettingsTerms::MUSIC, Toggle::Music);
    toggleRow("Sound", SettingsTerms::SOUND, Toggle::Sound);
    toggleRow("HighPerformance", SettingsTerms::HIGH_PERFORMANCE, Toggle::HighPerformance);
    parts.sections[static_cast<size_t>(Section::Notifications)] =
        toggleRow("Notification", SettingsTerms::NOTIFICATIONS, Toggle::Notification);

    GameObject* language = Row("LanguageSection", c);
    RowLabel(language->GetTransform(), SettingsTerms::LANGUAGE, 0, 160);
    // Measured from the row's centre the button spans -20 to 200, clear of the label, which ends
    // at -70. Its text starts empty and is written through SetLabelText.
    ButtonBehaviourUI* languageButton = SettingsViewKit::AddButton(
        "LanguageButton", language->GetTransform(), {90, 0}, {220, kRow - 4}, "ButtonBlue", "");
    parts.buttons[static_cast<size_t>(Control::LanguageSelection)] = languageButton;
    // Relies on AddButton making the text object the button's first child; the achievements label
    // below is found the same way.
    parts.labels[static_cast<size_t>(Label::ActiveLanguage)] = languageButton->GetGameObject()
                                                                   ->GetTransform()
                                                                   ->GetChild(0)
                                                                   ->GetGameObject()
                                                                   ->GetComponent<Engine::Text>();
    parts.sections[static_cast<size_t>(Section::Language)] = language;

    // Twice the usual height, for two lines. Centres 22 below the top edge and 22 above the middle
    // are the same line, so icon, name and toggle align.
    GameObject* platform = Row("PlatformLoginSection", c, 2 * kRow);
    Transform* p = platform->GetTransform();
    GameObject* icon = ViewBuilder::Sized("PlatformIcon", p, {0, 1}, {36, 36}, {22, -22});
    Engine::Image* iconImage = ViewBuilder::AddImage(icon, PlatformLoginSettingsUI::GOOGLE_PLAY_ICON);
    iconImage->SetRaycastTarget(false);
    GameObject* name = ViewBuilder::Sized("PlatformName", p, {0, 1}, {220, 24}, {160, -22});
    SettingsViewKit::AddText(name, "", 22);
    auto* nameLocalizer = name->AddComponent<TextLocalizer>();
    parts.toggles[static_cast<size_t>(Toggle::PlatformAutoLogin)] = AddToggle("AutoLoginToggle", p);
    // The toggle sits in the upper half, the achievements button in the lower one.
    parts.toggles[static_cast<size_t>(Toggle::PlatformAutoLogin)]
        ->GetGameObject()
        ->GetComponent<Engine::RectTransform>()
        ->SetAnchoredPosition({-50, kRow / 2});
    // The controller writes the label: the achievements term, or the loading term while signing in.
    ButtonBehaviourUI* achievements = SettingsViewKit::AddButton("AchievementsButton", p, {0, -kRow / 2},
                                                                 {kRowWidth - 80, kRow - 4}, "Button", "");
    parts.buttons[static_cast<size_t>(Control::Achievement)] = achievements;
    parts.achievementsText = achievements->GetGameObject()
                                 ->GetTransform()
                                 ->GetChild(0)
                                 ->GetGameObject()
                                 ->GetComponent<Engine::Text>();
    // The icon and the name are not in Parts; this component receives them instead.
    platform->AddComponent<PlatformLoginSettingsUI>()->SetParts(iconImage, nameLocalizer);
    parts.sections[static_cast<size_t>(Section::PlatformLogin)] = platform;

    GameObject* account = Row("AccountRow", c);
    GameObject* status =
        ViewBuilder::Sized("AccountStatusIcon", account->GetTransform(), {0, 0.5f}, {28, 28}, {22, 0});
    parts.accountStatusIcon = ViewBuilder::AddImage(status, "AccountStatusIcon");
    parts.accountStatusIcon->SetRaycastTarget(false);
    parts.labels[static_cast<size_t>(Label::UserId)] = SettingsViewKit::AddText(
        ViewBuilder::Sized("UserId", account->GetTransform(), {0, 0.5f}, {400, 20}, {250, 0}), "", 18);

    // The layout group stacks children in the order they are created, so the order of these calls,
    // not that of the Control enum, is the order on screen.
    auto button = [&](const std::string& name, Control control, const std::string& sprite,
                      const std::string& term) {
        parts.buttons[static_cast<size_t>(control)] = RowButton(name, c, sprite, term);
    };
    button("RateUsButton", Control::RateUs, "Button", SettingsTerms::RATE_US);
    button("SendFeedbackButton", Control::SendFeedback, "Button", SettingsTerms::SEND_FEEDBACK);
    button("PrivacyPolicyButton", Control::PrivacyPolicy, "ButtonBlue", SettingsTerms::PRIVACY_POLICY);
    button("TermsButton", Control::TermsAndConditions, "ButtonBlue", SettingsTerms::TERMS);
    button("RestorePurchaseButton", Control::RestorePurchase, "ButtonBlue", SettingsTerms::RESTORE_PURCHASES);
    button("DebuggerButton", Control::Debugger, "ButtonRed", SettingsTerms::DEBUGGER);
    button("ExitStageButton", Control::ExitStage, "ButtonRed", SettingsTerms::EXIT_STAGE);
    parts.buttons[static_cast<size_t>(Control::RestorePurchase)]->GetGameObject()->SetActive(false);
    // Neither layout method touches the debugger button, so it stays hidden until
    // SetDebuggerButtonActive(true).
    parts.buttons[static_cast<size_t>(Control::Debugger)]->GetGameObject()->SetActive(false);

    GameObject* version = Row("VersionRow", c, 30);
    Transform* v = version->GetTransform();
    RowLabel(v, SettingsTerms::VERSION, 0, 90)->SetFontSize(18);
    parts.labels[static_cast<size_t>(Label::Version)] =
        SettingsViewKit::AddText(ViewBuilder::Sized("Version", v, {0, 0.5f}, {110, 18}, {150, 0}), "", 18);
    RowLabel(v, SettingsTerms::BUILD, 220, 90)->SetFontSize(18);
    parts.labels[static_cast<size_t>(Label::BuildNumber)] = SettingsViewKit::AddText(
        ViewBuilder::Sized("BuildNumber", v, {0, 0.5f}, {110, 18}, {370, 0}), "", 18);

    GameObject* confirmation =
        Engine::Resources::Instantiate("Popups/ConfirmationPopup", root->GetTransform());
    confirmation->SetActive(false);
    parts.exitConfirmationPopup = confirmation->GetComponent<ConfirmationPopup>();
    // The view holds this one popup weakly and reopens it for each press of the exit button. If
    // closing destroyed it, the next press would find none and raise the exit without asking.
    if (parts.exitConfirmationPopup != nullptr)
        parts.exitConfirmationPopup->SetDestroyOnClose(false);

    auto* animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    enter.name = "Enter";
    enter.length = 0.25f;
    animator->AddState("Enter", enter);
    // Unscaled time lets the enter animation play even while the game's time scale is 0.
    animator->SetUnscaledTime(true);
    auto* view = root->AddComponent<SettingsUIView>();
    view->SetAnimator(animator);
    // Comes last, when every entry of parts is filled, and has to precede the view's Awake, which
    // wires only the controls it finds.
    view->SetParts(parts);
    return root;
}

}  // namespace

SettingsUIView* SettingsUIViewFactory::Create(Engine::Transform* parent) {
    GameObject* made = Engine::Resources::Instantiate(SETTINGS_VIEW, parent);
    // The template's root is inactive, so the search has to include inactive objects; without true
    // it would not find the view.
    return made->GetComponentInChildren<SettingsUIView>(true);
}

std::unique_ptr<Quorvane::Lazy::ILazy<SettingsUIView>> SettingsUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    // Uses the same template name but does not pass through Create, so a step added there would
    // not reach lazy panels.
    return LazySceneView<SettingsUIView>::FromTemplate(SETTINGS_VIEW, parent);
}

void SettingsUIViewFactory::RegisterTemplate() {
    Engine::Resources::RegisterPrefab(SETTINGS_VIEW, BuildSettings);
}
