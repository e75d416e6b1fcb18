#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace quelora {

/// Something that a `Ref` can point at, and that can own event handlers.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() = default;

    /// Expires when this is destroyed.
    std::weak_ptr<void> Lifeline() const { return _lifeline; }

protected:
    /// Empties every handle ahead of the destructor.
    void CutLifeline() { _lifeline.reset(); }

private:
    std::shared_ptr<void> _lifeline = std::make_shared<char>();
};

namespace detail {
[[noreturn]] void UsedEmptyRef();
}

/// A handle that reads as empty once its target is destroyed. `T` may be only forward-declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : _target(target), _lifeline(target ? target->Lifeline() : std::weak_ptr<void>()) {}
    template <class U>
    requires std::derived_from<U, Referable> && std::derived_from<U, T> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null. Not to be kept past the call.
    T* Get() const { return _lifeline.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::UsedEmptyRef();
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _lifeline;
};

}  // namespace quelora
