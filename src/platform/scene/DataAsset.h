#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/Fields.h"
#include "platform/storage/Resources.h"

namespace quelora {

/// The data resource at `path` as a `T` (see `Fields` for what that may be), read once a run; null when there is none.
template <class T>
std::shared_ptr<const T> LoadDataAsset(const std::string& path) {
    static auto& loaded = RunState<std::map<std::string, std::shared_ptr<const T>>>();
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (isNew) {
        if (const DataNode data = Resources::LoadData(path)) entry->second = std::make_shared<const T>(ReadAs<T>(data));
    }
    return entry->second;
}

}  // namespace quelora
