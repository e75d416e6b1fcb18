#pragma once

#include <cstdint>
#include <typeinfo>

namespace quelora {

/// `dynamic_cast`, for searches. A cast that fails compares the name of every base class, and most casts of a search
/// fail, so this remembers which classes are no `T`. For the main thread only.
template <class T, class From>
T* QuickCast(From* object) {
    constexpr std::uintptr_t PRIME_SLOT_COUNT = 251;
    static const std::type_info* misfits[PRIME_SLOT_COUNT];

    if (!object) return nullptr;
    const std::type_info* type = &typeid(*object);
    const std::type_info*& misfit = misfits[reinterpret_cast<std::uintptr_t>(type) % PRIME_SLOT_COUNT];
    if (misfit == type) return nullptr;
    T* found = dynamic_cast<T*>(object);
    if (!found) misfit = type;
    return found;
}

}  // namespace quelora
