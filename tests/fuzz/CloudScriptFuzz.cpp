// The cloud stand-in's script in the data folder, read as the Firebase app reads it at start. Only the
// reading: acting on it makes the folder its "root" names, anywhere on the machine.

#include <cstddef>
#include <cstdint>

#include "platform/firebase/FirebaseSim.h"
#include "tests/fuzz/FuzzSupport.h"

using Platform::Firebase::FirebaseSim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::ClearFolder();
    Fuzz::Plant(FirebaseSim::CloudScriptFileName, data, size);
    // A script that cannot be read is ignored with a warning naming it: nothing may escape the reading.
    (void)FirebaseSim::ReadCloudScript(Fuzz::Folder());
    return 0;
}
