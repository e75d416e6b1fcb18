#pragma once

#include <string>
#include <vector>

#include "bench/Figures.h"

namespace quelora {

// The figures that need a process of their own. For these the benchmark starts itself again, with arguments.

void MeasureFirstFrame(const std::string& dataFolder, Figures& figures);
void MeasureMemory(const std::string& dataFolder, Figures& figures);

/// What the process that is measured does. False when the arguments are none that the two above give.
bool RunProbe(const std::vector<std::string>& arguments);

}  // namespace quelora
