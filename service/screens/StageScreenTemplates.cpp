/*
 * Builds in code the object trees of the stage manager view, the stage result popup and the
 * times-up popup. A builder makes an inactive root, hangs panels, labels and buttons under it, and
 * hands the gathered pointers to the popup's component at the end, so that the component has its
 * parts before it first wakes. Small helpers make the common labels, buttons and clips, and one
 * routine makes the four status panels of the result popup. Siblings made later lie over earlier
 * ones, so the order of creation is also the order of drawing.
 */
#include "service/screens/StageScreenTemplates.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/ads/placements/BaseAdModel.h"
#include "monetization/ads/placements/ClutchAdModel.h"
#include "monetization/ads/placements/ClutchAdView.h"
#include "monetization/ads/placements/DoubleRewardView.h"
#include "service/goals/GoalFillBarUI.h"
#include "service/goals/GoalIconUI.h"
#include "service/goals/GoalTemplates.h"
#include "service/goals/PreStageGoals.h"
#include "service/goals/PreStageGoalsSet.h"
#include "service/screens/StageManagerUIView.h"
#include "service/screens/StageResultPopup.h"
#include "service/screens/StageResultsButtons.h"
#include "service/screens/StageTimesUpPopup.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/effects/TextAlpha.h"
#include "ui/kit/localization/LocalizationParamsManager.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;

// Black at 0.6 lets 40% of what lies behind show through; the clear colour has alpha 0 and draws
// nothing.
const Engine::Color kStageDim{0, 0, 0, 0.6f};
const Engine::Color kStageClear{1, 1, 1, 0};
constexpr const char* kGreenFace = "StageButtonGreen";
constexpr const char* kBlueFace = "StageButtonBlue";
// The most goals a stage of the stage data has: the pre-stage popup carries one star set per count.
constexpr int kMaxGoalSets = 5;

using ViewBuilder::Centred;

// The text starts empty: either StageTerm puts a localizer beside it or a view writes it later.
Engine::Text* StageLabel(GameObject* go, float fontSize) {
    Engine::Text* text = ViewBuilder::AddText(go, "", fontSize);
    text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    return text;
}

// A label of a term; with `params`, a parameter holder beside it that the view fills in.
Engine::Text* StageTerm(GameObject* go, const std::string& term, float fontSize,
                        LocalizationParamsManager** params = nullptr) {
    Engine::Text* text = StageLabel(go, fontSize);
    if (params != nullptr)
        *params = go->AddComponent<LocalizationParamsManager>();
    go->AddComponent<TextLocalizer>()->SetTerm(term);
    return text;
}

// The label is 20 narrower than the button and is made only for a non-empty term; the close button
// passes none and is just its image. Code that looks up the "Label" child, as for the upgrade and
// offer buttons, therefore needs a term here.
ButtonBehaviourUI* StageButton(const std::string& name, Transform* parent, Vector2 offset, Vector2 size,
                               const std::string& sprite, const std::string& term,
                               LocalizationParamsManager** params = nullptr) {
    GameObject* go = Centred(name, parent, offset, size);
    ViewBuilder::AddImage(go, sprite);
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    if (!term.empty())
        StageTerm(Centred("Label", go->GetTransform(), {0, 0}, {size.x - 20, 30}), term, 26, params);
    return button;
}

// An offer's ad button, blue, labelled with the placement's own term.
void OfferButton(AbstractRewardedAdView& view, Transform* parent, Vector2 offset) {
    ButtonBehaviourUI* button =
        StageButton("AdButton", parent, offset, {190, 56}, kBlueFace, BaseAdModel::ORIGINAL_BUTTON_TERM);
    // The view gets the label's localizer as well as the button. The lookup relies on the child
    // name that StageButton gives.
    view.SetButtonParts(
        button, button->GetTransform()->Find("Label")->GetGameObject()->GetComponent<TextLocalizer>());
}

// An offer's description line, over its button.
TextLocalizer* OfferDescription(Transform* parent, const std::string& term) {
    // At 44 above the centre and 26 high, the line starts at 31, which is 3 above the top edge of
    // the 56 high offer button at 28.
    GameObject* go = Centred("Description", parent, {0, 44}, {400, 26});
    StageTerm(go, term, 20);
    return go->GetComponent<TextLocalizer>();
}

// The clip has no events yet; a caller that needs one adds it before giving the clip to the
// animation.
Engine::AnimationClip Clip(const std::string& name, float length, bool loop = false) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    return clip;
}

GoalIconUI* Star(const std::string& name, Transform* parent, Vector2 offset, float size) {
    return GoalTemplates::BuildGoalIcon(name, parent,
                                        ViewBuilder::Centered({0.5f, 0.5f}, {size, size}, offset), false);
}

// The row of stars: one set per goal count, the stars of a set side by side.
PreStageGoals* BuildPreStageGoals(Transform* parent) {
    GameObject* row = Centred("PreStageGoals", parent, {0, 120}, {360, 80});
    auto* rowCanvas = row->AddComponent<Engine::Canvas>();
    std::vector<PreStageGoalsSet*> sets;
    constexpr float kStar = 64;
    for (int count = 1; count <= kMaxGoalSets; ++count) {
        GameObject* setObject = ViewBuilder::Stretched("Set" + std::to_string(count), row->GetTransform());
        auto* setCanvas = setObject->AddComponent<Engine::Canvas>();
        std::vector<GoalIconUI*> icons;
        for (int i = 0; i < count; ++i) {
            // Centres the stars on 0 at steps of 70, a star of 64 and a gap of 6: two stand at -35
            // and 35, three at -70, 0 and 70. Five reach 172 to each side, within the row's 180; a
            // sixth star would stick out.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (kStar + 6);
            icons.push_back(Star("Star" + std::to_string(i), setObject->GetTransform(), {x, 0}, kStar));
        }
        auto* set = setObject->AddComponent<PreStageGoalsSet>();
        set->SetParts(setCanvas, icons);
        setObject->SetActive(false);
        // Sets are added by rising count, so the set for n goals is at index n - 1. They all start
        // inactive.
        sets.push_back(set);
    }
    auto* goals = row->AddComponent<PreStageGoals>();
    goals->SetParts(rowCanvas, sets);
    return goals;
}

GameObject* BuildStageManagerUIView(Transform* parent) {
    GameObject* root = ViewBuilder::Stretched(StageManagerUIView::TEMPLATE_NAME, parent);
    // The popup wakes when it first opens.
    root->SetActive(false);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", kStageDim);
    StageManagerUIView::Parts parts;
    GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {480, 560});
    parts.outline = ViewBuilder::AddImage(panel, "Panel");
    Transform* inside = panel->GetTransform();
    GameObject* header = Centred("Header", inside, {0, 240}, {440, 64});
    parts.headerBackground = ViewBuilder::AddImage(header, "StageHeader");
    GameObject* title = Centred("Title", header->GetTransform(), {0, 0}, {400, 40});
    // StageTerm writes the parameter holder straight into the parts, so the view can fill in the
    // title's values.
    StageTerm(title, "Main/pre_level_title", 34, &parts.stageTitleParamManager);
    title->SetActive(false);
    GameObject* goalPanel = Centred("GoalBackground", inside, {0, 60}, {440, 300});
    parts.goalBackground = ViewBuilder::AddImage(goalPanel, "StageGoalPanel");
    parts.preStageGoals = BuildPreStageGoals(inside);
    parts.preStageGoals->SetEnabled(false);
    parts.stageObjective = StageLabel(Centred("Objective", inside, {0, 40}, {420, 40}), 28);
    parts.stageRestriction = StageLabel(Centred("Restriction", inside, {0, -10}, {420, 40}), 26);
    parts.upgradeButton =
        StageButton("UpgradeButton", inside, {-110, -200}, {190, 80}, kBlueFace, "Main/pre_level_upgrade");
    parts.upgradeButtonBackground = parts.upgradeButton->GetComponent<Engine::Image>();
    GameObject* highlight = Centred("Highlight", parts.upgradeButton->GetTransform(), {0, 0}, {200, 90});
    parts.upgradeButtonHighlight = ViewBuilder::AddImage(highlight, "StageUpgradeHighlight");
    // The highlight is 200 by 90 on a button of 190 by 80, so it reaches 5 past each edge. It
    // takes no raycasts, which keeps it from catching taps there.
    parts.upgradeButtonHighlight->SetRaycastTarget(false);
    parts.upgradeButtonHighlight->SetEnabled(false);
    // The translucent glow lies under the label, which would otherwise read washed out through it.
    highlight->GetTransform()->SetAsFirstSibling();
    // StageButton made this child because the upgrade button has a term. The fading component has
    // to sit on the label's own object, beside its text.
    Transform* upgradeLabel = parts.upgradeButton->GetTransform()->Find("Label");
    parts.upgradeButtonText = upgradeLabel->GetGameObject()->AddComponent<TextAlpha>();
    parts.upgradeButtonAnimator = parts.upgradeButton->GetGameObject()->AddComponent<Engine::Animator>();
    // Locked until the upgrades' tutorial: the button shows it cannot be tapped.
    parts.upgradeButton->SetNotInteractableOverlay(
        ViewBuilder::AddDisabledLook(parts.upgradeButton->GetGameObject(), kBlueFace));
    parts.playButton = StageButton("PlayButton", inside, {110, -200}, {190, 80}, kGreenFace,
                                   "Main/pre_level_play", &parts.playButtonParamManager);
    // Centred on (215, 255), the button covers the panel's upper right corner at (240, 280) and
    // sticks out 3 on both sides.
    parts.closeButton = StageButton("CloseButton", inside, {215, 255}, {56, 56}, "Close", "");
    // The title, the star row and these three buttons start hidden, while the objective and
    // restriction labels stay active with empty text.
    for (ButtonBehaviourUI* button : {parts.upgradeButton, parts.playButton, parts.closeButton})
        button->GetGameObject()->SetActive(false);
    parts.greenButton = kGreenFace;
    parts.blueButton = kBlueFace;
    parts.startColors.goal = Engine::Color{1, 0.97f, 0.9f, 1};
    parts.startColors.outline = Engine::Color{0.98f, 0.85f, 0.6f, 1};
    parts.startColors.fillbar = Engine::Color{0.95f, 0.75f, 0.3f, 1};
    parts.animator = root->AddComponent<Engine::Animator>();
    // The state and its clip go by the same name, and the clip carries no events.
    parts.animator->AddState(StageManagerUIView::ENTER_STATE,
                             Clip(StageManagerUIView::ENTER_STATE, StageScreenTemplates::ENTER_CLIP_LENGTH));
    auto* view = root->AddComponent<StageManagerUIView>();
    // Comes last, when every part has been filled in.
    view->SetParts(parts);
    return root;
}

// One status panel: its title in the header, companion, glow, description and the buttons it shows.
StageResultStatus BuildStatus(const std::string& name, const char* titleTerm, const char* descriptionTerm,
                              Engine::Color color, Transform* header, Transform* companions, Transform* glows,
                              Transform* descriptions, const std::vector<GameObject*>& buttons) {
    // The stars and hands of the status stay empty here, so SetEnable passes over them.
    StageResultStatus status;
    status.mainColor = color;
    status.title = StageTerm(Centred(name + "Title", header, {0, 0}, {400, 44}), titleTerm, 34);
    GameObject* companion = Centred(name + "Companion", companions, {0, 150}, {120, 120});
    status.companion = ViewBuilder::AddImage(companion, "StageCompanion" + name);
    GameObject* glow = Centred(name + "Glow", glows, {0, 150}, {200, 200});
    // The glow is switched by its canvas, not by its image. The image is tinted in the status's
    // main colour and takes no raycasts.
    status.glow = glow->AddComponent<Engine::Canvas>();
    ViewBuilder::AddImage(glow, "StageResultGlow", color)->SetRaycastTarget(false);
    LocalizationParamsManager* params = nullptr;
    status.description = StageTerm(Centred(name + "Description", descriptions, {0, -70}, {400, 60}),
                                   descriptionTerm, 24, &params);
    // StageTerm sets the pointer while it makes the description, so it can be stored only after
    // that call. With it, SetDescription has a holder to write to.
    status.descriptionParamManager = params;
    for (GameObject* button : buttons)
        status.buttons.emplace_back(button);
    return status;
}

}  // namespace

// Has to run before the stage manager view is asked for by its template name. The other two popups
// need no registration, as their Build methods return them directly.
void StageScreenTemplates::Register() {
    Engine::Resources::RegisterPrefab(StageManagerUIView::TEMPLATE_NAME, BuildStageManagerUIView);
}

StageResultPopup* StageScreenTemplates::BuildResultPopup(Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("StageResultPopup", parent);
    // Switched off before any component is added, so the popup wakes at its first activation, when
    // SetParts has already run.
    root->SetActive(false);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", kStageDim);
    StageResultPopup::Parts parts;
    GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {460, 600});
    ViewBuilder::AddImage(panel, "Panel");
    Transform* inside = panel->GetTransform();
    GameObject* header = Centred("Header", inside, {0, 260}, {440, 64});
    parts.headerImage = ViewBuilder::AddImage(header, "StageHeader");
    parts.rulerImage = ViewBuilder::AddImage(Centred("Ruler", inside, {0, -20}, {400, 6}), "White");
    parts.initialColor = Engine::Color{0.98f, 0.85f, 0.6f, 1};
    parts.initialCompanion =
        ViewBuilder::AddImage(Centred("InitialCompanion", inside, {0, 150}, {120, 120}), "StageCompanion");
    // These groups fill the panel and can be shown or hidden as a whole. Their order is the order
    // of drawing: glows lie under the companions, and the descriptions over both.
    parts.glows = ViewBuilder::Stretched("Glows", inside);
    parts.stars = ViewBuilder::Stretched("Stars", inside);
    parts.companions = ViewBuilder::Stretched("Companions", inside);
    parts.descriptions = ViewBuilder::Stretched("Descriptions", inside);
    // Takes the same limit of 5 as the star sets of the stage manager view, so both can show a
    // stage with the most goals.
    parts.goalFillBar = GoalTemplates::BuildGoalFillBar(
        "GoalFillBar", inside, ViewBuilder::Centered({0.5f, 0.5f}, {380, 40}, {0, 30}), kMaxGoalSets);
    parts.buttons = ViewBuilder::Stretched("Buttons", inside);
    Transform* buttons = parts.buttons->GetTransform();
    // Two buttons of 190 centred at -110 and 110 leave a gap of 30 and end at 205, within the
    // panel's half width of 230.
    parts.mapButton =
        StageButton("MapButton", buttons, {-110, -230}, {190, 80}, kGreenFace, "Main/stage_result_map");
    parts.nextButton =
        StageButton("NextButton", buttons, {110, -230}, {190, 80}, kGreenFace, "Main/stage_result_next");
    // The strip spans -188 to -132, between the tops of the map and next buttons at -190 and the
    // offer's description line, which starts at -129. That line ends at -103, just below the
    // status description at -100, so a taller offer would run into its neighbours.
    GameObject* offers = Centred("Offers", buttons, {0, -160}, {400, 56});
    GameObject* doubleReward = ViewBuilder::Stretched("DoubleReward", offers->GetTransform());
    parts.doubleReward = doubleReward->AddComponent<DoubleRewardView>();
    // The button covers 5 to 195 and the reward label -200 to 0, so they stand side by side in the
    // strip.
    OfferButton(*parts.doubleReward, doubleReward->GetTransform(), {100, 0});
    parts.doubleReward->SetRewardParts(
        OfferDescription(doubleReward->GetTransform(), "Main/reward_increase_double"),
        StageLabel(Centred("Reward", doubleReward->GetTransform(), {-100, 0}, {200, 40}), 24));
    // Both offers start off. They use the same strip, where the centred clutch button, from -95 to
    // 95, would overlap this one's button and label.
    doubleReward->SetActive(false);
    GameObject* clutchAd = ViewBuilder::Stretched("ClutchAd", offers->GetTransform());
    parts.clutchAd = clutchAd->AddComponent<ClutchAdView>();
    OfferButton(*parts.clutchAd, clutchAd->GetTransform(), {0, 0});
    parts.clutchAd->SetDescriptionParts(
        OfferDescription(clutchAd->GetTransform(), ClutchAdModel::SECOND_CHANCE_DESCRIPTION_TERM));
    clutchAd->SetActive(false);
    parts.resultButtons = parts.buttons->AddComponent<StageResultsButtons>();
    // Both buttons were built with the green face, so they look right before any face is chosen.
    parts.resultButtons->SetParts(kGreenFace, kBlueFace, parts.mapButton->GetComponent<Engine::Image>(),
                                  parts.nextButton->GetComponent<Engine::Image>());
    // The four statuses share these two buttons. Switching one status off hides them for the
    // others too, so the status to show has to be switched on last. The offers are not in the list
    // and follow only their own activation and that of the Buttons group.
    const std::vector<GameObject*> both{parts.mapButton->GetGameObject(), parts.nextButton->GetGameObject()};
    Transform* companions = parts.companions->GetTransform();
    Transform* glows = parts.glows->GetTransform();
    Transform* descriptions = parts.descriptions->GetTransform();
    // The titles show over the header while their status does, hidden with the companions.
    Transform* titles =
        ViewBuilder::Sized("Titles", companions, {0.5f, 0.5f}, {440, 64}, {0, 260})->GetTransform();
    // The four panels lie at the same offsets, so only one can be readable at a time. BuildStatus
    // leaves its panel switched on; choosing one is up to the popup.
    parts.failed = BuildStatus("failed", "Main/stage_result_failed", "Main/stage_result_failed_description",
                               {0.75f, 0.4f, 0.35f, 1}, titles, companions, glows, descriptions, both);
    parts.nice = BuildStatus("nice", "Main/stage_result_nice", "Main/stage_result_nice_description",
                             {0.55f, 0.8f, 0.45f, 1}, titles, companions, glows, descriptions, both);
    parts.great = BuildStatus("great", "Main/stage_result_great", "Main/stage_result_great_description",
                              {0.35f, 0.7f, 0.9f, 1}, titles, companions, glows, descriptions, both);
    parts.wonderful =
        BuildStatus("wonderful", "Main/stage_result_wonderful", "Main/stage_result_wonderful_description",
                    {0.95f, 0.75f, 0.25f, 1}, titles, companions, glows, descriptions, both);
    // Over everything while the bar fills: a tap skips to the next star.
    GameObject* advance = ViewBuilder::Stretched("AdvanceButton", root->GetTransform());
    // The clear image gives the button an area as large as the screen without covering the popup
    // from view.
    ViewBuilder::AddImage(advance, "White", kStageClear);
    parts.advanceButton = advance->AddComponent<Engine::Button>();
    // While active it lies over the map and next buttons and would take their taps, so it starts
    // off.
    advance->SetActive(false);
    parts.audio = root->AddComponent<Engine::AudioSource>();
    // Without this the tick could sound as soon as the popup is activated, before the bar moves.
    parts.audio->SetPlayOnAwake(false);
    parts.audio->SetClip(Engine::AudioClip::Create("StageResultTick", TICK_LENGTH));
    // The source keeps the tick as its clip; the star sound is handed to the popup as a part of
    // its own.
    parts.getStar = Engine::AudioClip::Create("StageResultStar", STAR_SOUND_LENGTH);
    parts.animation = root->AddComponent<Engine::Animation>();
    Engine::AnimationClip fadeIn = Clip(StageResultPopup::FADE_IN_CLIP, RESULT_FADE_IN_LENGTH);
    // The event stands at the very end of the clip, so the bar starts to fill once the fade-in is
    // over. The popup knows it by name; without it nothing in the animation would start the fill.
    fadeIn.events.push_back({RESULT_FADE_IN_LENGTH, StageResultPopup::START_FILLING_EVENT});
    parts.animation->AddClip(fadeIn);
    // Loops, unlike the fade-in, so it can run for as long as the result stays open.
    parts.animation->AddClip(Clip(StageResultPopup::IDLE_CLIP, RESULT_IDLE_LENGTH, true));
    auto* popup = root->AddComponent<StageResultPopup>();
    // Moves the parts away, so nothing may read them after this line.
    popup->SetParts(std::move(parts));
    return popup;
}

// A single title with a clip that plays once; there is no button to close it and no dimmed
// background.
StageTimesUpPopup* StageScreenTemplates::BuildTimesUpPopup(Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("StageTimesUpPopup", parent);
    root->SetActive(false);
    GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {420, 220});
    ViewBuilder::AddImage(panel, "Panel");
    StageTerm(Centred("Title", panel->GetTransform(), {0, 0}, {380, 60}), "Main/stage_times_up", 44);
    auto* animation = root->AddComponent<Engine::Animation>();
    animation->AddClip(Clip(StageTimesUpPopup::DISPLAY_CLIP, TIMES_UP_CLIP_LENGTH));
    auto* popup = root->AddComponent<StageTimesUpPopup>();
    // The root is still inactive here, so the popup has its animation before it first wakes.
    popup->SetAnimation(animation);
    return popup;
}
