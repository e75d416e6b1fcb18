/*
 * Bakes the handwritten trees: it first lists the files of three folders, then converts them in
 * parallel, expanding parts in the two folders that hold templates. The list of template names is
 * gathered before the threads start, so it needs no lock.
 */
#include "bake/Steps.h"
#include "bake/data/TemplateParts.h"
#include "bake/job/BakeJob.h"
#include "bake/job/Parallel.h"

namespace quelora {
namespace {

struct TreeFolder {
    std::string Sources, Resources;
    bool HoldsTemplates;
};

void BakeTree(BakeJob& job, const TreeFolder& folder, const std::string& name) {
    YamlNode tree = job.Sources.ReadYaml(folder.Sources + "/" + name + ".yaml");
    if (folder.HoldsTemplates) {
        // The file's name goes in before the parts are expanded, so that it wins over a part's own
        // name in the merge: "menus/Pause" gives "Pause".
        NameIfNameless(tree, name.substr(name.rfind('/') + 1));
        tree = ExpandParts(job.Sources, std::move(tree));
    }
    job.WriteWithLines(folder.Resources + name, tree);
}

}  // namespace

void BakeTemplates(BakeJob& job) {
    const TreeFolder folders[] = {{"ui", "UI/", true}, {"templates", "", true}, {"data", "", false}};
    std::vector<std::pair<TreeFolder, std::string>> trees;
    std::string templates;
    for (const TreeFolder& folder : folders) {
        for (const std::string& name : job.Sources.NamesBelow(folder.Sources, ".yaml")) {
            // Parts still hold unfilled parameters; they reach the output through the templates
            // that use them.
            if (folder.Sources == "ui" && name.starts_with("parts/")) continue;
            trees.emplace_back(folder, name);
            if (folder.HoldsTemplates) templates += folder.Resources + name + "\n";
        }
    }
    InParallel(trees.size(), [&](std::size_t i) { BakeTree(job, trees[i].first, trees[i].second); });
    job.Write(".templates/Handwritten", templates);
}

}  // namespace quelora
