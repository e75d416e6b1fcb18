/*
 * Maps each registered class to its name and factory, looked up by name or by the object's dynamic
 * type.
 */
#include "platform/scene/ComponentTypes.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace quelora {
namespace {

// Built on first use, because registrations run while the statics of other files are being set up,
// in no fixed order.
auto& Types() {
    static std::unordered_map<const std::type_info*, ComponentType> types;
    return types;
}

}  // namespace

const ComponentType* ComponentTypes::Named(const std::string& name) {
    const auto found = std::ranges::find_if(Types(), [&](const auto& entry) { return entry.second.Name == name; });
    return found == Types().end() ? nullptr : &found->second;
}

const ComponentType& ComponentTypes::Of(const Component& component) {
    static const ComponentType unregistered{"Component", nullptr};
    const auto found = Types().find(&typeid(component));
    return found == Types().end() ? unregistered : found->second;
}

void ComponentTypes::Add(const std::type_info& type, ComponentType entry) {
    // A class registered twice keeps its first entry.
    Types().emplace(&type, std::move(entry));
}

}  // namespace quelora
