/*
 * Looks up one function in a shared library at run time, or logs the loader's message and exits if
 * that fails.
 */
#include "platform/base/LateFunction.h"

#include <dlfcn.h>

#include <cstdlib>

#include "platform/base/Log.h"

namespace quelora {

void* detail::FindInLibrary(const char* library, const char* name) {
    void* loaded = dlopen(library, RTLD_LAZY);
    if (void* function = loaded ? dlsym(loaded, name) : nullptr) return function;
    Log::Error("The game is not installed completely: {}", dlerror());
    std::_Exit(EXIT_FAILURE);
}

}  // namespace quelora
