/*
 * Checks what the bake says about faulty assets. The first suite runs one test over a table: each
 * row adds a few files to the fixture's assets, bakes them, and compares the start of the returned
 * message with a file and line, and the rest with a telling fragment. The second suite covers
 * faults that the bake lets through: it bakes successfully, runs a separate checking program over
 * the result and reads the report written from that program's error stream. In both, files have to
 * be added before the bake, and an empty string from the bake means success.
 */
#include <cstdlib>

#include "bake/BakeFixture.h"

namespace quelora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Name becomes the last part of a test's name, so it has to be unique and made of letters, digits
// or underscores.
struct Refusal {
    std::string Name;
    std::map<std::string, std::string> Files;
    // Where is a path and a line such as ui/A.yaml:2, without the leading assets/ that the test
    // adds. Says is only a fragment, so the rest of the wording may change freely.
    std::string Where, Says;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// PrintToStringParamName builds the test names from what it prints.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.Name;
}

class BakeRefusal : public BakeFixture, public testing::WithParamInterface<Refusal> {
public:
    static std::vector<Refusal> Cases() {
        // The Key's two files. A row replaces one of them at most, so the other has to come from
        // the fixture.
        const std::string facts = "objects/Rome/Key.yaml", drawing = "objects/Rome/Key.svg";
        const std::string key = "id: 7001\ncategory: SmallProps\n", map = "maps/Rome/Town.yaml";
        const std::string findable = Map("- Key 0,0 hint=ROMAN_A");
        const auto story = [](const std::string& fields) { return "LevelCollection:\n- {" + fields + "}"; };
        // clang-format off
        return {
            {"BrokenYaml", {{"ui/A.yaml", "name: A\nrect: a: b"}}, "ui/A.yaml:2", "illegal map value"},
            {"KeyTwice", {{"data/A.yaml", "a: 1\na: 2"}}, "data/A.yaml:2", "occurs twice"},
            {"UnknownPart", {{"ui/A.yaml", "children:\n- use: Knob"}}, "ui/A.yaml:2", "no part 'Knob'"},
            {"PartUsesItself", {{"ui/A.yaml", "use: P"}, {"ui/parts/P.yaml", "\nuse: P"}}, "ui/parts/P.yaml:2", "itself"},
            {"MissingArgument", {{"ui/A.yaml", "\nuse: P"}, {"ui/parts/P.yaml", "tag: $t"}}, "ui/A.yaml:2", "$t"},
            {"UnknownArgument", {{"ui/A.yaml", "use: P\nwith: {u: 1}"}, {"ui/parts/P.yaml", "tag: t"}}, "ui/A.yaml:2", "$u"},
            {"UntranslatedTerm", {{"languages/de.yaml", "Name: Deutsch\nOrder: 1"}}, "languages/en.yaml:3", "InGame/TOWN is missing from de"},
            {"UnknownChannel", {{"rigs/B.yaml", "Clips:\n  Idle: {Duration: 1, Tracks: {a: {Z: [1]}}}"}}, "rigs/B.yaml:2", "'Z'"},
            {"BonesInARing", {{"rigs/B.yaml", "Clips: {}\nParents: {a: b, b: a}"}}, "rigs/B.yaml:2", "ring"},
            {"NoViewBox", {{"pictures/UI/A.svg", "\n<svg/>"}}, "pictures/UI/A.svg:2", "viewBox"},

            {"NoPicture", {{"objects/Rome/Cup.yaml", key}}, "objects/Rome/Cup.yaml:1", "Cup.svg is missing"},
            {"BrokenSvg", {{drawing, Svg("<g>")}}, drawing + ":2", "mismatch"},
            {"BrokenLink", {{drawing, Svg("<use href='#leg'/>")}}, drawing + ":2", "'leg'"},
            {"NoCollider", {{drawing, Svg(Group("class='shadow'", Block(9, 9)))}}, drawing + ":1", "collider"},
            {"NoInside", {{drawing, Svg(Group("id='outside'", Block(9, 9)))}}, drawing + ":2", "'inside'"},
            {"UnknownBone", {{drawing, Svg(Group("data-bone='fin'", Block(9, 9)))}}, drawing + ":2", "no bone 'fin'"},
            {"NoJoint", {{drawing, Svg(Group("data-bone='arm'", Block(9, 9)))}}, drawing + ":2", "data-pivot"},
            {"NoName", {{"languages/en.yaml", "Name: English\nOrder: 0"}}, "objects/Rome/Crate.yaml:1", "term Items_Rome/Crate"},
            {"IdTaken", {{facts, "category: Animals\nid: 7004"}}, facts + ":2", "taken by Dog"},
            {"IdOfAnotherPeriod", {{facts, "category: Animals\nid: 2001"}}, facts + ":2", "7001"},
            {"UnknownKey", {{facts, key + "wlaks: true"}}, facts + ":3", "'wlaks'"},
            {"UnknownRig", {{facts, key + "rig: Fish"}}, facts + ":3", "no rig 'Fish'"},
            {"UnknownClip", {{facts, key + "tap: {animation: Spin}"}}, facts + ":3", "no clip 'Spin'"},
            {"UnknownSound", {{facts, key + "tap: {sounds: [Moo]}"}}, facts + ":3", "Sound/Effects/Moo"},
            {"UnknownEffect", {{facts, key + "tap: {effect: Fog}"}}, facts + ":3", "Effects/Fog"},

            {"UnknownObject", {{map, Map("- Cup 0,0")}}, map + ":5", "'Cup'"},
            {"UnknownOption", {{map, Map("- Key 0,0 flop")}}, map + ":5", "'flop'"},
            {"BlankInAPlace", {{map, Map("- Key 0, 1")}}, map + ":5", "x,y"},
            {"GroupInItself", {{map, Map("- A 0,0\ngroups:\n  A: ['row A 0,0 1,1']")}}, map + ":7", "itself"},
            {"InsideARock", {{map, Map("- Rock 0,0:\n  - Key 0,0")}}, map + ":5", "does not open"},
            {"WalkingRock", {{map, Map("- Rock 0,0 1,1")}}, map + ":5", "does not walk"},
            {"TooManyObjects", {{map, Map("- row Key 0,0 9,0 count=2000\n- Key 0,0")}}, map + ":6", "2000 objects"},
            {"TooManyObjectives", {{map, Map("- row Key 0,0 9,0 count=21 hint=ROMAN_A")}}, map + ":5", "20 objectives"},
            {"ObjectiveTwice", {{map, findable + "\n- Key 5,5"}}, map + ":5", "again in line 6"},
            {"NoHint", {{map, Map("- Key 0,0 hint=")}}, map + ":5", "needs a hint"},
            {"HintWithoutCategory", {{map, Map("- Key 0,0 hint=A")}}, map + ":5", "no category"},
            {"UnwrittenHint", {{map, Map("- Key 0,0 hint=ROMAN_B")}}, map + ":5", "term ROMAN/ROMAN_B"},
            {"MostlyHidden", {{map, findable + "\n- Rock 0.45,-0.1"}}, map + ":5", "only 25%"},
            {"AtTheDoor", {{map, findable + "\n- Hut 0,0.1"}}, map + ":5", "the Hut of line 6"},
            {"BeforeACrate", {{map, findable + "\n- Crate 0,0.1"}}, map + ":5", "the Crate of line 6"},
            {"BesideACrate", {{map, findable + "\n- Crate 0.9,0"}}, map + ":5", "at the start zoom a tap on the middle of the objective Key goes to the Crate of line 6"},
            {"APixelFromACrate", {{map, findable + "\n- Crate 1.21,0"}}, map + ":5", "at the widest zoom a tap on the middle of the objective Key goes to the Crate of line 6"},
            {"PartlyWithinReachOfACrate", {{map, findable + "\n- Crate 1.25,0"}}, map + ":5", "% of the taps over what shows of the objective Key go to others, most to the Crate of line 6"},
            {"ACrateOverACorner", {{map, findable + "\n- Crate 0.45,-0.05"}}, map + ":5", "at the start zoom a tap on the middle of the objective Key goes to the Crate of line 6"},
            {"NearAHut", {{map, findable + "\n- Hut 2.2,0"}}, map + ":5", "at the widest zoom a tap on the middle of the objective Key goes to the Hut of line 6"},
            {"MapNameTwice", {{map, findable}, {"maps/Troy/Town.yaml", findable}}, "maps/Troy/Town.yaml:1", "Rome/Town"},

            {"UnknownMap", {{"stories/S.yaml", story("Map: Rome/Town, DisplayName: A-B, TranslationKey: TOWN")}}, "stories/S.yaml:2", "no map"},
            {"NoHyphen", {{map, findable}, {"stories/S.yaml", story("Map: Rome/Town, DisplayName: AB, TranslationKey: TOWN")}}, "stories/S.yaml:2", "hyphen"},
            {"NamelessMap", {{map, findable}, {"stories/S.yaml", story("Map: Rome/Town, DisplayName: A-B, TranslationKey: X")}}, "stories/S.yaml:2", "InGame/X"},
        };
        // clang-format on
    }
};

TEST_P(BakeRefusal, NamesFileAndLine) {
    Add(GetParam().Files);
    EXPECT_THAT(Bake(), AllOf(StartsWith("assets/" + GetParam().Where + ": "), HasSubstr(GetParam().Says)));
}

INSTANTIATE_TEST_SUITE_P(Bake, BakeRefusal, testing::ValuesIn(BakeRefusal::Cases()), testing::PrintToStringParamName());

class AssetCheck : public BakeFixture {
protected:
    // True only if the checker exits with 0, so a program that cannot be started counts as a
    // failure too. Each run replaces the report.
    bool Passes() {
        const auto command = fmt::format("'{}' '{}' 2>'{}'", QUELORA_CHECK_ASSETS, Baked(""), Baked("report"));
        return std::system(command.c_str()) == 0;
    }
};

TEST_F(AssetCheck, FindsWhatOnlyTheGameKnowsInTheLineThatWroteIt) {
    ASSERT_EQ(Bake(), "");
    EXPECT_TRUE(Passes()) << ContentsOf(Baked("report"));

    // The part takes its term from an argument. The missing term is thus expected at A.yaml:2,
    // where the argument is written, and not at P.yaml:3, where it is used. The missing sprite is
    // written in the part itself and expected at P.yaml:2.
    Add({{"ui/parts/P.yaml", "rect: {}\nImage: {Sprite: UI/Gone}\nLocalize: {Term: $term}"},
         {"ui/A.yaml", "use: P\nwith: {term: InGame/GONE}\nGizmo: {}\nCanvasGroup: {Alfa: 1}"}});
    ASSERT_EQ(Bake(), "");
    EXPECT_FALSE(Passes());
    for (const char* line :
         {"parts/P.yaml:2: .*UI/Gone", "A.yaml:2: .*GONE", "A.yaml:3: .*Gizmo", "A.yaml:4: .*Alfa"}) {
        EXPECT_THAT(ContentsOf(Baked("report")), testing::ContainsRegex(line));
    }
}

}  // namespace
}  // namespace quelora
