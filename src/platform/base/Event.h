#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"

namespace quelora {

using Action = std::function<void()>;

/// Calls its handlers in the order they subscribed. A handler goes when its owner does. While the event is raised,
/// a removed handler is not called any more and a new one waits for the next time.
template <class... Args>
class Event {
public:
    void Subscribe(const Referable* owner, std::function<void(Args...)> handler) {
        RemoveIf([](const Handler& old) { return old.Lifeline.expired(); });
        _handlers.push_back(std::make_shared<Handler>(Handler{owner, owner->Lifeline(), std::move(handler)}));
    }

    template <class Owner, class Class>
    void Subscribe(Owner* owner, void (Class::*method)(Args...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(const Referable* owner) {
        RemoveIf([owner](const Handler& handler) { return handler.Owner == owner; });
    }

    void Clear() {
        RemoveIf([](const Handler&) { return true; });
    }

    bool HasSubscribers() const {
        for (const auto& handler : _handlers) {
            if (!handler->Lifeline.expired()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        // A copy, because a handler may change the list or destroy the event itself.
        const auto handlers = _handlers;
        for (const auto& handler : handlers) {
            if (!handler->Lifeline.expired()) handler->Call(args...);
        }
    }

private:
    struct Handler {
        const Referable* Owner;
        std::weak_ptr<void> Lifeline;
        std::function<void(Args...)> Call;
    };

    void RemoveIf(auto matches) {
        std::erase_if(_handlers, [&](const auto& handler) {
            if (!matches(*handler)) return false;
            handler->Lifeline.reset();
            return true;
        });
    }

    std::vector<std::shared_ptr<Handler>> _handlers;
};

}  // namespace quelora
