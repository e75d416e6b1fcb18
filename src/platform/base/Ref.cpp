/*
 * Logs that an empty handle was used, then aborts.
 */
#include "platform/base/Ref.h"

#include <cstdlib>

#include "platform/base/Log.h"

namespace quelora {

void detail::UsedEmptyRef() {
    Log::Error("An empty handle was used");
    std::abort();
}

}  // namespace quelora
