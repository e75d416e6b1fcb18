#pragma once

#include <functional>
#include <memory>

namespace quelora {

namespace detail {
void OnRunStateReset(std::function<void()> reset);
}

/// Storage for a static that belongs to one run of the game: `static inline bool& IsInMenu = RunState(false);`.
/// It is used like a plain variable and gets its first value back when the game stops, so one process can play
/// many runs. Every static that changes is declared this way.
template <class T>
T& RunState(T initial) {
    auto value = std::make_shared<T>(initial);
    detail::OnRunStateReset([value, initial] { *value = initial; });
    return *value;
}

/// The same for a value that starts as `T{}`.
template <class T>
T& RunState() {
    auto value = std::make_shared<T>();
    detail::OnRunStateReset([value] { *value = T{}; });
    return *value;
}

/// Gives every `RunState` its first value again.
void ResetRunState();

}  // namespace quelora
