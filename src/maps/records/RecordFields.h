#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/Result.h"

namespace quelora {

class RecordFields;

/// Points at one value of a record, whatever its type, so that the JSON reader and writer are compiled only once.
struct RecordSlot {
    /// An int or an enum.
    struct Integer {
        void* Value;
        int (*Get)(void*);
        void (*Set)(void*, int);
    };
    struct List {
        void* Value;
        std::size_t (*Size)(void*);
        void (*Resize)(void*, std::size_t);
        RecordSlot (*At)(void*, std::size_t);
    };
    struct Record {
        void* Value;
        void (*ListFields)(void*, RecordFields&);
        void (*BeforeWriting)(void*);
        Result<> (*AfterReading)(void*);
    };

    static RecordSlot Of(bool& value) { return {&value}; }
    static RecordSlot Of(float& value) { return {&value}; }
    static RecordSlot Of(std::string& value) { return {&value}; }

    template <class T>
    static RecordSlot Of(std::vector<T>& value) {
        return {List{&value, [](void* list) { return As<std::vector<T>>(list).size(); },
                     [](void* list, std::size_t size) { As<std::vector<T>>(list).resize(size); },
                     [](void* list, std::size_t index) { return Of(As<std::vector<T>>(list)[index]); }}};
    }

    template <class T>
    static RecordSlot Of(T& value) {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>) {
            return {Integer{&value, [](void* number) { return static_cast<int>(As<T>(number)); },
                            [](void* number, int read) { As<T>(number) = static_cast<T>(read); }}};
        } else {
            return {Record{&value, [](void* record, RecordFields& fields) { As<T>(record).ListFields(fields); },
                           &RunBeforeWriting<T>, &RunAfterReading<T>}};
        }
    }

    /// Empty for a value that no field takes.
    std::variant<std::monostate, bool*, float*, std::string*, Integer, List, Record> Target;

private:
    template <class T>
    static T& As(void* value) {
        return *static_cast<T*>(value);
    }

    template <class T>
    static void RunBeforeWriting([[maybe_unused]] void* record) {
        if constexpr (requires { &T::OnBeforeSerialize; }) As<T>(record).OnBeforeSerialize();
    }

    template <class T>
    static Result<> RunAfterReading([[maybe_unused]] void* record) {
        if constexpr (requires { &T::OnAfterDeserialize; }) return As<T>(record).OnAfterDeserialize();
        return {};
    }
};

/// The stored fields of a record, in their order. A record is any struct that lists them:
///
///     void ListFields(RecordFields& field) {
///         field("MapList", MapList);
///     }
///
/// A field is a bool, an int, an enum, a float, a string, a record or a vector of these (bools excepted). A record may
/// also have `void OnBeforeSerialize()`, and `Result<> OnAfterDeserialize()` to refuse what was read.
class RecordFields {
public:
    struct Field {
        std::string_view Key;
        RecordSlot Slot;
    };

    template <class T>
    void operator()(std::string_view key, T& value) {
        All.push_back({key, RecordSlot::Of(value)});
    }

    std::vector<Field> All;
};

}  // namespace quelora
