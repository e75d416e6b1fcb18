/*
 * Checks which renderers DrawingOrder lists for a view and in what order, from the back to the
 * front, and how the main camera maps its view to the screen. The scenes are built from short JSON
 * texts, and results are compared as object paths. A SortingGroup takes its place among its
 * neighbours as a whole; its contents are ordered within it.
 */
#include "platform/render/DrawingOrder.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/WorldTest.h"

namespace quelora {
namespace {

using testing::ElementsAre;

class DrawingOrderTest : public WorldTest {
protected:
    // The renderer sits on a child, so drawn paths end in "/Body", while order and position are
    // those of the group above it.
    static SceneObject& Place(const std::string& name, Vec2 position, int order = 0) {
        SceneObject& object =
            Add(name, position, R"({"SortingGroup": {}, "children": [{"name": "Body", "PlaneRenderer": {}}]})");
        object.GetComponent<SortingGroup>()->SortingOrder = order;
        return object;
    }

    static std::vector<std::string> Drawn() { return Paths(DrawingOrder({Vec2(-10), Vec2(10)})); }
};

TEST_F(DrawingOrderTest, TheHigherOrderIsInFrontThenTheLowerObjectThenTheNewer) {
    Place("cloud", {0, 5}, 1);
    Place("near", {0, -1});
    Place("older", {2, 3});
    Place("newer", {1, 3});
    // The lowest object would be in front by its height, but its order of -1 counts first and puts
    // it at the back.
    Add("ground", {0, -5}, R"({"PlaneRenderer": {"SortingOrder": -1}})");
    EXPECT_THAT(Drawn(), ElementsAre("ground", "older/Body", "newer/Body", "near/Body", "cloud/Body"));
}

TEST_F(DrawingOrderTest, WhatStandsInABuildingIsDrawnOverItsPiecesAndUnderItsNeighbours) {
    SceneObject& table = Place("table", {0, 1});
    SceneObject& cook = Place("cook", {0, 2});
    Place("behind", {0, 0.5f});
    Place("before", {0, -0.5f});
    SceneObject& house = Add("house", {0, 0}, R"({"SortingGroup": {}, "children": [
        {"name": "Beams", "position": [0, 3], "PlaneRenderer": {}},
        {"name": "Roof", "active": false, "PlaneRenderer": {}},
        {"name": "Floor", "position": [0, -3], "PlaneRenderer": {}}]})");
    table.SetParent(&house);
    cook.SetParent(&house);
    // The house's own pieces follow their order as siblings and not their height: Beams is higher
    // than Floor and would otherwise come first. Cook and table, groups themselves, do go by
    // height, the higher cook first.
    house.Find("Beams")->SetAsLastSibling();
    EXPECT_THAT(Drawn(), ElementsAre("behind/Body", "house/Floor", "house/Beams", "house/cook/Body", "house/table/Body",
                                     "before/Body"));
}

TEST_F(DrawingOrderTest, OnlyWhatReachesIntoTheViewIsDrawn) {
    Place("beyond", {10.6f, 0});
    Place("peeping", {10.4f, 1});
    // A reach of half a unit, scaled by 5, is 2.5, so it extends to x = -9.5 and into the view.
    // The negative scale must not turn its bounds inside out.
    Place("large and mirrored", {-12, 0}).LocalScale = {-5, 5};
    Place("off", {0, 0}).SetActive(false);
    Place("gone", {0, 0}).Destroy();
    Scene::EndFrame();
    EXPECT_THAT(Drawn(), ElementsAre("peeping/Body", "large and mirrored/Body"));
}

TEST_F(DrawingOrderTest, TheMainCameraMapsItsViewOntoTheScreen) {
    Add("camera", {3, 1}, R"({"tag": "MainCamera", "Camera": {"OrthographicSize": 2.25}})");
    Add("second", {0, 0}, R"({"Camera": {}})");
    // OrthographicSize is half the height, so the view is 4.5 high and, at 1280 by 720, 8 wide: x
    // is 3 ± 4 and y is 1 ± 2.25. Screen y grows upwards, so (0, 720) is the top left.
    EXPECT_EQ(Camera::Main()->View(), (Rect{{-1, -1.25f}, {7, 3.25f}}));
    EXPECT_EQ(Camera::Main()->WorldToScreen({7, 1}), Vec2(1280, 360));
    EXPECT_LT(Distance(Camera::Main()->ScreenToWorld({0, 720}), {-1, 3.25f}), 1e-5);
}

}  // namespace
}  // namespace quelora
