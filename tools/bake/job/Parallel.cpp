/*
 * Shares numbered calls out among threads, the caller's included, and gathers their failures. A
 * shared counter hands out the numbers, and a failure goes into the slot of its number, so the
 * report follows that order whichever thread was quicker.
 */
#include "bake/job/Parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "bake/job/Mistake.h"

namespace quelora {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> outcomes(count);
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                outcomes[i] = error.what();
            }
        }
    };
    {
        // The core count may be reported as 0; the caller then does the work alone. With 3 calls
        // and 8 cores it starts 2 helpers.
        const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(takeTurns);
        // The helpers are joined as this block ends, so the outcomes are complete when they are
        // read.
        takeTurns();
    }

    std::vector<std::string> mistakes;
    for (const std::string& outcome : outcomes) {
        if (!outcome.empty() && std::ranges::count(mistakes, outcome) == 0) mistakes.push_back(outcome);
    }
    if (!mistakes.empty()) throw Mistake(fmt::format("{}", fmt::join(mistakes, "\n")));
}

}  // namespace quelora
