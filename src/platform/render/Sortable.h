#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Something with a place in the world's drawing order: the higher `SortingOrder` is in front, then what stands lower,
/// then what was created later.
class Sortable : public Component {
public:
    int SortingOrder = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override { _creationNumber = ++_created; }

    /// From 1 upwards.
    std::int64_t CreationNumber() const { return _creationNumber; }

private:
    static inline std::int64_t& _created = RunState<std::int64_t>();
    std::int64_t _creationNumber = 0;
};

}  // namespace quelora
