#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace quelora {

class Component;

struct ComponentType {
    std::string Name;
    std::unique_ptr<Component> (*Make)();
};

/// Every class of component, by the name that templates call it.
class ComponentTypes {
public:
    template <class T>
    static bool Register(const char* name) {
        Add(typeid(T), {name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
        return true;
    }

    static const ComponentType* Named(const std::string& name);
    /// For a class that was never registered, a type with no `Make`.
    static const ComponentType& Of(const Component& component);

private:
    static void Add(const std::type_info& type, ComponentType entry);
};

#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool registered##Class = ::quelora::ComponentTypes::Register<Class>(#Class)

}  // namespace quelora
