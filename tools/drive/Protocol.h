#pragma once

#include <string>
#include <string_view>

namespace quelora {

class Driver;

/// Carries out one line of the driver's protocol (see README.md in this folder) and answers with one line of JSON.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace quelora
