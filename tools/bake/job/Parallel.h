#pragma once

#include <cstddef>
#include <functional>

namespace quelora {

/// Calls `work` with 0 to `count` - 1 on all cores. Every call is made even if some fail, so that one build reports
/// all the mistakes; they are thrown together, in order and each once.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace quelora
