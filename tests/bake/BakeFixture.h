/*
 * Gives each test its own folder of asset sources and bakes it with the real steps. The
 * constructor writes a rig and seven objects, a test adds its files with Add or AddObject, Bake
 * turns "assets" into "baked", and BakedJson reads a result back. Baking again uses the same two
 * folders, so a test can change a source in between and see what becomes of the earlier output.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "bake/Steps.h"
#include "bake/job/BakeJob.h"
#include "support/TemporaryFolder.h"

namespace quelora {

/// A tiny assets folder that bakes without a mistake, for tests to add to or to spoil.
class BakeFixture : public testing::Test {
protected:
    using Texts = std::map<std::string, std::string>;

    static std::string Svg(const std::string& shapes) { return "<svg>\n" + shapes + "</svg>"; }

    /// A rectangle that stands on the origin; SVG units.
    static std::string Block(int width, int height) {
        // SVG's y axis points down, so a block of 20 by 20 starts at x -10 and y -20 and ends at y
        // 0. The division drops a remainder, so use even widths to keep it centred.
        return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)", -width / 2, -height, width, height);
    }

    static std::string Group(const std::string& attributes, const std::string& shapes) {
        return "<g " + attributes + ">" + shapes + "</g>";
    }

    /// Its `objects` start in line 5.
    static std::string Map(const std::string& objects) {
        return "period: Rome\nground: sand\ndiorama: ['Hut 0,0']\nobjects:\n" + objects;
    }

    BakeFixture() {
        // The three clips share one empty clip through a YAML anchor. The chain from hand over arm
        // to body is what the test of the bones relies on.
        Add({{"rigs/Prop.yaml",
              "Parents: {hand: arm, arm: body}\nClips:\n  Idle: &still {Duration: 1, Tracks: {}}\n"
              "  Selected: *still\n  Walk: *still"}});
        // Ids are given out in this order, Key 7001 to Hut 7007, and the Id enum of the map tests
        // repeats them. A new object belongs after the Hut.
        AddObject("Key", "category: SmallProps", Block(20, 20));
        AddObject("Ring", "category: SmallProps", Block(20, 20));
        AddObject("Rock", "category: Environment", Block(100, 100));
        AddObject("Dog", "category: Animals", Block(50, 50));
        AddObject("Pond", "category: Environment\nband: ground\nwater: true", R"(<circle r="200"/>)");
        AddObject("Crate", "category: MediumProps", Group("id='stage0'", Block(80, 80)));
        AddObject("Hut", "category: Structures",
                  Group("id='outside'", Block(300, 300)) + Group("id='inside'", Block(300, 200)));
    }

    void Add(const Texts& files) {
        for (const auto& [path, text] : files) WriteBytes(Source(path), text);
    }

    void AddObject(const std::string& name, const std::string& facts, const std::string& shapes) {
        // The names pile up, and the language file is written anew with all of them, so each
        // object added so far has its name in it.
        _names += fmt::format("  {0}: {0}\n", name);
        Add({{"objects/Rome/" + name + ".yaml", fmt::format("id: {}\n{}", ++_lastId, facts)},
             {"objects/Rome/" + name + ".svg", Svg(shapes)},
             {"languages/en.yaml",
              "Name: English\nOrder: 0\nInGame: {TOWN: Town}\nROMAN: {ROMAN_A: Look}\n"
              "Items_Rome:\n" +
                  _names}});
    }

    /// Runs every step as the build would; the mistakes of the first that fails.
    std::string Bake() {
        Result<> outcome;
        const auto run = [&](const std::string& step, const std::function<void(BakeJob&)>& work) {
            // After the first failure the remaining steps are skipped, so the outcome keeps the
            // mistakes of that step.
            if (outcome) outcome = BakeJob(Source(""), Baked(""), step).Run(work);
        };
        run("templates", BakeTemplates);
        run("languages", BakeLanguages);
        run("rigs", BakeRigs);
        run("pictures", [](BakeJob& job) { BakePictureSet(job, "UI"); });
        // Only objects of this one folder are baked, which is where AddObject puts them.
        run("objects", [](BakeJob& job) { BakeObjects(job, "Rome"); });
        for (const std::string& map : AssetSources(Source("")).NamesBelow("maps", ".yaml")) {
            run(map, [&](BakeJob& job) { BakeMap(job, map); });
        }
        run("dioramas", BakeDioramas);
        run("stories", BakeStories);
        run("references", CheckReferences);
        // An empty text means success, so tests compare the result with "".
        return outcome ? "" : outcome.error();
    }

    std::string Source(const std::string& path) const { return _folder / ("assets/" + path); }
    std::string Baked(const std::string& path) const { return _folder / ("baked/" + path); }
    // The resource is named without its ending: "UI/Panel" reads baked/UI/Panel.json.
    nlohmann::json BakedJson(const std::string& resource) const {
        return nlohmann::json::parse(ContentsOf(Baked(resource + ".json")));
    }

private:
    TemporaryFolder _folder;
    std::string _names;
    // Raised before each use, so the first object gets 7001.
    int _lastId = 7000;
};

}  // namespace quelora
