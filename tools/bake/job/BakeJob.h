#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "bake/job/AssetSources.h"
#include "platform/base/Result.h"

namespace quelora {

/// One step of the bake: what it reads, and the resources that it writes. It leaves three notes in `.steps/` of the
/// baked folder: `<step>.made` lists what it wrote, so that the next run removes what has lost its source; `<step>.d`
/// tells the build what it read; `<step>.needs` lists what it expects of other steps. Safe to share between threads.
class BakeJob {
public:
    BakeJob(const std::string& sourceFolder, const std::string& bakedFolder, std::string step);

    AssetSources Sources;

    /// `file` is a resource path with its extension.
    void Write(const std::string& file, const std::string& bytes);
    void WriteJson(const std::string& resource, const nlohmann::ordered_json& json);
    /// Writes the tree and, in `.sources/`, the line that each of its values came from.
    void WriteWithLines(const std::string& resource, const YamlNode& tree);
    /// Notes that `where` uses a term or a resource. `CheckReferences` looks once all steps have run, so that a new
    /// term or sound does not bake every picture again.
    void NeedTerm(const SourceLine& where, const std::string& term);
    void NeedResource(const SourceLine& where, const std::string& resource);

    const std::string& BakedFolder() const { return _bakedFolder; }
    std::string NotesFolder() const { return _bakedFolder + ".steps/"; }

    /// Does the work and leaves the notes. The failure is every mistake found, one a line.
    Result<> Run(const std::function<void(BakeJob&)>& work);

private:
    void Need(const SourceLine& where, const char* kind, const std::string& name);
    void LeaveNotes();

    std::string _bakedFolder, _step;
    std::mutex _lock;
    std::set<std::string> _made, _needs;
};

/// Writes a file and the folders above it.
void WriteBytes(const std::string& file, const std::string& bytes);

}  // namespace quelora
