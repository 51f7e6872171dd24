/*
 * Holds one narrator line at a time and reveals it letter by letter, raising an event for each
 * change. Show raises display and text and starts the typewriter, which ends, as CompleteTyping
 * does, by looking for a stored tap callback. Only if there is one does the line ask for blocked
 * input; TouchBlockedScreen then runs the callback and clears it.
 */
#pragma once

#include <functional>
#include <string>

#include "common/audio/ISoundEffectsModel.h"
#include "engine/core/Routine.h"
#include "foundation/data/ILocalizationProvider.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "persistence/remote_config/interfaces/progress/ICompanionSettings.h"
#include "world/companion/ICompanionModel.h"

class ICoroutineRunner;

/// The narrator's text and typing. The initial delay and the typing speed are taken once, with the
/// settings of the moment, and serve every letter of the session.
class CompanionModel final : public ICompanionModel {
public:
    /// Everything given must outlive the model; `runner` hosts the typewriter.
    CompanionModel(const ICompanionSettings& settings, ISoundEffectsModel& soundEffects,
                   ICoroutineRunner* runner, const Quorvane::ILocalizationProvider& localizationProvider);
    ~CompanionModel() override;
    CompanionModel(const CompanionModel&) = delete;
    CompanionModel& operator=(const CompanionModel&) = delete;

    // Read from the settings on each call, so this and TypeSpeed can differ from the copies the
    // typewriter uses.
    float InitialDelay() const override { return settings.InitialDelay(); }
    float TypeSpeed() const override { return settings.TypeSpeed(); }
    int MaxVisibleCharacters() const override { return maxVisibleCharacters; }
    bool IsShowing() const override { return isShowing; }
    const std::string& Text() const override { return text; }
    Engine::Event<const std::string&>& OnTextChanged() override { return textChanged; }
    Engine::Event<bool>& OnDisplayChanged() override { return displayChanged; }
    Engine::Event<bool>& OnBlockInputChanged() override { return blockInputChanged; }
    Engine::Event<bool>& OnDialogueEndIndicatorChanged() override { return dialogueEndIndicatorChanged; }
    Engine::Event<int>& OnMaxVisibleCharactersChanged() override { return maxVisibleCharactersChanged; }
    void CompleteTyping() override;
    void TouchBlockedScreen() override;
    void ShowUsingLocalization(const std::string& term) override;
    void Show(const std::string& value) override;
    // Only stores the callback: it must be in place before the line is complete, as that is when
    // blocking is announced.
    void EnableBlockInput(std::function<void()> onClickCallback) override;
    void DisableBlockInput() override { onBlockInputClickCallback = nullptr; }
    bool IsTypingFinished() const override { return maxVisibleCharacters == FullLength(); }
    bool IsBlockInputEnabled() const override { return onBlockInputClickCallback != nullptr; }
    // Holding stops the line's clock, initial delay included, so the remaining letters come later
    // by the time held. CompleteTyping still works, and the hold carries over to the next line.
    void SetTypingHeld(bool held) override { typingHeld = held; }
    bool IsTypingHeld() const override { return typingHeld; }
    void Hide() override;
    void Dispose() override;

private:
    void SetMaxVisibleCharacters(int value);
    void SetText(const std::string& value);
    void SetIsShowing(bool value);
    // Counts code points, not bytes. The typewriter's last step jumps to this value, which is what
    // makes IsTypingFinished true.
    int FullLength() const;
    void CheckBlockingInput();
    Engine::Routine Typewriter();

    bool isShowing = false;
    bool typingHeld = false;
    int maxVisibleCharacters = 0;
    std::string text;
    std::function<void()> onBlockInputClickCallback;
    const ICompanionSettings& settings;
    ISoundEffectsModel& soundEffects;
    double initialDelay;
    // Seconds per letter, so the speed must be above zero. At 20 letters a second it is 0.05;
    // after an initial delay of 0.5 the fifth letter is due at 0.7.
    double typeDelay;
    UniqueCoroutine typewriterCoroutine;
    const Quorvane::ILocalizationProvider& localizationProvider;
    Engine::Event<const std::string&> textChanged;
    Engine::Event<bool> displayChanged;
    Engine::Event<bool> blockInputChanged;
    Engine::Event<bool> dialogueEndIndicatorChanged;
    Engine::Event<int> maxVisibleCharactersChanged;
};
