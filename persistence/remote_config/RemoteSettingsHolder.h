#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Event.h"
#include "foundation/core/Exceptions.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/threading/MainThread.h"
#include "persistence/remote_config/RemoteConfigObject.h"
#include "persistence/remote_config/interfaces/SettingsRef.h"

namespace Quorvane::RemoteConfig {

/// The list of holder instances, so tests can forget them all when they build the registry again.
class RemoteSettingsHolders {
public:
    /// Forgets every holder instance made so far.
    static void ResetForTests();
    /// Adds a function that forgets one holder's instance.
    static void RegisterReset(void (*reset)());
};

/// What every typed settings holder shares: its single instance, the reads through the registry's value
/// object of its key (`Object`), and `OnUpdate`, raised on the main thread after each change of that value.
///
/// A holder never keeps a value: every read asks the registry, so it sees the value last stored there,
/// also when that happened a moment ago on another thread.
template <class Derived, class Record, RemoteConfigObject<Record>* (*Object)()>
class RemoteSettingsHolder {
public:
    /// The single holder, made on first use; throws InvalidOperationException before the registry is
    /// initialized.
    static Derived& Instance() {
        std::lock_guard lock(CreationMutex());
        auto& instance = Slot();
        if (!instance) {
            RemoteConfigObject<Record>* object = Object();
            if (object == nullptr) {
                throw Quorvane::InvalidOperationException(
                    Quorvane::Json::Detail::Demangle(typeid(Derived)) +
                    " needs the remote settings to be initialized first.");
            }
            auto made = std::make_unique<Derived>();
            made->Subscribe(*object);
            instance = std::move(made);
            RemoteSettingsHolders::RegisterReset(&Reset);
        }
        return *instance;
    }

    RemoteSettingsHolder(const RemoteSettingsHolder&) = delete;
    RemoteSettingsHolder& operator=(const RemoteSettingsHolder&) = delete;

protected:
    RemoteSettingsHolder() = default;
    ~RemoteSettingsHolder() = default;

    /// The registry's current value of the key.
    std::shared_ptr<const Record> Current() const { return Object()->Value(); }

    /// One member of the current value, read through its getter and kept alive with the value.
    template <class Member, class Owner>
    SettingsRef<Member> Part(const Member& (Owner::*getter)() const) const {
        std::shared_ptr<const Record> value = Current();
        const Member& part = ((*value).*getter)();
        return SettingsRef<Member>(std::move(value), &part);
    }

    /// The holder's change notification.
    Engine::Event<>& Updates() { return updates->event; }

private:
    struct UpdateEvent {
        Engine::Event<> event;
    };

    void Subscribe(RemoteConfigObject<Record>& object) {
        std::weak_ptr<UpdateEvent> weak = updates;
        object.OnValueChange().Add([weak] {
            // The registry changes on the service's thread; listeners hear of it on the main thread.
            Quorvane::Threading::MainThread::Schedule([weak] {
                auto alive = weak.lock();
                if (alive && alive->event.HasListeners())
                    alive->event.Invoke();
            });
        });
    }

    static std::unique_ptr<Derived>& Slot() {
        static std::unique_ptr<Derived> instance;
        return instance;
    }
    static std::mutex& CreationMutex() {
        static std::mutex mutex;
        return mutex;
    }
    static void Reset() {
        std::lock_guard lock(CreationMutex());
        Slot().reset();
    }

    std::shared_ptr<UpdateEvent> updates = std::make_shared<UpdateEvent>();
};

}  // namespace Quorvane::RemoteConfig
