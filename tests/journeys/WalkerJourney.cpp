/*
 * Places a farmer with a path, lets time pass, and checks where he stands, which way he faces and
 * which clip runs. The fixture's helpers look him up by the name 0 at each call, so a test has to
 * place him with Play first. His path is a plain list on his component, which the last test swaps
 * while he lives.
 */
#include "finding/characters/CharacterMovebehaviour.h"
#include "journeys/PlayJourney.h"
#include "platform/render/Skeleton.h"

namespace quelora {
namespace {

using testing::HasSubstr;

class WalkerJourney : public PlayJourney {
protected:
    static CharacterMovebehaviour& Walker() { return *Named("0").GetComponent<CharacterMovebehaviour>(); }
    static std::string Clip() { return Named("0").GetComponentInChildren<Skeleton>()->CurrentClip(); }
};

TEST_F(WalkerJourney, AFarmerWalksHisRoundFacingTheWayHeGoesAndAResetPutsHimBackAsHeWasPlaced) {
    Play({{FARMER, {{.ObjectName = "0", .MovingLocations = {{0.3f, 0}, {2, 0}, {2, 1}}, .Scale = 1.3f}}}});
    const SceneObject& farmer = Named("0");
    // The first point given lies 0.3 from where he is placed, and his own place is expected to
    // stand in for it.
    EXPECT_EQ(Walker().MoveLocations, (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}}));
    GameManager::ResetPlacedObjects();
    Seconds(2);
    EXPECT_THAT(farmer.Position(), IsAt(1, 0));
    EXPECT_EQ(farmer.LocalScale, Vec2(-1, 1));
    EXPECT_THAT(Clip(), HasSubstr("Walk"));

    // He was 1 unit along after 2 seconds. At that pace 7 seconds make 3.5 units, past the corners
    // at 2 and 3, so he is heading left for home.
    Seconds(5);
    EXPECT_EQ(farmer.LocalScale, Vec2(1, 1));
    RunUntil("the farmer to come home", [&] { return Distance(farmer.Position(), {0, 0}) < 0.01f; });

    GameManager::Instance->IsPlaying = false;
    GameManager::ResetPlacedObjects();
    Seconds(1);
    EXPECT_EQ(farmer.Position(), Vec2(0, 0));
    EXPECT_EQ(farmer.LocalScale, Vec2(1.3f));
    EXPECT_THAT(Clip(), HasSubstr("Idle"));
}

TEST_F(WalkerJourney, InAMirroredAndEnlargedBuildingHeFacesTheWayHeGoesAndIsNotStretched) {
    Play({{FARMER, {{.ObjectName = "0", .Location = {-1, 0.2f}, .MovingLocations = {{1, 0.2f}}, .ParentObjId = 1}}},
          {COTTAGE, {{.ObjectName = "1", .Scale = -1.5f}}}});
    GameManager::ResetPlacedObjects();
    EXPECT_THAT(Named("0").WorldScale(), IsAt(1, 1));
    Tap(OnScreen({0, 2}));
    Seconds(1);
    EXPECT_GT(Named("0").Position().x, -0.6f);
    // Negative x means facing right, as in the test before; the cottage's own mirroring must not
    // turn him round again.
    EXPECT_EQ(Named("0").WorldScale(), Vec2(-1.5f, 1.5f));
    EXPECT_THAT(Clip(), HasSubstr("Walk"));
}

TEST_F(WalkerJourney, NoPathLeadsHimAstray) {
    Play({{FARMER, {{.ObjectName = "0", .MovingLocations = {{1, 0}, {1, 0}, {1, 0}, {1, 1}}}}}});
    RunUntil("the farmer to pass the repeated point", [] { return Named("0").Position().y > 0.5f; });

    // Two equal points, one point and none: each path leaves him nowhere to go.
    for (const std::vector<Vec2>& path : {std::vector<Vec2>{{0, 0}, {0, 0}}, {{0, 0}}, {}}) {
        Walker().MoveLocations = path;
        Seconds(3);
        Walker().NextPoint();
        Walker().ResetToInitialLocation();
        Frames(2);
        EXPECT_EQ(Named("0").Position(), Vec2(0, 0)) << path.size();
    }
    // The last pass left the path empty, so the one point comes from this call.
    Walker().UpdatePosition();
    EXPECT_THAT(Walker().MoveLocations, testing::SizeIs(1));
}

}  // namespace
}  // namespace quelora
