#include "online/analytics/FirebaseAnalyticsManager.h"

#include <atomic>

#include "common/analytics/IAnalyticsManager.h"
#include "online/firebase/IFirebaseManager.h"

using Platform::Analytics::Parameters;

namespace {

/// The first `count` characters of a UTF-8 text (a character is one code point; a broken sequence
/// counts byte by byte).
std::string FirstCharacters(const std::string& text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
        auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        std::size_t next = at + 1;
        while (next < text.size() && next < at + length &&
               (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        at = next;
    }
    return text.substr(0, at);
}

}  // namespace

FirebaseAnalyticsManager::FirebaseAnalyticsManager(
    std::function<IFirebaseManager*()> hub, std::shared_ptr<Platform::Analytics::AnalyticsRecorder> journal)
    : core(std::make_shared<Core>()) {
    core->hub = std::move(hub);
    core->journal = std::move(journal);
}

std::string FirebaseAnalyticsManager::ToFirebaseText(const Platform::Analytics::Value& value) {
    return FirstCharacters(Platform::Analytics::ToText(value), MaxParameterLength);
}

void FirebaseAnalyticsManager::SendFirebaseEvent(const std::string& eventName,
                                                 const Parameters& customParams) {
    Parameters texts;
    for (const auto& [key, value] : customParams)
        texts.emplace(key, ToFirebaseText(value));
    IFirebaseManager* hub = core->hub ? core->hub() : nullptr;
    // One lock over the check of the hub's state and the queue, so an event cannot slip in after the
    // held ones were dispatched, nor be logged ahead of them. The hub reports the check over just
    // before it raises the result the held events wait for: until they are dispatched, later events
    // join them instead of overtaking them.
    std::lock_guard lock(core->mutex);
    if (hub != nullptr && (core->subscribed || hub->IsCheckingDependencies())) {
        if (!core->subscribed) {
            core->subscribed = true;
            std::weak_ptr<Core> weak = core;
            // The result may be raised on another thread as soon as the handler is added, before its
            // token is stored; the token is stored under the sink's lock, which Dispatch takes first.
            auto token = std::make_shared<std::atomic<Engine::EventToken>>(0);
            token->store(hub->OnFirebaseDependenciesResult().Add([weak, hub, token](DependencyStatus status) {
                if (auto alive = weak.lock())
                    Dispatch(*alive, status);
                hub->OnFirebaseDependenciesResult().Remove(token->load());
            }));
            // The check may have ended between the look at its state above and the handler joining, its
            // result raised without this handler: then nothing would ever dispatch what waits here, and
            // every later event would wait with it. Once the handler has joined, a check still running
            // is sure to call it.
            if (!hub->IsCheckingDependencies()) {
                core->subscribed = false;
                hub->OnFirebaseDependenciesResult().Remove(token->load());
            }
        }
        if (core->subscribed) {
            core->pending.emplace_back(eventName, std::move(texts));
            return;
        }
    }
    if (hub == nullptr || !hub->Available() || !core->journal)
        return;
    core->journal->Record(eventName, texts);
}

void FirebaseAnalyticsManager::DispatchPendingFirebaseEvents(DependencyStatus status) {
    Dispatch(*core, status);
}

void FirebaseAnalyticsManager::Dispatch(Core& core, DependencyStatus status) {
    IFirebaseManager* hub = core.hub ? core.hub() : nullptr;
    std::lock_guard lock(core.mutex);
    core.subscribed = false;
    auto pending = std::move(core.pending);
    core.pending.clear();
    if (status != DependencyStatus::Available || hub == nullptr || !hub->Available() || !core.journal)
        return;
    for (const auto& [name, params] : pending)
        core.journal->Record(name, params);
}

void FirebaseAnalyticsManager::FirebaseTutorialStart(IAnalyticsManager& facade) {
    facade.SendSafeEvent([&] { SendFirebaseEvent("tutorial_begin", {}); });
}

void FirebaseAnalyticsManager::FirebaseTutorialEnd(IAnalyticsManager& facade) {
    facade.SendSafeEvent([&] { SendFirebaseEvent("tutorial_complete", {}); });
}

void FirebaseAnalyticsManager::FirebaseHardCurrencyEarned(IAnalyticsManager& facade, int amount) {
    facade.SendSafeEvent([&] {
        SendFirebaseEvent("earn_virtual_currency",
                          {{"virtual_currency_name", std::string("Hard")}, {"value", amount}});
    });
}

void FirebaseAnalyticsManager::FirebaseHardCurrencySpent(IAnalyticsManager& facade, int amount,
                                                         HardCurrencySpentSource source) {
    facade.SendSafeEvent([&] {
        SendFirebaseEvent("spend_virtual_currency",
                          {{"virtual_currency_name", std::string("Hard")},
                           {"item_name", std::string(HardCurrencySpentSourceName(source))},
                           {"value", amount}});
    });
}

void FirebaseAnalyticsManager::FirebaseLevelUp(IAnalyticsManager& facade) {
    facade.SendSafeEvent([&] { SendFirebaseEvent("level_up", {}); });
}
