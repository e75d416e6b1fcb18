/*
 * Gathers the needs that the steps noted and looks them up: terms in the original language, the
 * rest as files in the baked folder. It reads what other steps leave behind, so they must have run
 * before it. Missing names are collected and thrown together.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "bake/Steps.h"
#include "bake/data/LanguageSource.h"
#include "bake/job/BakeJob.h"

namespace quelora {
namespace {

bool IsBaked(const BakeJob& job, const std::string& resource) {
    for (const char* extension : {".json", ".wav", ".ogg"}) {
        if (std::filesystem::exists(job.BakedFolder() + resource + extension)) return true;
    }
    return false;
}

}  // namespace

void CheckReferences(BakeJob& job) {
    // The other languages are held to the original's terms when they are baked.
    const LanguageSource original = LanguageSource::Read(job.Sources, LanguageSource::ORIGINAL);
    // A set, so the report is sorted and a line noted by two steps shows once.
    std::set<std::string> mistakes;
    for (const auto& note : std::filesystem::recursive_directory_iterator(job.NotesFolder())) {
        if (note.path().extension() != ".needs") continue;
        std::ifstream needs(note.path());
        std::string where, kind, name;
        // The fields are split as `BakeJob::Need` joins them: where, tab, kind, tab, name.
        while (std::getline(needs, where, '\t') && std::getline(needs, kind, '\t') && std::getline(needs, name)) {
            const bool exists = kind == "term" ? original.Terms.contains(name) : IsBaked(job, name);
            if (!exists) mistakes.insert(fmt::format("{}: there is no {} {}", where, kind, name));
        }
    }
    if (!mistakes.empty()) throw Mistake(fmt::format("{}", fmt::join(mistakes, "\n")));
}

}  // namespace quelora
