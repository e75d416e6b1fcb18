#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/RunState.h"

namespace quelora {

/// Every component of one kind, in creation order, for work that is done too often to search the whole scene.
template <class T>
class Roster {
public:
    static void Add(T& component) {
        if (_all.size() == _all.capacity()) std::erase_if(_all, [](const Ref<T>& member) { return !member; });
        _all.emplace_back(&component);
    }

    /// `visit` must not create a `T`.
    static void VisitActive(auto&& visit) {
        for (const Ref<T>& member : _all) {
            if (T* component = member.Get(); component && component->IsActive()) visit(*component);
        }
    }

private:
    static inline std::vector<Ref<T>>& _all = RunState<std::vector<Ref<T>>>();
};

}  // namespace quelora
