// A --input script as the executable reads it before the first frame.

#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/input/ScriptedInput.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)Engine::ScriptedInput::Parse(Fuzz::Text(data, size), "input.json");
    } catch (const std::exception&) {
        // Refused with a message naming the file and the event: what the executable prints.
    }
    return 0;
}
