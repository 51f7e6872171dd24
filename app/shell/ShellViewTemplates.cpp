/*
 * Builds the shell's UI object trees in code and registers the builders under the paths by which
 * they are later instantiated. A builder makes its root under the given parent, adds images, texts
 * and buttons as children, then adds the view component and hands it the parts it drives. The
 * persistent UI collects the pieces of several such builders into one parts struct. The popups
 * built here start switched off and wait to be activated. Register has to run before
 * UIManager::CreateViews, which instantiates its roots by these paths.
 */
#include "app/shell/ShellViewTemplates.h"

#include <string>

#include "app/shell/CloseGamePopupUIView.h"
#include "app/shell/CloseGamePopupViewFactory.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/shell/IAPWaitingFeedbackUIView.h"
#include "common/shell/PauseHandlerView.h"
#include "common/shell/SceneTransitionsManager.h"
#include "common/shell/SettingsButtonUIView.h"
#include "economy/energy/EnergyUIPopup.h"
#include "economy/energy/EnergyUIPopupTemplate.h"
#include "economy/quests/top_bar/ObjectivePointsParticles.h"
#include "economy/wallets/HardCurrencyParticles.h"
#include "economy/wallets/SoftCurrencyParticles.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetization/ads/placements/RandomRewardTemplates.h"
#include "monetization/ads/placements/RandomRewardView.h"
#include "monetization/consent/AppTrackingTransparencyView.h"
#include "monetization/shop/bundles/PopupBundleOfferView.h"
#include "monetization/shop/screen/ShopTemplates.h"
#include "monetization/store/purchases/IAPPurchaseErrorPopupUIView.h"
#include "online/notifications/LocalNotificationsPopup.h"
#include "online/notifications/LocalNotificationsPopupTemplate.h"
#include "service/screens/StageCompletedPopup.h"
#include "settings/language/LanguageSelectionUIViewFactory.h"
#include "settings/rate_us/RateUsPopup.h"
#include "settings/rate_us/RateUsPopupTemplate.h"
#include "settings/screen/SettingsUIViewFactory.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"
#include "ui/kit/particles/UIParticles.h"
#include "ui/kit/particles/UIParticlesManager.h"
#include "ui/shell/ToastView.h"
#include "ui/shell/TopBarUIView.h"
#include "world/companion/CompanionView.h"
#include "world/restaurants/UnlockableRestaurantUIView.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

constexpr float kFadeClipLength = 0.3f;
constexpr float kTopBarClipLength = 0.3f;
constexpr float kToastClipLength = 2.0f;
// Each pause length is also the time of that state's ready event in BuildPauseOverlay, so changing
// one moves the clip's end and the event together.
constexpr float kPauseClipLength = 0.5f;
constexpr float kFastPauseClipLength = 0.15f;

using ViewBuilder::AddImage;
using ViewBuilder::Sized;
using ViewBuilder::Stretched;

// The cast is unchecked: the object must have been made with a RectTransform, as ScreenRoot and
// BuildTopBar do through CreateWith. A plain Transform here would be undefined behaviour.
RectTransform* RectOf(GameObject* go) {
    return static_cast<RectTransform*>(go->GetTransform());
}

// The text starts empty and gets its words in one of two ways: a term adds a localizer that
// supplies them, while an empty term leaves the label to whoever holds the returned pointer.
Engine::Text* AddLabel(GameObject* go, const std::string& term, float fontSize,
                       Engine::Color color = Engine::Color::Black()) {
    Engine::Text* text = ViewBuilder::AddText(go, "", fontSize, color);
    // Without this test a label written by a controller would also carry a localizer, and two
    // owners would compete for its text.
    if (!term.empty())
        go->AddComponent<TextLocalizer>()->SetTerm(term);
    return text;
}

// A screen root: a canvas with a raycaster, drawn on the layer.
GameObject* ScreenRoot(const std::string& name, Engine::Transform* parent, CanvasId layer) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    ViewBuilder::SortOnLayer(go, layer);
    go->AddComponent<Engine::GraphicRaycaster>();
    return go;
}

// Sets a name and a length and nothing else; a caller that needs events adds them to its own copy
// before handing the clip on, as BuildPauseOverlay does.
Engine::AnimationClip Clip(std::string name, float length) {
    Engine::AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    return clip;
}

// Makes the black child complete before the manager joins the root, so the fade can already be
// found below it when the manager is set up.
GameObject* BuildSceneTransitions(Engine::Transform* parent) {
    GameObject* root = ScreenRoot("SceneTransitionsManager", parent, CanvasId::Transition);
    GameObject* black = Stretched("BlackFade", root->GetTransform());
    Engine::Image* image = AddImage(black, "White", Engine::Color::Black());
    // The image starts disabled, so a new instance hides nothing until the fade is told to;
    // UIManager::CreateViews does that at once with SetBlackScreen(true).
    image->SetEnabled(false);
    auto* clips = black->AddComponent<Engine::Animation>();
    clips->AddClip(Clip(FadeToBlackSceneTransition::FADE_IN_CLIP, kFadeClipLength));
    clips->AddClip(Clip(FadeToBlackSceneTransition::FADE_OUT_CLIP, kFadeClipLength));
    // Fades run while the game is paused.
    clips->SetUnscaledTime(true);
    black->AddComponent<FadeToBlackSceneTransition>();
    root->AddComponent<SceneTransitionsManager>();
    return root;
}

ToastView* BuildToast(Engine::Transform* parent) {
    GameObject* toast = Sized("Toast", parent, {0.5f, 0.5f}, {420, 90});
    // Taps pass through the toast's background to whatever lies under it.
    AddImage(toast, "Toast")->SetRaycastTarget(false);
    Engine::Text* message =
        AddLabel(Stretched("Message", toast->GetTransform()), "", 28, Engine::Color::White());
    // A long message shrinks into the toast, in its middle.
    message->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    message->SetAutoSizing(true);
    // The upper bound equals the label's starting size, so text can only shrink: a short message
    // stays at 28, and a long one goes down to 16 at the least.
    message->SetFontSizeRange(16, 28);
    toast->AddComponent<Engine::Animation>()->AddClip(Clip("Toast@ShowAnimation", kToastClipLength));
    return toast->AddComponent<ToastView>();
}

// Returns the bar and also writes the settings button's view to `settingsButton`, because
// BuildPersistentUI passes the two on as separate parts.
GameObject* BuildTopBar(Engine::Transform* parent, SettingsButtonUIView*& settingsButton) {
    GameObject* bar = GameObject::CreateWith<RectTransform>("TopBar", parent);
    RectTransform* rect = RectOf(bar);
    // Anchors on both top corners with a zero width delta make the bar as wide as its parent, and
    // the top pivot hangs it from the upper edge. Under a parent 1080 wide it measures 1080 by
    // 110, and it follows when the parent's width changes.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 110});
    rect->SetAnchoredPosition({0, 0});
    AddImage(bar, "TopBar");
    // Anchored to the middle of the bar's right edge, so the button keeps its distance of 60 from
    // that edge at every screen width.
    GameObject* settings = Sized("SettingsButtonUIView", bar->GetTransform(), {1, 0.5f}, {80, 80}, {-60, 0});
    GameObject* button = Stretched("SettingsButton", settings->GetTransform());
    AddImage(button, "Circle", {0.96f, 0.91f, 0.85f, 1});
    auto* interact = button->AddComponent<Engine::Button>();
    // The icons only show: taps go through them to the button.
    GameObject* cog = Stretched("CogIcon", button->GetTransform());
    AddImage(cog, "SettingsCogIcon")->SetRaycastTarget(false);
    GameObject* pause = Stretched("PauseIcon", button->GetTransform());
    AddImage(pause, "SettingsPauseIcon")->SetRaycastTarget(false);
    // The cog and the pause icon fill the same button, so one of them has to start hidden; the cog
    // is the one shown first.
    pause->SetActive(false);
    settingsButton = settings->AddComponent<SettingsButtonUIView>();
    settingsButton->SetParts(interact, cog, pause);
    auto* clips = bar->AddComponent<Engine::Animation>();
    clips->AddClip(Clip(TopBarUIView::SLIDE_IN_CLIP, kTopBarClipLength));
    clips->AddClip(Clip(TopBarUIView::SLIDE_OUT_CLIP, kTopBarClipLength));
    bar->AddComponent<TopBarUIView>();
    return bar;
}

PauseHandlerView* BuildPauseOverlay(Engine::Transform* parent) {
    GameObject* overlay = Stretched("PauseHandler", parent);
    AddImage(overlay, "White", {0, 0, 0, 0.5f});
    auto* animator = overlay->AddComponent<Engine::Animator>();
    // The two states differ only in length. Each fires ReadyToShowContent at its very end: "Pause"
    // at 0.5 and "PauseFast" at 0.15. The event's name is a plain string, so it must stay the same
    // as the one its receiver listens for.
    for (auto [state, length] :
         {std::pair{"Pause", kPauseClipLength}, std::pair{"PauseFast", kFastPauseClipLength}}) {
        Engine::AnimationClip clip = Clip(state, length);
        clip.events.push_back({length, "ReadyToShowContent"});
        animator->AddState(state, clip);
    }
    // The pause holds the time scale at 0; its overlay still plays.
    animator->SetUnscaledTime(true);
    return overlay->AddComponent<PauseHandlerView>();
}

// Makes an empty, full-size object that carries only the component. It is switched off before the
// component is added, so the component's set-up does not run at build time.
template <class T>
T* Placeholder(const std::string& name, Engine::Transform* parent) {
    GameObject* go = Stretched(name, parent);
    go->SetActive(false);
    return go->AddComponent<T>();
}

// A part of the persistent UI that draws, and takes taps, above the maps' screens.
GameObject* OverTheMaps(GameObject* part) {
    // Gives an existing object its own place in the layer order and its own raycaster, unlike
    // ScreenRoot, which makes a new object. It returns the same object so that the call can wrap
    // the one that builds it.
    ViewBuilder::SortOnLayer(part, CanvasId::PersistentUIOverlays);
    part->AddComponent<Engine::GraphicRaycaster>();
    return part;
}

GameObject* BuildPersistentUI(Engine::Transform* parent) {
    GameObject* root = ScreenRoot("PersistentUI", parent, CanvasId::PersistentUI);
    Engine::Transform* t = root->GetTransform();
    // Filled in as the children are made and handed over in one go at the end, so the view never
    // sees a half-built HUD.
    PersistentUIView::Parts parts;
    // Sibling order is draw order: world-placed UI lowest, the cloud-save conflict highest. The top bar
    // stays on the HUD's own layer, under the menus and popups that the maps' screens open; everything
    // after the bar is on the overlays' layer above those screens, in the same order. The toast answers
    // a tap on the floor above the table or order it names, so it draws over the floor's balloons and
    // hearts; it takes no taps, so its layer has no raycaster.
    parts.worldUIContainer = RectOf(Stretched("WorldUIContainer", t));
    parts.topBar = RectOf(BuildTopBar(t, parts.settingsButton));
    GameObject* toastLayer = Stretched("ToastContainer", t);
    ViewBuilder::SortOnLayer(toastLayer, CanvasId::PersistentUIOverlays);
    parts.toast = BuildToast(toastLayer->GetTransform());
    parts.fullScreenUIContainer = RectOf(OverTheMaps(Stretched("FullScreenUIContainer", t)));
    parts.popupsContainer = RectOf(OverTheMaps(Stretched("PopupsContainer", t)));
    Engine::Transform* popups = parts.popupsContainer;
    // The order of these calls is the popups' sibling order inside their container, so moving a
    // line changes which popup is drawn over which.
    parts.energyPopup = EnergyUIPopupTemplate::Build(popups);
    parts.randomReward = RandomRewardTemplates::Build(popups);
    parts.stageCompletedPopup = Placeholder<StageCompletedPopup>("StageCompletedPopup", popups);
    parts.unlockableRestaurantUIView = UnlockableRestaurantUIView::Build(popups);
    parts.popupBundle = ShopTemplates::BuildPopupBundleOffer(popups);
    parts.rateUsPopup = RateUsPopupTemplate::Build(popups);
    parts.localNotificationsPopup = LocalNotificationsPopupTemplate::Build(popups);
    parts.feedbackContainer = RectOf(OverTheMaps(Stretched("FeedbackContainer", t)));
    // The companion sits in the feedback container, which comes after the popups and so draws
    // above them. UIManager also places the purchase-waiting overlay and the earned-item views in
    // this container.
    parts.companionView = CompanionView::Build(parts.feedbackContainer);
    // Built after the feedback container, so the pause shade covers the popups and the companion,
    // and only the cloud-save conflict comes above it.
    parts.pauseHandler = BuildPauseOverlay(t);
    OverTheMaps(parts.pauseHandler->GetGameObject());
    parts.cloudSaveConflictContainer = RectOf(OverTheMaps(Stretched("CloudSaveConflictContainer", t)));
    root->AddComponent<PersistentUIView>()->SetParts(parts);
    return root;
}

// Returns a recipe, not an object: each run of the builder makes one new 48 by 48 icon. For "Coin"
// both the prefab and its icons are named "CoinParticle". The sprite's name is captured by value
// because the prefab outlives this call.
Engine::Prefab ParticleIcon(const std::string& sprite) {
    return {sprite + "Particle", [sprite](Engine::Transform* parent) {
                GameObject* icon = Sized(sprite + "Particle", parent, {0.5f, 0.5f}, {48, 48});
                AddImage(icon, sprite)->SetRaycastTarget(false);
                return icon;
            }};
}

GameObject* BuildParticles(Engine::Transform* parent) {
    GameObject* root = ScreenRoot("UIParticlesManager", parent, CanvasId::UIParticles);
    // The type parameter picks the component class and falls back to UIParticles. It cannot be
    // deduced from the arguments, so a caller that wants another class has to spell out
    // operator().
    auto system = [root]<class T = UIParticles>(const std::string& name, const std::string& sprite) {
        // Built inactive, so that the system's own set-up on creation finds its template.
        GameObject* object = Stretched(name, root->GetTransform());
        object->SetActive(false);
        auto* particles = object->AddComponent<T>();
        particles->SetSpriteTemplate(ParticleIcon(sprite));
        object->SetActive(true);
        return particles;
    };
    UIParticles* soft = system.operator()<SoftCurrencyParticles>("SoftCurrencyParticles", "Coin");
    UIParticles* hard = system.operator()<HardCurrencyParticles>("HardCurrencyParticles", "Gem");
    UIParticles* quest = system.operator()<ObjectivePointsParticles>("QuestProgressParticles", "Circle");
    UIParticles* stage = system("StageCompletionParticles", "Star");
    // All four pointers have the same static type, so the compiler would not notice two of them
    // swapped; the order must stay soft, hard, quest, stage.
    root->AddComponent<UIParticlesManager>()->SetSystems(soft, hard, quest, stage);
    return root;
}

// `position` is measured from the parent's centre. `term` is a localization term, not the text
// itself; an empty one gives a button with a blank label.
ButtonBehaviourUI* BuildButton(const std::string& name, Engine::Transform* parent, Vector2 position,
                               const std::string& term) {
    GameObject* go = Sized(name, parent, {0.5f, 0.5f}, {170, 70}, position);
    AddImage(go, "Button");
    AddLabel(Stretched("Label", go->GetTransform()), term, 30)
        ->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    return go->AddComponent<ButtonBehaviourUI>();
}

GameObject* BuildCloseGamePopup(Engine::Transform* parent) {
    GameObject* root = Stretched("CloseGamePopupUIView", parent);
    // Opening a screen is activating it: the popup waits hidden until it is asked for.
    root->SetActive(false);
    // The question stands above everything the game shows, the narrator's bubble included: its shade
    // dims them all while it waits for an answer.
    root->AddComponent<Engine::Canvas>();
    // The popup needs a canvas of its own for this: without one it would be drawn on the layer of
    // whatever it is instantiated under.
    ViewBuilder::SortOnLayer(root, CanvasId::PersistentUIPopups);
    root->AddComponent<Engine::GraphicRaycaster>();
    AddImage(root, "White", {0, 0, 0, 0.6f});
    GameObject* panel = Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, {440, 300});
    AddImage(panel, "Panel");
    AddLabel(Sized("Title", panel->GetTransform(), {0.5f, 1}, {400, 50}, {0, -50}),
             "Generic/close_game_title", 36);
    AddLabel(Sized("Body", panel->GetTransform(), {0.5f, 0.5f}, {400, 80}, {0, 20}),
             "Generic/close_game_body", 26);
    // The buttons are 170 wide and centred at -105 and 105, so they span -190 to -20 and 20 to
    // 190. That leaves a gap of 40 between them and keeps both inside the panel, which reaches
    // from -220 to 220.
    ButtonBehaviourUI* reject =
        BuildButton("RejectButton", panel->GetTransform(), {-105, -95}, "Generic/close_game_reject");
    ButtonBehaviourUI* accept =
        BuildButton("AcceptButton", panel->GetTransform(), {105, -95}, "Generic/close_game_accept");
    // Accept goes first here although reject is built first. Both have the same type, so a swap
    // would compile and turn the player's answer around.
    root->AddComponent<CloseGamePopupUIView>()->SetButtons(accept, reject);
    return root;
}

// Has no canvas of its own, unlike the close-game popup, so it draws on the layer of the parent it
// is instantiated under.
GameObject* BuildIAPPurchaseErrorPopup(Engine::Transform* parent) {
    GameObject* root = Stretched("IAPPurchaseErrorPopupUIView", parent);
    root->SetActive(false);
    AddImage(root, "White", {0, 0, 0, 0.6f});
    GameObject* panel = Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, {460, 320});
    AddImage(panel, "Panel");
    // The controller writes both texts before it opens the popup.
    Engine::Text* title =
        AddLabel(Sized("Title", panel->GetTransform(), {0.5f, 1}, {420, 50}, {0, -50}), "", 34);
    // With a height of 120 around y 15 the text reaches down to -45, and the button's top is at
    // -70. A taller text box has only these 25 units before the two overlap.
    Engine::Text* description =
        AddLabel(Sized("Description", panel->GetTransform(), {0.5f, 0.5f}, {420, 120}, {0, 15}), "", 24);
    ButtonBehaviourUI* button =
        BuildButton("OkButton", panel->GetTransform(), {0, -105}, "Generic/generic_ok");
    root->AddComponent<IAPPurchaseErrorPopupUIView>()->SetParts(title, description, button);
    return root;
}

// Laid out like the purchase error but taller, for a long text: the description ends at y -130 and
// the button starts at -165, inside a panel that ends at -260.
GameObject* BuildTrackingConsentPopup(Engine::Transform* parent) {
    GameObject* root = Stretched("AppTrackingTransparencyUIView", parent);
    root->SetActive(false);
    AddImage(root, "White", {0, 0, 0, 0.6f});
    GameObject* panel = Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, {460, 520});
    AddImage(panel, "Panel");
    // The controller fills in the text when it opens the popup.
    Engine::Text* description =
        AddLabel(Sized("Description", panel->GetTransform(), {0.5f, 0.5f}, {400, 360}, {0, 50}), "", 24);
    ButtonBehaviourUI* button =
        BuildButton("Button", panel->GetTransform(), {0, -200}, "Generic/ad_tracking_popup_button");
    root->AddComponent<AppTrackingTransparencyView>()->SetParts(description, button);
    return root;
}

// The shade remains a raycast target, so it takes the taps meant for the screen below while a
// purchase is pending. The view has no parts to receive, as the message comes from its localizer.
GameObject* BuildIAPWaitingFeedback(Engine::Transform* parent) {
    GameObject* root = Stretched("IAPWaitingFeedback", parent);
    root->SetActive(false);
    AddImage(root, "White", {0, 0, 0, 0.6f});
    AddLabel(Sized("Message", root->GetTransform(), {0.5f, 0.5f}, {420, 60}), "Generic/iap_waiting", 32,
             Engine::Color::White());
    root->AddComponent<IAPWaitingFeedbackUIView>();
    return root;
}

}  // namespace

// Stores the builders only; objects are made when a path is instantiated.
// UIManager::InstantiateView looks for the view on the returned root itself, so a builder must put
// its view component there and not on a child.
void ShellViewTemplates::Register() {
    Engine::Resources::RegisterPrefab(UIManager::SCENE_TRANSITIONS_PATH, BuildSceneTransitions);
    Engine::Resources::RegisterPrefab(UIManager::PERSISTENT_UI_PATH, BuildPersistentUI);
    Engine::Resources::RegisterPrefab(UIManager::PARTICLES_PATH, BuildParticles);
    Engine::Resources::RegisterPrefab(UIManager::IAP_WAITING_FEEDBACK_PATH, BuildIAPWaitingFeedback);
    Engine::Resources::RegisterPrefab(CloseGamePopupViewFactory::TEMPLATE_PATH, BuildCloseGamePopup);
    Engine::Resources::RegisterPrefab(AppTrackingTransparencyView::TEMPLATE_PATH, BuildTrackingConsentPopup);
    Engine::Resources::RegisterPrefab(IAPPurchaseErrorPopupUIView::TEMPLATE_PATH, BuildIAPPurchaseErrorPopup);
    // These two factories know their own paths and builders, so they register themselves.
    SettingsUIViewFactory::RegisterTemplate();
    LanguageSelectionUIViewFactory::RegisterTemplate();
}
