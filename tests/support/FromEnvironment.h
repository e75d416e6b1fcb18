#pragma once

#include <cstdlib>

#include "platform/base/ParseNumber.h"

namespace quelora {

/// How scripts/attack turns a short, seeded test into its long form.
inline int FromEnvironment(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? ParseNumber(value).value() : otherwise;
}

}  // namespace quelora
