/*
 * Bakes each story into a data file, completed with what follows from its maps, and then an index
 * of the map files by folder. The numbers of objectives are read from baked maps, so those have to
 * exist before this step runs. One baker serves all stories, because the index and the check for
 * repeated display names span them.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/Steps.h"
#include "bake/job/BakeJob.h"
#include "bake/maps/MapSource.h"
#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"

namespace quelora {
namespace {

using Kinds = YamlNode::Kinds;

// The node stays unquoted, so ToJson can write it as a number and not as text.
YamlNode NumberAt(const SourceLine& where, const std::string& key, float number) {
    return {Kinds::Scalar, where, key, fmt::format("{}", number)};
}

class StoryBaker {
public:
    explicit StoryBaker(BakeJob& job) : _job(job) {}

    // Each level requires half the objectives of the levels before it, rounded down per level.
    // With 10, 7 and 8 objectives the levels require 0, 5 and 8 finds.
    void Bake(const std::string& name) {
        YamlNode story = _job.Sources.ReadYaml("stories/" + name + ".yaml");
        if (story["LevelCollection"].Elements().empty()) Refuse(story["LevelCollection"].Where, "a story needs a map");
        int requiredFinds = 0;
        // Find cannot give null here, since the lookup above has already refused a story without
        // this entry.
        for (YamlNode& level : story.Find("LevelCollection")->Children) {
            requiredFinds += CompleteLevel(level, requiredFinds) / 2;
        }
        _job.WriteWithLines("Data/" + name, story);
        _stories += name + "\n";
    }

    // Has to follow the last Bake. The sorted containers keep the index independent of the order
    // of the stories, and list a map that two stories share once.
    void WriteIndex() {
        auto folders = nlohmann::ordered_json::array();
        for (const auto& [folder, files] : _filesOfFolder) {
            folders.push_back({{"FolderName", folder}, {"FileNames", files}});
        }
        _job.WriteJson("Data/GameMissionFiles", {{"ResourceLocationPaths", folders}});
        _job.Write(".stories", _stories);
    }

private:
    /// Puts what follows from the map in the place of its name, and returns its number of objectives.
    int CompleteLevel(YamlNode& level, int requiredFinds) {
        // Runs before the derived entries are added, so a source that sets one of them itself,
        // such as RequiredFinds, is refused.
        level.AllowOnly({"Map", "DisplayName", "AgeName", "TranslationKey"});
        CheckDisplayName(level["DisplayName"]);
        _job.NeedTerm(level["TranslationKey"].Where, "InGame/" + level["TranslationKey"].Text());

        const std::string name = level["Map"].Text(), file = MapSource::FileNameOf(name);
        // Takes the name out of the output but keeps its line, which the derived entries and later
        // refusals then point to.
        const SourceLine where = level.Take("Map").Where;
        if (!_job.Sources.Has(MapSource::SourceOf(name))) Refuse(where, "there is no map {}", name);
        const MapSource map(_job.Sources, name);
        if (map.Diorama.empty()) Refuse(map.Where, "a story's map needs a diorama");
        const int objectives = CountObjectives(name, where);
        // The folder is what stands before the slash: Old for Old/Town.
        _filesOfFolder[name.substr(0, name.find('/'))].insert(file);

        YamlNode camera{Kinds::List, where, "CameraStartLocation"};
        camera.Children = {NumberAt(where, "", map.Camera.x), NumberAt(where, "", map.Camera.y)};
        // The file name is marked as quoted, so that one that reads like a number stays text.
        level.Children.insert(level.Children.end(), {{Kinds::Scalar, where, "FileName", file, true},
                                                     NumberAt(where, "RequiredFinds", requiredFinds),
                                                     NumberAt(where, "ObjectivesInMap", objectives),
                                                     camera});
        return objectives;
    }

    // The set outlives a single story, so a name may occur once across all of them.
    void CheckDisplayName(const YamlNode& name) {
        if (name.Text().find('-') == std::string::npos) {
            Refuse(name.Where, "a DisplayName needs a hyphen, or a player's own map could clear this one's progress");
        }
        if (!_displayNames.insert(name.Text()).second) Refuse(name.Where, "the DisplayName {} is taken", name.Text());
    }

    // Counts in the baked record, not in the source, and refuses zero, so a level that passes has
    // at least one objective.
    int CountObjectives(const std::string& name, const SourceLine& where) const {
        const std::string file = _job.BakedFolder() + MapSource::ResourceOf(name) + ".txt";
        const Result<SaveInfo> record = RecordEnvelope::Decode<SaveInfo>(ContentsOf(file));
        if (!record) Refuse(where, "the map {} has not been baked: {}", name, record.error());
        if (record->CountObjectives() == 0) Refuse(where, "the map {} has no objective", name);
        return record->CountObjectives();
    }

    BakeJob& _job;
    std::string _stories;
    std::set<std::string> _displayNames;
    std::map<std::string, std::set<std::string>> _filesOfFolder;
};

}  // namespace

void BakeStories(BakeJob& job) {
    StoryBaker baker(job);
    for (const std::string& name : job.Sources.NamesBelow("stories", ".yaml")) baker.Bake(name);
    baker.WriteIndex();
}

}  // namespace quelora
