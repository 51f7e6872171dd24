#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// The narrator's speech bubble on the persistent UI: a tap on the bubble completes the line, and the
/// full-screen block button, with the tap indicator, takes the tap a finished line waits for.
class CompanionView final : public Engine::Behaviour {
public:
    static constexpr const char* SHOW_CLIP = "Show";
    static constexpr const char* HIDE_CLIP = "Hide";
    static constexpr const char* TAP_INDICATOR_CLIP = "TapIndicator";

    struct Parts {
        Engine::Canvas* canvas = nullptr;
        Engine::Animation* animation = nullptr;
        Engine::Button* completeButton = nullptr;
        Engine::Button* blockButton = nullptr;
        Engine::Image* dialogTapIndicator = nullptr;
        Engine::Image* completeButtonImage = nullptr;
        Engine::Text* body = nullptr;
        Engine::RectTransform* bubble = nullptr;
    };
    /// The bubble's objects under `parent`, switched off until the narrator first shows.
    static CompanionView* Build(Engine::Transform* parent);
    void SetParts(const Parts& parts);

    /// Connects the two buttons' clicks to the view's events.
    void Initialize();
    /// Disconnects them.
    void Dispose();
    bool Initialized() const { return initialized; }

    /// Enables the view and plays the show or the hide animation.
    void SetDisplay(bool show);
    /// The block button, with the image shown under it.
    void EnableBlockButton(bool enabled);
    void EnableCompleteButton(bool enabled);
    /// Both buttons.
    void EnableButtons(bool interactable);
    /// The tap indicator, and its clip.
    void EnableDialogTapIndicator(bool enabled);
    void PlayShowAnimation();
    void PlayHideAnimation();
    /// The canvas is enabled.
    bool IsShowing() const;
    const std::string& BodyText() const;
    void SetBodyText(const std::string& text);
    int BodyTextVisibleCharacters() const;
    void SetBodyTextVisibleCharacters(int count);

    /// Raised by a click of the block button.
    Engine::Event<>& OnBlockButtonClicked() { return blockButtonClicked; }
    /// Raised by a click of the bubble.
    Engine::Event<>& OnCompleteButtonClicked() { return completeButtonClicked; }

    Engine::Button* BlockButton() const { return blockButton.Get(); }
    Engine::Button* CompleteButton() const { return completeButton.Get(); }
    Engine::Image* DialogTapIndicator() const { return dialogTapIndicator.Get(); }
    Engine::Animation* Animation() const { return animation.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetViewEnabled(bool value);
    /// Puts the bubble where the screen it speaks over leaves room, clear of its HUD, of the tutorial's
    /// hand and of an open popup's marked panel (CompanionKeepClear).
    void PlaceBubble();
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();
    void HandleBlockButtonClick() { blockButtonClicked.Invoke(); }
    void HandleCompleteButtonClick();

    Engine::Weak<Engine::Canvas> canvas;
    Engine::Weak<Engine::Animation> animation;
    Engine::Weak<Engine::Button> completeButton;
    Engine::Weak<Engine::Button> blockButton;
    Engine::Weak<Engine::Image> dialogTapIndicator;
    Engine::Weak<Engine::Image> completeButtonImage;
    Engine::Weak<Engine::Text> body;
    Engine::Weak<Engine::RectTransform> bubble;
    Engine::Event<> blockButtonClicked;
    Engine::Event<> completeButtonClicked;
    bool initialized = false;
    // A finished line asked for the block button while the show animation played.
    bool blockButtonAwaited = false;
    // The place the bubble stands in, of those of a stage or of the saga map.
    int slotIndex = 0;
    bool slotsInStage = false;
};
