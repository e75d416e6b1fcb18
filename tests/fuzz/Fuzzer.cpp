// libFuzzer's way in. The variable QUELORA_FUZZ_TARGET names the reader to attack.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    using namespace quelora;
    // Looked up once, at the first input. A missing or unknown name aborts at once, since fuzzing
    // without a reader would look like success.
    static const auto target = [] {
        const char* name = std::getenv("QUELORA_FUZZ_TARGET");
        const auto found = std::ranges::find(FuzzTargets(), name ? name : "", &FuzzTarget::Name);
        if (found == FuzzTargets().end()) std::abort();
        return found;
    }();
    target->Read({reinterpret_cast<const char*>(bytes), count});
    return 0;
}
