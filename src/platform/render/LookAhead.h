#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/Renderer.h"

namespace quelora {

/// Visits the renderers in turn, and meanwhile has the processor fetch those that come next. The objects of a large map
/// lie all over a heap that no cache holds, and waiting for them takes longer than the work on them.
void VisitLookingAhead(const std::vector<const Renderer*>& renderers, auto&& visit) {
    // Each link of the chain can be asked for only when the one before it has arrived.
    constexpr std::size_t STEP = 3, CACHE_LINE = 64, LINES = 4;
    const auto fetch = [](const void* start) {
        for (std::size_t i = 0; start && i < LINES; ++i)
            __builtin_prefetch(static_cast<const char*>(start) + i * CACHE_LINE);
    };
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (i + 3 * STEP < renderers.size()) {
            fetch(renderers[i + 3 * STEP]);
            fetch(&renderers[i + 2 * STEP]->Object());
            fetch(renderers[i + STEP]->Object().Parent());
        }
        visit(*renderers[i]);
    }
}

}  // namespace quelora
