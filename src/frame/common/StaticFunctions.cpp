/*
 * Gathers searches through scene objects and folders, and checks on names that players may type.
 * The folder functions return full paths built on the given location. The name checks decode the
 * text to whole characters first, so that letters outside ASCII are judged as one character and
 * not byte by byte.
 */
#include "frame/common/StaticFunctions.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/text/Unicode.h"

namespace quelora {

SceneObject* StaticFunctions::FindDeepChild(const SceneObject& aParent, std::string_view aName) {
    std::vector<SceneObject*> queue{const_cast<SceneObject*>(&aParent)};
    // Walks by index because the insertion below may move the vector's storage, which would
    // invalidate iterators. As children join at the end, a match one level down is found before a
    // deeper one, even if the deeper one sits under an earlier sibling.
    for (size_t next = 0; next < queue.size(); ++next) {
        SceneObject* object = queue[next];
        if (object->Name == aName) return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

std::vector<std::string> StaticFunctions::GetAllFoldersAtLocation(const std::string& location) {
    std::vector<std::string> folders;
    // With an error code the iterator does not throw when the folder cannot be opened; the loop is
    // then empty and so is the result.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(location, ignored)) {
        if (entry.is_directory(ignored)) folders.push_back(entry.path());
    }
    // The file system gives entries in no fixed order.
    std::ranges::sort(folders);
    return folders;
}

std::vector<std::string> StaticFunctions::GetAllFilesAtLocation(const std::string& location) {
    std::vector<std::string> files = Files::List(location);
    for (std::string& file : files) file.insert(0, location + "/");
    return files;
}

std::vector<std::string> StaticFunctions::GetAllFilesWithPrefix(const std::string& /*prefix*/) {
    return GetAllFilesAtLocation(DataFolder::Path());
}

void StaticFunctions::CreateFolder(const std::string& folderLocation) {
    if (folderLocation.empty()) return;
    // A failure is only logged, so the caller is not told that the folder is missing.
    if (const Result<> created = Files::CreateFolder(folderLocation); !created) Log::Warning("{}", created.error());
}

// An empty name counts as illegal too. "Map 7" passes, while "Map-7" fails on the hyphen.
bool StaticFunctions::ContainsIllegalCharacters(std::string_view name) {
    const auto isLegal = [](char32_t c) {
        return Unicode::IsLetter(c) || (c >= '0' && c <= '9') || Unicode::IsWhiteSpace(c);
    };
    return name.empty() || !std::ranges::all_of(Unicode::Decode(name), isLegal);
}

bool StaticFunctions::LooksEmpty(std::string_view name) {
    // `all_of` holds for an empty range, which covers the empty name.
    return std::ranges::all_of(Unicode::Decode(name), Unicode::IsBlank);
}

bool StaticFunctions::HasBlankAtAnEnd(std::string_view name) {
    const std::u32string characters = Unicode::Decode(name);
    // The test for emptiness must come first, as `front()` and `back()` are undefined on an empty
    // string.
    return !characters.empty() && (Unicode::IsBlank(characters.front()) || Unicode::IsBlank(characters.back()));
}

}  // namespace quelora
