// The remote-config service's files in the data folder, as the service reads them at start and at a
// fetch: the server's values, the cache of the last activated ones and the script. The first byte picks
// the file.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/remote_config/RemoteConfigSim.h"
#include "tests/fuzz/FuzzSupport.h"

using Platform::Firebase::RemoteConfigSim;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const char* const files[] = {RemoteConfigSim::ValuesFileName, RemoteConfigSim::CacheFileName,
                                        RemoteConfigSim::ScriptFileName};
    Fuzz::ClearFolder();
    Fuzz::Plant(files[data[0] % 3], data + 1, size - 1);
    RemoteConfigSim sim(Fuzz::Folder());
    try {
        // A fetch the script holds or completes on the service's thread is left to the service's end.
        auto fetch = sim.FetchAsync(std::chrono::seconds(0));
        if (fetch.IsCompleted()) {
            fetch.Result();
            auto activation = sim.ActivateAsync();
            if (activation.IsCompleted())
                (void)activation.Result();
        }
    } catch (const std::exception&) {
        // A fetch the script fails, or one without usable values: the game goes on with what it has.
    }
    return 0;
}
