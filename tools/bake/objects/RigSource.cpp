/*
 * Loads rig files, checks them through and answers questions about their bones and clips. `Read`
 * refuses unknown keys, parents that form a ring and clips that are malformed, so whoever holds a
 * rig from it can climb with `ParentOf` and arrive at "root". `BakeRigs` sends all rigs through
 * the same checks before it writes them.
 */
#include "bake/objects/RigSource.h"

#include <algorithm>

#include "bake/Steps.h"
#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"

namespace quelora {
namespace {

void CheckTrack(const YamlNode& track) {
    track.AllowOnly({"Rotate", "X", "Y", "ScaleX", "ScaleY", "Alpha", "Ramp", "Phase"});
    // The results are dropped; these two calls are made for the check on the value alone.
    track.FlagOr("Ramp", false);
    track.NumberOr("Phase", 0);
    for (const YamlNode& channel : track.Entries()) {
        // These two hold a single value, checked above, where the channels hold lists of numbers.
        if (channel.Key == "Ramp" || channel.Key == "Phase") continue;
        if (channel.Elements().empty()) Refuse(channel.Where, "the channel {} has no values", channel.Key);
        for (const YamlNode& value : channel.Elements()) value.Number();
    }
}

void CheckClip(const YamlNode& clip) {
    clip.AllowOnly({"Duration", "Tracks"});
    if (clip["Duration"].Number() <= 0) Refuse(clip["Duration"].Where, "a clip must last longer than 0 seconds");
    for (const YamlNode& track : clip["Tracks"].Entries()) CheckTrack(track);
}

void CheckParents(const RigSource& rig) {
    const YamlNode* parents = rig.Tree.Find("Parents");
    if (!parents) return;
    for (const YamlNode& entry : parents->Entries()) {
        std::string bone = entry.Key;
        // Climbs one step more than there are entries, which brings any chain without a ring to
        // "root", where it stays. With A under B and B under A, three steps from A give B, A, B,
        // and the rig is refused.
        for (std::size_t i = 0; i <= parents->Children.size(); ++i) bone = rig.ParentOf(bone);
        if (bone != "root") Refuse(entry.Where, "the parents of '{}' go round in a ring", entry.Key);
    }
}

}  // namespace

RigSource RigSource::Read(AssetSources& sources, const std::string& name) {
    RigSource rig{name, sources.ReadYaml("rigs/" + name + ".yaml")};
    rig.Tree.AllowOnly({"Parents", "Clips"});
    CheckParents(rig);
    for (const YamlNode& clip : rig.Tree["Clips"].Entries()) CheckClip(clip);
    return rig;
}

// Part of the key is enough: a clip "WalkSlow" answers to "Walk". Upper and lower case count.
bool RigSource::HasClipFor(const std::string& animation) const {
    return std::ranges::any_of(Tree["Clips"].Entries(),
                               [&](const YamlNode& clip) { return clip.Key.find(animation) != std::string::npos; });
}

// A bone is known if a clip has a track for it or if it stands on either side of an entry in
// Parents.
bool RigSource::KnowsBone(const std::string& bone) const {
    const auto moves = [&](const YamlNode& clip) { return clip["Tracks"].Find(bone) != nullptr; };
    const auto names = [&](const YamlNode& entry) { return entry.Key == bone || entry.Scalar == bone; };
    const YamlNode* parents = Tree.Find("Parents");
    return std::ranges::any_of(Tree["Clips"].Entries(), moves) ||
           (parents && std::ranges::any_of(parents->Entries(), names));
}

std::string RigSource::ParentOf(const std::string& bone) const {
    const YamlNode* parents = Tree.Find("Parents");
    return parents ? parents->TextOr(bone, "root") : "root";
}

void BakeRigs(BakeJob& job) {
    const std::vector<std::string> names = job.Sources.NamesBelow("rigs", ".yaml");
    InParallel(names.size(), [&](std::size_t i) {
        job.WriteWithLines("Rigs/" + names[i], RigSource::Read(job.Sources, names[i]).Tree);
    });
}

}  // namespace quelora
