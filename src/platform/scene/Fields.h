#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/storage/DataNode.h"

namespace quelora {

/// What each object and component of a copied tree became.
class Copies {
public:
    void Add(const Referable& original, Referable& copy) { _pairs.emplace_back(&original, &copy); }
    /// Null for something outside the tree.
    Referable* Of(const Referable* original) const;

private:
    std::vector<std::pair<const Referable*, Referable*>> _pairs;
};

/// The named fields of a component or a plain record, as its `Describe` lists them:
/// `fields("Sprite", Sprite)("Color", Color);`. The one list serves reading templates and copying objects.
///
/// A field may be a bool, an int, a float, a string, a `Vec2` (`[x, y]` or one number), a `Color`; a `Ref` to an object
/// or a component of the same template; an enum, by number or by a name from a free `EnumNames(E)` that returns the
/// names in the order of the values; anything with a `Describe(Fields&)` or a `static T FromData(const DataNode&)`;
/// or a vector, array, optional, map by string or `shared_ptr<const T>` (shared by all copies) of these.
class Fields {
public:
    static Fields Of(auto& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    template <class T>
    Fields& operator()(std::string_view name, T& value);

    /// Sets the fields that `node` names. Paths to other nodes start at `owner`.
    void Read(const DataNode& node, const SceneObject* owner);
    void Read(std::string_view name, const DataNode& value, const SceneObject* owner);
    /// `source` lists the fields of another value of the same class.
    void CopyFrom(const Fields& source, const Copies& copies);

private:
    struct Field {
        std::string_view Name;
        void* Value;
        void (*Read)(const DataNode& node, void* value, const SceneObject* owner);
        void (*Copy)(void* to, const void* from, const Copies& copies);
    };

    std::vector<Field> _fields;
};

/// How one type of field is read, and what a copy does to the handles in it.
template <class T>
struct FieldType;

/// Reads any type that a field may have from a data file.
template <class T>
T ReadAs(const DataNode& node, const SceneObject* owner = nullptr) {
    T value{};
    FieldType<T>::Read(node, value, owner);
    return value;
}

namespace detail {

void ReadPlain(const DataNode& node, bool& value);
void ReadPlain(const DataNode& node, int& value);
void ReadPlain(const DataNode& node, float& value);
void ReadPlain(const DataNode& node, std::string& value);
void ReadPlain(const DataNode& node, Vec2& value);
void ReadPlain(const DataNode& node, Color& value);
SceneObject* ReadNodePath(const DataNode& node, const SceneObject* owner);

template <class T>
void ReadEnum(const DataNode& node, T& value) {
    if constexpr (requires { EnumNames(value); }) {
        int index = 0;
        for (const std::string_view name : EnumNames(value)) {
            if (node.IsString() && name == node.AsString()) return void(value = static_cast<T>(index));
            ++index;
        }
    }
    if (!node.IsNumber()) return node.Fail("unknown choice " + node.AsString());
    value = static_cast<T>(node.AsInt());
}

template <class T>
void Repoint(T& value, const Copies& copies) {
    if constexpr (requires { FieldType<T>::Repoint(value, copies); }) FieldType<T>::Repoint(value, copies);
}

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

}  // namespace detail

template <class T>
struct FieldType {
    static void Read(const DataNode& node, T& value, const SceneObject* owner) {
        if constexpr (requires { T::FromData(node); }) {
            value = T::FromData(node);
        } else if constexpr (detail::Described<T>) {
            Fields::Of(value).Read(node, owner);
        } else if constexpr (std::is_enum_v<T>) {
            detail::ReadEnum(node, value);
        } else {
            detail::ReadPlain(node, value);
        }
    }
    static void Repoint(T& value, const Copies& copies) requires detail::Described<T> {
        Fields fields = Fields::Of(value);
        fields.CopyFrom(fields, copies);
    }
};

template <class T>
struct FieldType<Ref<T>> {
    static void Read(const DataNode& node, Ref<T>& value, const SceneObject* owner) {
        SceneObject* object = detail::ReadNodePath(node, owner);
        if constexpr (std::same_as<T, SceneObject>) {
            value = object;
        } else {
            value = object ? object->GetComponent<T>() : nullptr;
            if (object && !value) node.Fail(node.AsString() + " lacks the component that this field needs");
        }
    }
    static void Repoint(Ref<T>& value, const Copies& copies) {
        if (Referable* copy = copies.Of(value.Get())) value = static_cast<T*>(copy);
    }
};

template <class T>
struct FieldType<std::vector<T>> {
    static void Read(const DataNode& node, std::vector<T>& value, const SceneObject* owner) {
        value.clear();
        for (const DataNode& item : node.Items()) value.push_back(ReadAs<T>(item, owner));
    }
    static void Repoint(std::vector<T>& value, const Copies& copies) {
        for (T& item : value) detail::Repoint(item, copies);
    }
};

template <class T, size_t N>
struct FieldType<std::array<T, N>> {
    static void Read(const DataNode& node, std::array<T, N>& value, const SceneObject* owner) {
        const std::vector<DataNode> items = node.Items();
        if (items.size() != N) return node.Fail("expected " + std::to_string(N) + " values");
        for (size_t i = 0; i < N; ++i) value[i] = ReadAs<T>(items[i], owner);
    }
    static void Repoint(std::array<T, N>& value, const Copies& copies) {
        for (T& item : value) detail::Repoint(item, copies);
    }
};

template <class T>
struct FieldType<std::map<std::string, T>> {
    static void Read(const DataNode& node, std::map<std::string, T>& value, const SceneObject* owner) {
        value.clear();
        for (const auto& [key, item] : node.Members()) value[key] = ReadAs<T>(item, owner);
    }
    static void Repoint(std::map<std::string, T>& value, const Copies& copies) {
        for (auto& entry : value) detail::Repoint(entry.second, copies);
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Read(const DataNode& node, std::optional<T>& value, const SceneObject* owner) {
        value = ReadAs<T>(node, owner);
    }
};

template <class T>
struct FieldType<std::shared_ptr<const T>> {
    static void Read(const DataNode& node, std::shared_ptr<const T>& value, const SceneObject* owner) {
        value = std::make_shared<const T>(ReadAs<T>(node, owner));
    }
};

template <class T>
Fields& Fields::operator()(std::string_view name, T& value) {
    const auto read = [](const DataNode& node, void* to, const SceneObject* owner) {
        FieldType<T>::Read(node, *static_cast<T*>(to), owner);
    };
    const auto copy = [](void* to, const void* from, const Copies& copies) {
        detail::Repoint(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    };
    _fields.push_back({name, &value, read, copy});
    return *this;
}

}  // namespace quelora
