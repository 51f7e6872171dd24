#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "ui/kit/IHideable.h"

/// The tutorials' narrator: a line typed letter by letter into a bubble, completed at once by a tap on
/// it, and, when the line awaits the player, a tap anywhere that hands control back.
class ICompanionModel : public IHideable {
public:
    ~ICompanionModel() override = default;
    /// Seconds between the start of a line and its first letter.
    virtual float InitialDelay() const = 0;
    /// Letters per second.
    virtual float TypeSpeed() const = 0;
    /// How many visible letters of the text the bubble shows.
    virtual int MaxVisibleCharacters() const = 0;
    virtual bool IsShowing() const = 0;
    /// The current line, tags included.
    virtual const std::string& Text() const = 0;
    virtual Engine::Event<const std::string&>& OnTextChanged() = 0;
    virtual Engine::Event<bool>& OnDisplayChanged() = 0;
    virtual Engine::Event<bool>& OnBlockInputChanged() = 0;
    virtual Engine::Event<bool>& OnDialogueEndIndicatorChanged() = 0;
    virtual Engine::Event<int>& OnMaxVisibleCharactersChanged() = 0;
    /// Shows the whole line at once while it types, with the click; nothing once it is typed.
    virtual void CompleteTyping() = 0;
    /// Runs the stored tap callback, if any, and forgets it.
    virtual void TouchBlockedScreen() = 0;
    /// Shows the translation of the term (the term itself when it has none).
    virtual void ShowUsingLocalization(const std::string& term) = 0;
    /// Shows the bubble and types the text from its first letter.
    virtual void Show(const std::string& text) = 0;
    /// Stores the callback the next typed line waits for, replacing any earlier one.
    virtual void EnableBlockInput(std::function<void()> onClickCallback) = 0;
    virtual void DisableBlockInput() = 0;
    virtual bool IsTypingFinished() const = 0;
    virtual bool IsBlockInputEnabled() const = 0;
    /// While held, the line being typed stops at the letter it reached and goes on from there, at its
    /// pace, once released: a question asked over the bubble holds it, so no letter passes unread.
    virtual void SetTypingHeld(bool held) = 0;
    virtual bool IsTypingHeld() const = 0;
    /// Hides the bubble; the text, its typing and a stored callback stay.
    void Hide() override = 0;
    virtual void Dispose() = 0;
};
