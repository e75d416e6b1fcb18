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

/// Objectives of a story map that stand close beside things that break or buildings, which win a tap over them.
struct Crowd {
    std::string Story, Map;
    std::vector<std::string> Hints;
};

// clang-format off
const Crowd CROWDS[] = {
    {"LevelData", "RoundUp", {"PREHISTORY_ROUNDUP_HARPOON"}},
    {"LevelData", "FishingDay", {"PREHISTORY_FISHING_AXE", "PREHISTORY_FISHING_CONCH"}},
    {"LevelData", "StoneCircle", {"PREHISTORY_CIRCLE_AMBER", "PREHISTORY_CIRCLE_DRUMSTICK"}},
    {"LevelData", "Market", {"MIDDLEAGES_MARKET_GOAT", "MIDDLEAGES_MARKET_KEY"}},
    {"LevelData", "Tournament", {"MIDDLEAGES_TOURNAMENT_PIE", "MIDDLEAGES_TOURNAMENT_PURSE"}},
    {"LevelData", "Wedding", {"MIDDLEAGES_WEDDING_SCROLL"}},
    {"LevelData", "Siege", {"MIDDLEAGES_SIEGE_PRETZEL", "MIDDLEAGES_SIEGE_SHIELD"}},
    {"LevelData", "NileFlood", {"EGYPT_FLOOD_KITTEN"}},
    {"LevelData", "OasisBazaar", {"EGYPT_OASIS_COBRA", "EGYPT_OASIS_COLLAR", "EGYPT_OASIS_FENNEC"}},
    {"LevelData", "CatFestival", {"EGYPT_FESTIVAL_AMULET", "EGYPT_FESTIVAL_COBRA", "EGYPT_FESTIVAL_HOUND"}},
    {"LevelData", "GoldRush", {"WESTERN_GOLD_CARDS"}},
    {"LevelData", "Rodeo", {"WESTERN_RODEO_BANJO"}},
    {"LevelData", "MainStreet", {"WESTERN_STREET_DYNAMITE"}},
    {"LevelData", "Railway", {"WESTERN_RAIL_DOLL"}},
    {"Viking", "Launch", {"VIKING_LAUNCH_HORN"}},
    {"Viking", "Midwinter", {"VIKING_MIDWINTER_AMBER", "VIKING_MIDWINTER_HAMMER"}},
    {"Japan", "Blossom", {"JAPAN_BLOSSOM_LUNCH"}},
    {"Japan", "Lanterns", {"JAPAN_LANTERNS_CAT"}},
    {"Rome", "GrapeHarvest", {"ROMAN_HARVEST_COINS", "ROMAN_HARVEST_OWL"}},
    {"Rome", "RaceDay", {"ROMAN_RACE_FOOT", "ROMAN_RACE_TRIDENT", "ROMAN_RACE_TROPHY"}},
    {"Aztec", "FloatingGardens", {"AZTEC_GARDENS_CHOCOLATE"}},
    {"Aztec", "BallGame", {"AZTEC_GAME_RATTLE", "AZTEC_GAME_WHISTLE"}},
};
// clang-format on

struct Zoom {
    std::string Name;
    /// From the zoom that a map starts at.
    float Notches;
    float TapRadius;
};

void PrintTo(const Zoom& zoom, std::ostream* out) {
    *out << zoom.Name;
}

/// A player who stays at one zoom, and taps the middle of an objective once it is in plain view.
class CrowdedObjectiveJourney : public SeekerJourney, public testing::WithParamInterface<Zoom> {
protected:
    void PlayAtTheZoom(const Crowd& crowd) {
        const auto story = LevelData::Load(crowd.Story);
        GameManager::Instance->StartStoryMap(story, story->IndexOfFile(crowd.Map).value());
        WaitUntilLoaded();
        Hover(Screen::Size() / 2.0f);
        Wheel(GetParam().Notches);
        ASSERT_FLOAT_EQ(Player::TapRadius(), GetParam().TapRadius);
    }

    static InteractableObject& Hinted(const std::string& hint) {
        for (const auto& objective : ObjectiveManager::Instance->ObjectiveObjects) {
            if (objective.ObjectiveToFind->TooltipToFindObject == hint) return *objective.ObjectiveToFind;
        }
        throw std::runtime_error("no objective " + hint);
    }

    static InteractableBuilding* BuildingOf(const InteractableObject& objective) {
        const auto& identity = *objective.GetComponent<UniqueIdentificationComponent>();
        return identity.BuildingPlacedIn ? identity.BuildingPlacedIn->GetComponent<InteractableBuilding>() : nullptr;
    }

    /// What breaks and stands in front of the objective, over some of it: the player breaks it first.
    static std::vector<SceneObject*> CoversOf(const InteractableObject& objective) {
        const auto& identity = *objective.GetComponent<UniqueIdentificationComponent>();
        const auto isInFront = [&](const UniqueIdentificationComponent& other) {
            if (other.DepthLayer != identity.DepthLayer) return other.DepthLayer > identity.DepthLayer;
            return other.Object().Position().y < identity.Object().Position().y;
        };
        std::vector<SceneObject*> covers;
        for (const auto& other : PlacedObjects()) {
            if (!other->Object().IsActive() || !other->GetComponent<InteractableDestructible>()) continue;
            const PolygonCollider& outline = *other->Object().GetComponentInChildren<PolygonCollider>();
            const auto isUnder = [&](Vec2 spot) { return outline.Touches(spot, 0); };
            if (isInFront(*other) && std::ranges::any_of(SpotsOn(objective.Object()), isUnder)) {
                covers.push_back(&other->Object());
            }
        }
        return covers;
    }

    bool IsFoundAtTheFirstTapOnItsMiddle(InteractableObject& objective) {
        const std::vector<Vec2> spots = SpotsOn(objective.Object());
        if (spots.empty()) return false;
        Tap(OnScreen(spots.front()));
        return objective.ObjectiveWasFound;
    }
};

TEST_P(CrowdedObjectiveJourney, AnObjectiveBesideWhatBreaksIsFoundAtTheFirstTapOnItsMiddle) {
    Start();
    for (const Crowd& crowd : CROWDS) {
        PlayAtTheZoom(crowd);
        for (const std::string& hint : crowd.Hints) {
            InteractableObject& objective = Hinted(hint);
            InteractableBuilding* building = BuildingOf(objective);
            if (building) building->ToggleInside(false);
            CentreOn(objective.Object());
            const std::vector<SceneObject*> covers = CoversOf(objective);
            for (SceneObject* cover : covers) cover->SetActive(false);

            EXPECT_TRUE(IsFoundAtTheFirstTapOnItsMiddle(objective)) << crowd.Map << ": " << hint;

            for (SceneObject* cover : covers) cover->SetActive(true);
            if (building) building->ToggleInside(false);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, CrowdedObjectiveJourney,
                         testing::Values(Zoom{"Start", 0, 0.56f}, Zoom{"Widest", -20, 0.8f}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quelora
