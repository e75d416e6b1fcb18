/*
 * Samples animation tracks directly, then checks the pose of a small skeleton through the vertices
 * it draws. The fixture writes an atlas and a rig into a temporary folder and adds one figure at
 * (10, 10). Time adds up from check to check, so their order within a test matters.
 */
#include "platform/render/Skeleton.h"

#include "platform/render/SpriteBatch.h"
#include "platform/render/WorldTest.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "support/TemporaryFolder.h"

namespace quelora {
namespace {

TEST(TrackTest, ChannelsRunAsARigDescribesThem) {
    // Without Ramp the values form a closed loop: two values at 7.75 cycles give 0.75 * 2 = 1.5,
    // halfway back from 1 to 0. A ramp has one gap fewer and no easing.
    const struct {
        const char* What;
        Track Of;
        double Cycles;
        float Alpha;
    } cases[] = {
        {"no values", {}, 0.3, 1},
        {"one value", {.Alpha = {0.5f}}, 0.3, 0.5f},
        {"values are spread evenly", {.Alpha = {0, 1, 4, 2}}, 0.75, 2},
        {"the curve comes round to the first", {.Alpha = {0, 1}}, 7.75, 0.5f},
        {"it eases out of a turning point", {.Alpha = {0, 1}}, 0.125, 0.15625f},
        {"a hold does not overshoot", {.Alpha = {0, 0, 1, 0}}, 0.125, 0},
        {"a ramp ends on its last value", {.Alpha = {0, 1, 3}, .Ramp = true}, 0.75, 2},
        {"and starts again", {.Alpha = {0, 1, 3}, .Ramp = true}, 1, 0},
        {"a phase shifts it", {.Alpha = {0, 1}, .Ramp = true, .Phase = 0.5f}, 0.75, 0.25f},
        {"also backwards", {.Alpha = {0, 1}, .Ramp = true, .Phase = -0.5f}, 0.25, 0.75f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.Of.Sample(c.Cycles).Alpha, c.Alpha, 1e-5) << c.What;
}

/// An arm one unit long that points right from its joint at (0, 1), on a body.
class SkeletonTest : public WorldTest {
protected:
    void SetUp() override {
        Resources::SetFolder(_assets.Path());
        ASSERT_TRUE(Files::Write(_assets / "Atlases/Set.json", R"({"Sprites": {
            "Arm": {"Size": [100, 10], "Pivot": [0, 110], "PixelsPerUnit": 100}}})"));
        ASSERT_TRUE(Files::Write(_assets / "Rigs/Figure.json", R"({"Clips": {"Sink": {"Duration": 2, "Tracks": {
            "body": {"Y": [0, 200], "Ramp": true}, "arm": {"Rotate": [0, 180], "Ramp": true}, "tail": {"X": [5]}}}}})"));
        _skeleton = Add("figure", {10, 10}, R"({"Skeleton": {"Rig": "Rigs/Figure", "Clip": "Sink", "Shape": {
            "Bones": [{"Name": "body"}, {"Name": "arm", "Parent": 0, "Pivot": [0, 1]}],
            "Slots": [{"Sprite": "Set/Arm", "Bone": 1}]}}})")
                        .GetComponent<Skeleton>();
    }

    // Moves the clock on by this many seconds, not to that time.
    void ExpectHandAfter(double seconds, Vec2 expected) {
        Time::BeginFrame(seconds);
        SpriteBatch batch;
        batch.Begin({100, 100}, {});
        _skeleton->Draw(batch);
        const Vec2 hand = batch.Calls().at(0).Vertices.at(1).Pixel;
        EXPECT_LT(Distance(hand, expected), 1e-4) << hand.x << ", " << hand.y;
    }

    TemporaryFolder _assets;
    Ref<Skeleton> _skeleton;
};

TEST_F(SkeletonTest, ABoneTurnsClockwiseAboutItsJointAndFollowsItsParentDown) {
    ExpectHandAfter(0, {11, 11});
    // Half of the 2 second clip lowers the body by one unit and turns the arm by 90 degrees, which
    // takes the hand from (1, 1) to (0, -1) relative to the figure.
    ExpectHandAfter(1, {10, 9});
    _skeleton->Clear();
    ExpectHandAfter(0.5, {11, 11});
}

TEST_F(SkeletonTest, ChangingThePaceOrFreezingNeverMakesThePoseJump) {
    Time::BeginFrame(0.5);
    _skeleton->SetTimeScale(2);
    _skeleton->Play("Sink");
    _skeleton->Play("no such clip");
    // 0.5 s at normal pace and 0.25 s at double pace make 1 s of the clip, unless one of the Play
    // calls restarted it.
    ExpectHandAfter(0.25, {10, 9});
    _skeleton->SetFrozen(true);
    ExpectHandAfter(0.3, {10, 9});
    _skeleton->SetFrozen(false);
    // One second at double pace is a whole cycle, so the pose repeats only if the frozen 0.3 s did
    // not count.
    ExpectHandAfter(1, {10, 9});
}

}  // namespace
}  // namespace quelora
