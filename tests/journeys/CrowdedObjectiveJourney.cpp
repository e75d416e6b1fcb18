#include "finding/characters/CharacterMovebehaviour.h"
#include "finding/interaction/InteractableBuilding.h"
#include "finding/interaction/InteractableDestructible.h"
#include "finding/interaction/Player.h"
#include "finding/objectives/ObjectiveManager.h"
#include "journeys/SeekerJourney.h"
#include "maps/LevelData.h"
#include "platform/device/Screen.h"
#include "platform/render/PolygonCollider.h"

namespace quelora {
namespace {

const std::string STORIES[] = {"LevelData", "Viking", "Japan", "Rome", "Aztec"};

/// Of the taps over what shows of an objective, at most this share may go to something else.
constexpr float MOST_GIVEN_AWAY = 0.25f;

struct Zoom {
    std::string Name;
    /// From the zoom that a map starts at.
    float Notches;
    float TapRadius;
};

void PrintTo(const Zoom& zoom, std::ostream* out) {
    *out << zoom.Name;
}

const PolygonCollider& OutlineOf(const SceneObject& object) {
    return *object.GetComponentInChildren<PolygonCollider>();
}

bool Walks(const UniqueIdentificationComponent& placed) {
    const auto* walker = placed.GetComponent<CharacterMovebehaviour>();
    return walker && walker->IsWalking();
}

bool WinsOverAnObjective(const InteractableObject* taker) {
    const auto* building = taker ? taker->GetComponent<InteractableBuilding>() : nullptr;
    return (building && building->IsShowingBuilding) || (taker && taker->GetComponent<InteractableDestructible>());
}

/// A player who stays at one zoom, opens an objective's building, breaks its cover, and then taps all over what shows
/// of it.
class CrowdedObjectiveJourney : public SeekerJourney, public testing::WithParamInterface<Zoom> {
protected:
    struct Look {
        /// What shows, those nearest its middle first.
        std::vector<Vec2> Spots;
        /// What breaks and hides the most of the objective, which the player breaks first.
        std::vector<SceneObject*> Covers;
    };

    void PlayAtTheZoom(const std::string& story, const std::string& map) {
        const auto stories = LevelData::Load(story);
        GameManager::Instance->StartStoryMap(stories, stories->IndexOfFile(map).value());
        WaitUntilLoaded();
        Hover(Screen::Size() / 2.0f);
        Wheel(GetParam().Notches);
        ASSERT_FLOAT_EQ(Player::TapRadius(), GetParam().TapRadius);
    }

    static InteractableBuilding* BuildingOf(const InteractableObject& objective) {
        const auto& identity = *objective.GetComponent<UniqueIdentificationComponent>();
        return identity.BuildingPlacedIn ? identity.BuildingPlacedIn->GetComponent<InteractableBuilding>() : nullptr;
    }

    /// What stands still in front of the objective, but for its open building: a walker hides nothing for long.
    static std::vector<const UniqueIdentificationComponent*> InFrontOf(const InteractableObject& objective) {
        const auto& identity = *objective.GetComponent<UniqueIdentificationComponent>();
        std::vector<const UniqueIdentificationComponent*> inFront;
        for (const auto& other : PlacedObjects()) {
            const bool isItsBuilding = &other->Object() == identity.BuildingPlacedIn.Get();
            if (&*other == &identity || isItsBuilding || !other->Object().IsActive() || Walks(*other)) continue;
            const bool isInFront = other->DepthLayer != identity.DepthLayer
                                       ? other->DepthLayer > identity.DepthLayer
                                       : other->Object().Position().y < identity.Object().Position().y;
            if (isInFront) inFront.push_back(&*other);
        }
        return inFront;
    }

    static Look LookAt(const InteractableObject& objective) {
        Look look{SpotsOn(objective.Object())};
        for (const UniqueIdentificationComponent* other : InFrontOf(objective)) {
            const PolygonCollider& outline = OutlineOf(other->Object());
            const auto isUnder = [&](Vec2 spot) { return outline.Touches(spot, 0); };
            const auto hidden = std::ranges::count_if(look.Spots, isUnder);
            if (other->GetComponent<InteractableDestructible>() && 2 * std::size_t(hidden) > look.Spots.size()) {
                look.Covers.push_back(&other->Object());
            }
        }
        for (const UniqueIdentificationComponent* other : InFrontOf(objective)) {
            if (std::ranges::find(look.Covers, &other->Object()) != look.Covers.end()) continue;
            const PolygonCollider& outline = OutlineOf(other->Object());
            std::erase_if(look.Spots, [&](Vec2 spot) { return outline.Touches(spot, 0); });
        }
        Vec2 centre(0);
        for (const Vec2 spot : look.Spots) centre += spot / float(look.Spots.size());
        std::ranges::stable_sort(look.Spots, {}, [&](Vec2 spot) { return Distance(spot, centre); });
        return look;
    }

    /// The share of the spots where a tap would go to a closed building or to something that breaks.
    static float GivenAway(const std::vector<Vec2>& spots) {
        const auto taken = std::ranges::count_if(
            spots, [](Vec2 spot) { return WinsOverAnObjective(Player::Pick(spot, Player::TapRadius())); });
        return float(taken) / float(spots.size());
    }

    /// Taps the objective in plain view, and says how much of it tapping gives away.
    void Judge(const std::string& map, InteractableObject& objective) {
        const std::string& name = objective.GetComponent<UniqueIdentificationComponent>()->ObjectName;
        CentreOn(objective.Object());
        const Look look = LookAt(objective);
        ASSERT_FALSE(look.Spots.empty()) << map << ": " << name;
        for (SceneObject* cover : look.Covers) cover->SetActive(false);

        EXPECT_LE(GivenAway(look.Spots), MOST_GIVEN_AWAY) << map << ": " << name;
        Tap(OnScreen(look.Spots.front()));
        EXPECT_TRUE(objective.ObjectiveWasFound) << map << ": a tap on the middle of " << name;

        for (SceneObject* cover : look.Covers) cover->SetActive(true);
    }
};

TEST_P(CrowdedObjectiveJourney, EveryObjectiveInPlainViewIsFoundAtItsMiddleAndMostlyWhereverItIsTapped) {
    Start();
    for (const std::string& story : STORIES) {
        for (const auto& map : LevelData::Load(story)->LevelCollection) {
            PlayAtTheZoom(story, map.FileName);
            for (const auto& entry : ObjectiveManager::Instance->ObjectiveObjects) {
                InteractableObject& objective = *entry.ObjectiveToFind;
                if (Walks(*objective.GetComponent<UniqueIdentificationComponent>())) continue;
                InteractableBuilding* building = BuildingOf(objective);
                if (building) building->ToggleInside(false);
                Judge(map.FileName, objective);
                if (building) building->ToggleInside(false);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, CrowdedObjectiveJourney,
                         testing::Values(Zoom{"Start", 0, 0.56f}, Zoom{"Widest", -20, 0.8f}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quelora
