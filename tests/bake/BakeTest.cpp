/*
 * Bakes small sets of sources and compares the results with what was worked out by hand. The tests
 * cover the merging of interface parts, the removal of stale output, skeletons and colliders.
 * Lengths come out in world units, 100 SVG units to one, with y pointing up.
 */
#include <filesystem>

#include "bake/BakeFixture.h"
#include "bake/objects/Outline.h"

namespace quelora {
namespace {

using Json = nlohmann::json;
using Baking = BakeFixture;

// The panel's own values win over those of the part: the anchor becomes left, while the size stays
// at its default of 1 by 2. A null drops what it stands for, as the Shadow and the Icon show.
// Children are matched by name, so Label keeps its text and changes only its size, and Badge,
// which the part lacks, goes to the end.
TEST_F(Baking, ANodeIsMergedOverItsPart) {
    Add({{"ui/parts/Knob.yaml", R"(
defaults: {size: [1, 2], icon: ~}
rect: {size: $size, anchor: top}
Image: {Sprite: UI/$look-Hover, Icon: $icon}
Shadow: {}
children:
  - {name: Label, Label: {Text: "12", Size: 12}})"},
         {"ui/Panel.yaml", R"(
use: Knob
with: {look: Wood}
rect: {anchor: left}
Shadow: ~
children:
  - {name: Badge, active: false}
  - {name: Label, Label: {Size: 1.5}})"}});
    ASSERT_EQ(Bake(), "");
    EXPECT_EQ(BakedJson("UI/Panel"), Json::parse(R"({
        "name": "Panel", "rect": {"size": [1, 2], "anchor": "left"}, "Image": {"Sprite": "UI/Wood-Hover"},
        "children": [{"name": "Label", "Label": {"Text": "12", "Size": 1.5}}, {"name": "Badge", "active": false}]})"));
}

// The second bake finds the output of the first. Dust is there to show that only the resource
// whose source is gone disappears.
TEST_F(Baking, ARemovedSourceTakesItsResourceWithIt) {
    Add({{"templates/Effects/Fog.yaml", "tag: x"}, {"templates/Effects/Dust.yaml", "tag: x"}});
    ASSERT_EQ(Bake(), "");
    std::filesystem::remove(Source("templates/Effects/Fog.yaml"));
    ASSERT_EQ(Bake(), "");
    EXPECT_FALSE(std::filesystem::exists(Baked("Effects/Fog.json")));
    EXPECT_TRUE(std::filesystem::exists(Baked("Effects/Dust.json")));
}

// The hand is drawn before the body, yet its bone comes after it, because a parent must precede
// its children. The rig hangs the hand on an arm that this drawing lacks, so it goes to the body,
// index 1. The pivot '10 -50' becomes 0.1, 0.5. The shadow's slot has bone -1, and the loose dot
// belongs to the root, 0.
TEST_F(Baking, BonesHangOnTheirParentsAndSlotsKeepTheOrderOfTheFile) {
    const std::string dot = Block(20, 20);
    AddObject("Man", "category: Characters",
              Group("class='shade shadow'", dot) + Group("data-bone='hand' data-pivot='10 -50'", dot + dot) + dot +
                  Group("data-bone='body' data-pivot='0 -20'", dot));
    ASSERT_EQ(Bake(), "");
    EXPECT_EQ(BakedJson("LevelEditorObjects/Rome/Man")["children"][0]["Skeleton"]["Shape"], Json::parse(R"({
        "Bones": [{"Name": "root", "Parent": -1, "Pivot": [0, 0]}, {"Name": "body", "Parent": 0, "Pivot": [0, 0.2]},
                  {"Name": "hand", "Parent": 1, "Pivot": [0.1, 0.5]}],
        "Slots": [{"Sprite": "Rome/Man.0", "Bone": -1}, {"Sprite": "Rome/Man.1", "Bone": 2},
                  {"Sprite": "Rome/Man.2", "Bone": 0}, {"Sprite": "Rome/Man.3", "Bone": 1}]})"));
}

// The arch has pillars from 0.5 to 1 on either side of an open gateway, a ring at 2.5, 1 and a
// pole only 0.02 wide.
TEST_F(Baking, AColliderFollowsTheOutlineWithoutTheShadow) {
    AddObject("Arch", "category: Structures", R"(
        <ellipse class="shadow" rx="300" ry="40"/>
        <path d="M-100 0v-200h200v200h-50v-150h-100v150z"/>
        <circle cx="250" cy="-100" r="30" fill="none" stroke="black" stroke-width="4"/>
        <rect x="-200" y="-200" width="2" height="150"/>)");
    ASSERT_EQ(Bake(), "");
    const Json paths = BakedJson("LevelEditorObjects/Rome/Arch")["children"][0]["PolygonCollider"]["Paths"];
    Outline outline;
    for (const Json& path : paths) {
        // Curves must come out with few corners, the ring included.
        EXPECT_LT(path.size(), 20u);
        outline.emplace_back();
        for (const Json& corner : path) outline.back().emplace_back(float(corner[0]), float(corner[1]));
    }
    // A negative distance means inside. The middle of the gateway is 0.5 from both pillars, and
    // the point in the shadow is 0.5 from the arch's edge at x 1.
    EXPECT_LT(DistanceOutside(outline, {0.75f, 0.5f}), 0) << "a pillar";
    EXPECT_NEAR(DistanceOutside(outline, {0, 0.5f}), 0.5, 0.02) << "the gateway";
    EXPECT_NEAR(DistanceOutside(outline, {1.5f, 0}), 0.5, 0.02) << "the shadow";
    EXPECT_LT(DistanceOutside(outline, {2.5f, 1}), 0) << "the hole of the ring";
    EXPECT_LT(DistanceOutside(outline, {-1.99f, 1}), 0) << "the thin pole";
}

}  // namespace
}  // namespace quelora
