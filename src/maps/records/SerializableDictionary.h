#pragma once

#include <fmt/core.h>

#include <map>
#include <string>
#include <vector>

#include "maps/records/RecordFields.h"
#include "maps/records/TimePeriode.h"

namespace quelora {

/// A dictionary that a record can hold. It is stored as a list of keys and a list of values.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
public:
    void ListFields(RecordFields& field) {
        field("keys", _keys);
        field("values", _values);
    }

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : *this) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    Result<> OnAfterDeserialize() {
        this->clear();
        if (_keys.size() != _values.size()) {
            return Failure(fmt::format(
                "there are {0} keys and {1} values after deserialization. Make sure that both key and value types "
                "are serializable.",
                _keys.size(), _values.size()));
        }
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (!this->emplace(_keys[i], _values[i]).second) return Failure("a key occurs twice");
        }
        return {};
    }

private:
    std::vector<Key> _keys;
    std::vector<Value> _values;
};

using SerializableStringIntDictionary = SerializableDictionary<std::string, int>;
/// A record holds no list of bools, so the values are 0 and 1.
using SerializableTimePeriodBoolDictionary = SerializableDictionary<TimePeriode, int>;

}  // namespace quelora
