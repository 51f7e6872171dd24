#include "world/companion/CompanionModel.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {
// Frame times are sums of float steps: a letter due at a frame's time is shown in that frame.
constexpr double TimeTolerance = 1e-4;
}  // namespace

CompanionModel::CompanionModel(const ICompanionSettings& settings, ISoundEffectsModel& soundEffects,
                               ICoroutineRunner* runner,
                               const Quorvane::ILocalizationProvider& localizationProvider)
    : settings(settings),
      soundEffects(soundEffects),
      initialDelay(settings.InitialDelay()),
      typeDelay(1.0 / settings.TypeSpeed()),
      typewriterCoroutine(runner),
      localizationProvider(localizationProvider) {}

CompanionModel::~CompanionModel() {
    Dispose();
}

void CompanionModel::Dispose() {
    typewriterCoroutine.Dispose();
}

int CompanionModel::FullLength() const {
    return Engine::Text::CodePointCount(text);
}

void CompanionModel::SetMaxVisibleCharacters(int value) {
    maxVisibleCharacters = value;
    maxVisibleCharactersChanged.Invoke(value);
}

void CompanionModel::SetText(const std::string& value) {
    text = value;
    textChanged.Invoke(text);
}

void CompanionModel::SetIsShowing(bool value) {
    isShowing = value;
    displayChanged.Invoke(value);
}

void CompanionModel::ShowUsingLocalization(const std::string& term) {
    Show(localizationProvider.GetTranslation(term, true, 0, true, false));
}

void CompanionModel::Show(const std::string& value) {
    SetIsShowing(true);
    SetText(value);
    typewriterCoroutine.Start(Typewriter());
}

Engine::Routine CompanionModel::Typewriter() {
    dialogueEndIndicatorChanged.Invoke(false);
    SetMaxVisibleCharacters(0);
    // Each letter is due at a time counted from the start of the line, so the frames' rounding does not
    // add up over a long line; a letter shows on the first frame that has reached its time. The line's
    // clock runs only while the typing is not held.
    double typed = 0;
    double last = Engine::Time::timeAsDouble();
    const auto tick = [&] {
        const double now = Engine::Time::timeAsDouble();
        if (!typingHeld)
            typed += now - last;
        last = now;
    };
    double due = initialDelay;
    while (typed < due - TimeTolerance) {
        co_yield nullptr;
        tick();
    }
    const int visible = Engine::Text::VisibleLength(text);
    for (int i = 1; i < visible; ++i) {
        SetMaxVisibleCharacters(i);
        due += typeDelay;
        while (typed < due - TimeTolerance) {
            co_yield nullptr;
            tick();
        }
    }
    SetMaxVisibleCharacters(FullLength());
    CheckBlockingInput();
}

void CompanionModel::CompleteTyping() {
    if (maxVisibleCharacters == FullLength())
        return;
    typewriterCoroutine.Stop();
    soundEffects.PlayShortButtonClick();
    SetMaxVisibleCharacters(FullLength());
    CheckBlockingInput();
}

void CompanionModel::CheckBlockingInput() {
    if (!onBlockInputClickCallback)
        return;
    blockInputChanged.Invoke(true);
    dialogueEndIndicatorChanged.Invoke(true);
}

void CompanionModel::EnableBlockInput(std::function<void()> onClickCallback) {
    onBlockInputClickCallback = std::move(onClickCallback);
}

void CompanionModel::TouchBlockedScreen() {
    // One tap answers one wait: a callback stored while this one runs is cleared with it, so a later
    // line that waits for a tap must store its own callback when it is shown, not from inside this one.
    // The callback runs from a copy, as it may replace the stored one while it runs.
    if (std::function<void()> callback = onBlockInputClickCallback)
        callback();
    onBlockInputClickCallback = nullptr;
}

void CompanionModel::Hide() {
    if (isShowing)
        SetIsShowing(false);
}
