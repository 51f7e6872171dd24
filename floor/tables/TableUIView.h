/*
 * Declares the view of a table's screen element, which a controller drives through ITableUIView.
 * The template fills Parts and Looks first, then the element wakes, and from then on the interface
 * calls change the heart, the dots, the balloon and the banner. Parts come in as raw pointers but
 * are kept as weak handles, so the view does not own them. Longer effects run as routines, and the
 * balloon's routines share two flags that decide what follows the collect clip.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/tables/ITableUIView.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

class HeartCooldownUI;
class WorldSpaceAnchor;

/// The screen element over one table. It hosts its own routines: the thinking dots, the balloon's
/// resize, the collect clip and the service banner.
class TableUIView final : public CoroutineRunnerBehaviour, public ITableUIView {
public:
    /// The template's name.
    static constexpr const char* TEMPLATE_NAME = "TableUIView";
    /// The balloon's clip when the waiter takes the order.
    static constexpr const char* COLLECT_CLIP = "TableUIView@CollectOrder";
    /// The balloon's clip while a fitting dish is selected.
    static constexpr const char* COMPATIBLE_CLIP = "TableUIView@CompatibleOrder";
    /// Seconds a balloon resize takes.
    static constexpr float RESIZE_DURATION = 0.5f;

    /// The element's parts, set by the template before the element wakes.
    struct Parts {
        // Ties the element to the table's pivot until Dispose.
        WorldSpaceAnchor* anchor = nullptr;
        HeartCooldownUI* fillCooldownUI = nullptr;
        // Order matters: the first dot stays lit while the others come and go.
        std::vector<Engine::GameObject*> thinkingSprites;
        // Handed out by OrdersContainer as the parent for the dish icons.
        Engine::Transform* ordersContainer = nullptr;
        // The whole balloon; it is hidden and scaled through this rectangle.
        Engine::RectTransform* ordersUI = nullptr;
        Engine::Transform* balloonOuterOutlineDetail = nullptr;
        // Shown together with its tail, and only in the selected look.
        Engine::Transform* balloonOuterOutline = nullptr;
        Engine::Image* balloonInnerOutlineDetail = nullptr;
        Engine::Image* balloonDetailBackground = nullptr;
        Engine::Image* balloonBackground = nullptr;
        Engine::Image* outlineBackground = nullptr;
        // Has to hold COLLECT_CLIP and COMPATIBLE_CLIP, which the view plays by name.
        Engine::Animation* animation = nullptr;
        Engine::Image* arrow = nullptr;
        Engine::Text* serviceFeedbackText = nullptr;
        Engine::Text* serviceFeedbackMultiplier = nullptr;
        Engine::Image* serviceFeedbackIcon = nullptr;
        // Sits on the banner's root object, which is active only around its clip.
        Engine::Animation* serveCompleteAnimation = nullptr;
    };
    /// The balloon's colours and shapes.
    struct Looks {
        // Applied while the four balloon images are off, so it is not seen in the collect state.
        Engine::Color collectOrderColor = Engine::Color::White();
        Engine::Color waitingOrderOutlineColor = Engine::Color::Black();
        Engine::Color waitingOrderColor = Engine::Color::White();
        // Used with waitingOrderShape; the selected look has no shape of its own.
        Engine::Color highlightedOrderColor = Engine::Color::White();
        std::string collectOrderShape;
        std::string waitingOrderShape;
    };

    // Call before the element is activated, as Awake already uses the parts.
    void SetParts(const Parts& value);
    void SetLooks(Looks value) { looks = std::move(value); }

    // Raised once per PlayServeSequenceCompleteAnimation, after the banner's clip or at once when
    // there is no banner.
    Engine::Event<>& OnServeComplete() override { return serveComplete; }
    bool TimerActive() const override;
    void SetTimerActive(bool active) override;
    // Null once the container has been destroyed, or if none was set.
    Engine::Transform* OrdersContainer() const override { return ordersContainer.Get(); }
    bool IsTimerIncreasing() const override;
    void SetActive(bool active) override { GetGameObject()->SetActive(active); }
    void SetAnchor(Engine::Transform* pivot) override;
    void SetOrdersBalloonActive(bool active) override;
    void SetTimerFill(float ratio) override;
    void ResetTimerFill() override;
    void SetCollectOrderBackground() override;
    void SetWaitingOrderBackground() override;
    void SetSelectedOrderBackground() override;
    void StartBusyAnimation() override;
    void StopBusyAnimation() override;
    void PlayCompatibleOrderAnimation() override;
    void StopCompatibleOrderAnimation() override;
    void UpdateServiceFeedbackText(const std::string& text, Engine::Color color) override;
    void UpdateServiceFeedbackIcon(const std::string& icon) override;
    void UpdateServiceFeedbackMultiplierText(const std::string& text) override;
    void PlayServeSequenceCompleteAnimation() override;
    void PlayCooldownIncreaseAnimation(float amount) override;
    void EnableArrow(bool enabled) override;
    // True grows the balloon to full size, false shrinks it to 0.8; during the collect clip the
    // choice is only stored.
    void PlayResizeAnimation(bool increasing) override;
    // `nullOrder` chooses the resize after the clip, unless a later PlayResizeAnimation call or a
    // waiting fitting-dish request replaces it.
    void PlayCollectOrderAnimation(bool nullOrder) override;
    void ResetBalloonAnimations() override;
    void SetHeartGlowColor(MatchColor color) override;
    void ResetHeartGlowAnimation() override;
    void ResetHeartCoroutine() override;
    void Dispose() override;

    /// The patience heart.
    HeartCooldownUI* Heart() const { return fillCooldownUI.Get(); }
    /// The balloon's rectangle.
    Engine::RectTransform* OrdersUI() const { return ordersUI.Get(); }
    /// Whether the balloon's collect clip is playing.
    bool IsCollectClipPlaying() const;

protected:
    /// Binds both routines to the element, hides every dot and stops the fitting-dish clip.
    void Awake() override;

private:
    // Endless once dots exist, so it has to be stopped from outside.
    Engine::Routine ThinkingRoutine();
    Engine::Routine ResizeRoutine(Engine::Vector3 target);
    // Waits for the collect clip, then plays either the fitting-dish clip or a resize, not both.
    Engine::Routine CollectOrderRoutine(bool nullOrder);
    Engine::Routine ServeCompleteRoutine();
    // Plays the looping clip at once and clears `compatible`; callers first make sure that the
    // collect clip is not running.
    void PlayCompatibleClip();
    void StartResize(bool increasing);
    /// Colours and shapes the balloon; `imagesEnabled` switches its four images, none leaves them.
    void ApplyBalloonLook(Engine::Color color, const std::string& shape, Engine::Color outlineColor,
                          bool outerOutlineShown, std::optional<bool> imagesEnabled);

    Engine::Event<> serveComplete;
    Engine::Weak<WorldSpaceAnchor> anchor;
    Engine::Weak<HeartCooldownUI> fillCooldownUI;
    // Weak like the other parts, so a destroyed dot reads as null and is skipped.
    std::vector<Engine::Weak<Engine::GameObject>> thinkingSprites;
    Engine::Weak<Engine::Transform> ordersContainer;
    Engine::Weak<Engine::RectTransform> ordersUI;
    Engine::Weak<Engine::Transform> balloonOuterOutlineDetail, balloonOuterOutline;
    Engine::Weak<Engine::Image> balloonInnerOutlineDetail, balloonDetailBackground, balloonBackground,
        outlineBackground;
    // Has to be set before a balloon look is applied; the defaults carry plain colours and no
    // shapes.
    Looks looks;
    Engine::Weak<Engine::Animation> animation;
    Engine::Weak<Engine::Image> arrow;
    Engine::Weak<Engine::Text> serviceFeedbackText, serviceFeedbackMultiplier;
    Engine::Weak<Engine::Image> serviceFeedbackIcon;
    Engine::Weak<Engine::Animation> serveCompleteAnimation;
    Engine::Vector3 bigBalloonScale{1, 1, 1};
    // A resize goes to one of these two fixed scales, so repeated calls do not add up.
    Engine::Vector3 smallBalloonScale{0.8f, 0.8f, 0.8f};
    // Separate holders, so stopping the dots leaves a running resize alone.
    UniqueCoroutine thinkingAnimation;
    UniqueCoroutine resizeAnimation;
    // A fitting-dish request that waits for the collect clip; it is cleared as soon as its clip
    // starts.
    bool compatible = false;
    // The latest resize direction asked for: true means full size.
    bool updatedNullOrder = false;
};
