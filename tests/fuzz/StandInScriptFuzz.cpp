// A stand-in's file in the data folder as the stand-in reads it at start: its script or the state it
// keeps. VELMORA_FUZZ_STANDIN picks the file (one executable per file). "cloud-script.json" has a target
// of its own (CloudScriptFuzz.cpp), which only reads it: its "root" names a folder anywhere on the machine.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ads/AdNetworkSim.h"
#include "platform/auth/PlayGamesSim.h"
#include "platform/consent/TrackingAuthorizationSim.h"
#include "platform/firebase/FirebaseSim.h"
#include "platform/notifications/NotificationTraySim.h"
#include "platform/notifications/PushSim.h"
#include "platform/review/InAppReviewSim.h"
#include "platform/store/LocalStore.h"
#include "platform/store/ReceiptValidationBackend.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

/// A file and how the stand-in that reads it is started.
struct StandIn {
    const char* file;
    void (*open)();
};

const StandIn StandIns[] = {
    {"store-script.json",
     [] {
         Platform::Store::LocalStore store(Fuzz::Folder(),
                                           {{"com.quorvane.velmora.hardcurrency.pack1", 0.99, "EUR", ""}});
     }},
    {"store/ledger.json",
     [] {
         Platform::Store::LocalStore store(Fuzz::Folder(),
                                           {{"com.quorvane.velmora.hardcurrency.pack1", 0.99, "EUR", ""}});
     }},
    {"store/consumed-orders.json", [] { Platform::Store::ReceiptValidationBackend backend(Fuzz::Folder()); }},
    {"ad-network-script.json", [] { Platform::Ads::AdNetworkSim sim(Fuzz::Folder()); }},
    {"play-games-script.json", [] { Platform::Auth::PlayGamesSim sim(Fuzz::Folder()); }},
    {"auth/play-games.json", [] { Platform::Auth::PlayGamesSim sim(Fuzz::Folder()); }},
    {"push-script.json", [] { Platform::Notifications::PushSim sim(Fuzz::Folder()); }},
    {"notification-script.json", [] { Platform::Notifications::NotificationTraySim sim(Fuzz::Folder()); }},
    {"notifications/tray.json", [] { Platform::Notifications::NotificationTraySim sim(Fuzz::Folder()); }},
    {"review-script.json", [] { Platform::Review::InAppReviewSim sim(Fuzz::Folder()); }},
    {"tracking-authorization-script.json",
     [] { Platform::Consent::TrackingAuthorizationSim sim(Fuzz::Folder()); }},
    {"firebase-script.json",
     [] {
         Platform::Firebase::FirebaseSim sim(Fuzz::Folder());
         (void)sim.CheckAndFixDependenciesAsync();
     }},
};

const StandIn& Picked() {
    return StandIns[VELMORA_FUZZ_STANDIN];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::ClearFolder();
    Fuzz::Plant(Picked().file, data, size);
    // A stand-in ignores a file it cannot read, with a warning naming it: nothing may escape its start.
    Picked().open();
    return 0;
}
