#include "platform/base/RunState.h"

#include <deque>

namespace quelora {
namespace {

// Never destroyed: statics in any file refer to the values that these functions own.
std::deque<std::function<void()>>& Resets() {
    static auto* resets = new std::deque<std::function<void()>>;
    return *resets;
}

}  // namespace

void detail::OnRunStateReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetRunState() {
    // By index, because a destructor that runs here may be the first user of another static.
    for (size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace quelora
