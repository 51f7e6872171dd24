#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/records/ShopData.h"
#include "persistence/remote_config/records/LimitedTimeBundleSettings.h"

/// The bundle offers' state machine: which offer is current, whether it is live, and its time left.
class IBundleOfferModel : public IDisposable {
public:
    using TimeSpan = std::chrono::system_clock::duration;
    /// A new current offer was set.
    virtual Engine::Event<>& OnOfferUpdated() = 0;
    /// One tick of the live offer's timer, once a second.
    virtual Engine::Event<>& OnTimeUpdated() = 0;
    virtual Engine::Event<>& OnStateUpdated() = 0;
    /// The offer's popup was dismissed.
    virtual Engine::Event<>& OnPopupClosed() = 0;
    /// The current offer's store product, or none.
    virtual std::optional<std::string> CurrentOfferId() const = 0;
    /// The current offer's title term, or none.
    virtual std::optional<std::string> CurrentOfferName() const = 0;
    /// The finish time minus now; negative once passed.
    virtual TimeSpan FinishBundleTimer() const = 0;
    virtual BundleState State() const = 0;
    /// Stores a different value and raises OnStateUpdated; the same value does nothing.
    virtual void SetState(BundleState value) = 0;
    /// The offers' priority for the popup arbiter.
    virtual int Priority() const = 0;
    /// Whether the current offer lives only until its popup is dismissed; false without one.
    virtual bool OneTime() const = 0;
    /// The current offer's companion; Llama without one.
    virtual CharacterType Character() const = 0;
    virtual void Initialize() = 0;
    /// Ends a live timed offer at its timer's next tick.
    virtual void ForceExpiration() = 0;
    /// The offer's popup was dismissed: a one-time offer ends.
    virtual void PopupClosed() = 0;
};
