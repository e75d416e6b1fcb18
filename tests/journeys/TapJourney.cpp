/*
 * Checks what a tap does to placed objects: which of several is picked, what counts as a tap, and
 * how buildings, crates and effects respond. Each test lays out a small map with Play, where
 * objects are named by number, and then taps points of the world turned into screen positions. The
 * tests read the objects' own state afterwards, so a tap needs its frames to pass before the
 * result is looked at.
 */
#include "finding/interaction/InteractableBuilding.h"
#include "finding/interaction/Player.h"
#include "journeys/PlayJourney.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/Skeleton.h"
#include "platform/scene/Scene.h"

namespace quelora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class TapJourney : public PlayJourney {
protected:
    // The object must exist and be interactable, as the result is not checked for null.
    static InteractableObject& Answering(const std::string& name) {
        return *Named(name).GetComponent<InteractableObject>();
    }
    // An empty name stands for nothing picked, which lets hits and misses be compared alike.
    static std::string PickedAt(Vec2 point) {
        const InteractableObject* picked = Player::Pick(point, 0.8f);
        return picked ? picked->Name() : "";
    }
    static auto Effects() { return Scene::FindAll<ParticleRenderer>(); }
};

TEST_F(TapJourney, AClosedBuildingComesFirstThenWhatBreaksThenAnObjectiveThenWhatIsInFront) {
    Play({{FARMER, {{.ObjectName = "0", .Location = {0, 0.3f}}, {.ObjectName = "1", .Location = {0, 0.2f}}}},
          {KEY, {{.ObjectName = "2", .IsObjective = true, .Location = {0, 0.5f}}}},
          {CRATE, {{.ObjectName = "3", .Location = {0, 0.7f}}, {.ObjectName = "4", .Location = {0, 0.1f}}}},
          {COTTAGE, {{.ObjectName = "5", .Location = {0, 0.9f}}}}});
    // One point is asked again and again while the current winner is opened, hidden or found, so
    // each answer shows who comes next.
    const Vec2 heap(0, 0.6f);
    EXPECT_EQ(PickedAt(heap), "5");
    Named("5").GetComponent<InteractableBuilding>()->ToggleInside(false);
    EXPECT_EQ(PickedAt(heap), "3");
    Named("3").SetActive(false);
    Named("4").SetActive(false);
    EXPECT_EQ(PickedAt(heap), "2");
    // Once found, the key loses its precedence. The farmer at 0.2 then comes before the one at
    // 0.3, because the lower one stands in front.
    Answering("2").ObjectiveWasFound = true;
    EXPECT_EQ(PickedAt(heap), "1");
    // A higher depth layer outweighs the position, so the farmer behind now wins.
    Named("0").GetComponent<UniqueIdentificationComponent>()->IncreaseDepthLayer();
    EXPECT_EQ(PickedAt(heap), "0");
    EXPECT_EQ(PickedAt({5, 0}), "");
}

TEST_F(TapJourney, OnlyAShortPressThatStaysPutIsATap) {
    Play({{COTTAGE, {{.ObjectName = "0"}}}});
    auto& cottage = *Named("0").GetComponent<InteractableBuilding>();
    const struct {
        int Frames;
        float Pixels;
        bool IsTap;
    } presses[] = {{17, 0, true}, {18, 0, false}, {12, 10, true}, {12, 11, false}, {2, 40, false}};
    for (const auto& press : presses) {
        // A tap leaves the cottage open, so it is closed again before the next press is judged.
        cottage.ResetToStart();
        const Vec2 start = OnScreen({0, 1});
        Game().Down(start);
        for (int frame = 1; frame < press.Frames; ++frame) {
            Frames(1);
            // Moves in equal steps that end at the full distance: 10 pixels over 12 frames take 11
            // moves. A press of a single frame would skip the loop, so nothing is divided by zero.
            Game().Move(start + Vec2(press.Pixels * frame / (press.Frames - 1), 0));
        }
        Frames(1);
        Game().Up();
        Frames(2);
        EXPECT_EQ(!cottage.IsShowingBuilding, press.IsTap) << press.Frames << " frames, " << press.Pixels << " pixels";
    }
}

TEST_F(TapJourney, WhatIsInABuildingCanBeFoundOnlyOnceItIsOpen) {
    // The key belongs to the cottage through its parent's number. The farmer is an objective that
    // stays unfound, so finding the key does not complete the map.
    Play({{KEY, {{.ObjectName = "0", .IsObjective = true, .Location = {0.5f, 0.3f}, .ParentObjId = 1}}},
          {COTTAGE, {{.ObjectName = "1"}}},
          {FARMER, {{.ObjectName = "2", .IsObjective = true, .Location = {5, 0}}}}});
    const Vec2 key = OnScreen({0.5f, 0.4f});
    EXPECT_FALSE(Named("0").IsActive());

    Tap(key);
    EXPECT_TRUE(Named("0").IsActive());
    EXPECT_FALSE(Named("1").Find("Outside")->IsActive());
    // The tap that opens the cottage does not also find the key under the pointer. That takes a
    // second one.
    EXPECT_FALSE(Answering("0").ObjectiveWasFound);

    Tap(key);
    EXPECT_TRUE(Answering("0").ObjectiveWasFound);

    // A spot on the cottage away from the key closes it again, and the key is hidden with it
    // although it was found.
    Tap(OnScreen({-1, 1.5f}));
    EXPECT_FALSE(Named("0").IsActive());
    EXPECT_TRUE(Named("1").Find("Outside")->IsActive());
}

TEST_F(TapJourney, ACrateBreaksStageByStageAndAResetMendsIt) {
    Play({{CRATE, {{.ObjectName = "0"}}}});
    const auto shown = [] {
        std::string names;
        // Joins the names of the active stages, so two showing at once would give a name that
        // matches none of those expected.
        for (const SceneObject* stage : Named("0").Children()) names += stage->IsActive() ? stage->Name : "";
        return names;
    };
    // The third tap removes the last stage, and a fourth changes nothing more.
    for (const char* next : {"Stage1", "Stage2", "", ""}) {
        Tap(OnScreen({0, 0.1f}));
        EXPECT_EQ(shown(), next);
        for (const auto* stage : Named("0").GetComponentsInChildren<Skeleton>()) {
            EXPECT_EQ(stage->CurrentClip(), "Shake");
        }
    }
    GameManager::ResetPlacedObjects();
    EXPECT_EQ(shown(), "Stage0");
}

TEST_F(TapJourney, AnObjectHasOneEffectAtATime) {
    Play({{KEY, {{.ObjectName = "0", .Location = {1, 1}, .Scale = -1}}}});
    InteractableObject& key = Answering("0");
    key.SpawnOffset = {0.5f, 0.25f};
    Tap(Named("0"));
    Tap(Named("0"));
    ASSERT_THAT(Effects(), SizeIs(1));
    // The negative scale mirrors the offset sideways: 1 - 0.5 gives 0.5, while the height is 1 +
    // 0.25.
    EXPECT_THAT(Effects()[0]->Object().Position(), IsAt(0.5f, 1.25f));
    Seconds(key.ActiveTime);
    EXPECT_THAT(Effects(), IsEmpty());

    // Without a fresh effect for each click, the effect outlives its active time and the next tap
    // ends it.
    key.PlayFreshEffectEveryClick = false;
    Tap(Named("0"));
    Seconds(2 * key.ActiveTime);
    EXPECT_THAT(Effects(), SizeIs(1));
    Tap(Named("0"));
    EXPECT_THAT(Effects(), IsEmpty());
}

}  // namespace
}  // namespace quelora
