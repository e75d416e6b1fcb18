#pragma once

#include <optional>
#include <string>
#include <vector>

#include "maps/records/Category.h"
#include "maps/records/SaveInfo.h"
#include "maps/records/TimePeriode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace quelora {

class InteractableObject;

/// On the root of every placed object: which catalogue entry it is, its depth layer, and the building it stands in.
/// The object's scene name is the number by which maps and progress files know it.
class UniqueIdentificationComponent : public Component {
public:
    static constexpr int AMOUNT_OF_LAYERS = 3;

    /// The place and scale that a map gave the object, and where they put it once the map had opened.
    struct AsOpened {
        PositionSave Location;
        float Scale = 1;
        /// `PlacedPosition` and `PlacedScale` then.
        Vec2 Position{0}, WorldScale{1};
    };

    /// Every placed object, the deleted ones too, in the order they came.
    static inline auto& AllUniqueObjects = RunState<std::vector<Ref<UniqueIdentificationComponent>>>();

    /// The catalogue's id of the template, which maps store.
    int IdentificationNumber = 0;
    TimePeriode CurrentTimePeriode = TimePeriode::MiddleAges;
    Category CurrentCategory = Category::Characters;
    /// The picture in the catalogue and in the objective bar.
    Sprite UIImage() const;
    bool CanBePlacedInBuilding = false;
    /// The band of `AMOUNT_OF_LAYERS` layers that the object moves in.
    int SortOrderOffset = 0;

    /// The layer was chosen, so the first frame neither resets it nor applies the unique-objective rule.
    bool SetByLoading = false;
    /// The template's name, such as "Barrel".
    std::string ObjectName;
    /// Deleted in the editor, but kept, switched off, for undo.
    bool IsDeleted = false;
    /// The sorting order.
    int DepthLayer = 0;
    Ref<SceneObject> BuildingPlacedIn;
    /// Only for an object that a map put into the scene. Carrying it into its building may have moved it by a
    /// rounding, and saving stores what was read for as long as the object stands where the map put it.
    std::optional<AsOpened> Opened;

    /// Where the author put it and its scale in the world, wherever a test play has walked it since.
    Vec2 PlacedPosition() const;
    Vec2 PlacedScale() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Joins `AllUniqueObjects` now instead of on the first frame.
    void Register();

    void ChangeDepthLayer(int layer);
    void DecreaseDepthLayer();
    void IncreaseDepthLayer();
    /// The next layer of the band, from the top back to the lowest. Gives the new `DepthLayer`.
    int CylceTroughLayers();
    /// The layer within the band.
    int GetLayer() const { return DepthLayer - LowestLayer(); }

    /// A kind of object can be an objective only while there is one of it. When another of this kind is one, the author
    /// is asked whether to keep the objective or this object.
    void CheckIfObjectivesShouldBeCleared();

    /// Takes a newly placed object off the map for good.
    void Withdraw();

    /// Moves into the building of that name once the map that is being loaded has all its objects.
    void LinkObjectsToTheirParents(int parentObjID);

private:
    int LowestLayer() const { return SortOrderOffset * AMOUNT_OF_LAYERS; }
    int HighestLayer() const { return LowestLayer() + AMOUNT_OF_LAYERS - 1; }
    std::vector<Ref<InteractableObject>> OtherObjectivesOfThisKind() const;
    void ShowOnLayer(int layer);
    Routine LinkObjToParent(int parentObjID);

    /// Only a name until it is shown, so that reading a template loads no atlas of icons.
    std::string _uiImage;
    /// `DepthLayer` is higher than this while the building around it is.
    int _chosenLayer = 0;
    bool _registered = false;
};

}  // namespace quelora
