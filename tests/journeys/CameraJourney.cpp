/*
 * Checks where dragging, zooming and direct placing leave the camera of a map in play, and that
 * equal views give equal pictures. A test starts a map with Play(), moves the camera and compares
 * the view with the ground plane in world units. The plane limits where the view can go, so its
 * size decides many of the expected numbers.
 */
#include "finding/camera/DrawingCanvas.h"
#include "journeys/PlayJourney.h"
#include "platform/render/PlaneRenderer.h"

namespace quelora {
namespace {

class CameraJourney : public PlayJourney {
protected:
    static DrawingCanvas& Ground() { return *GameManager::Instance->CanvasPanel; }
    static Rect Plane() { return Ground().GetCorrectMesh()->WorldBounds(); }
    static Rect View() { return Camera::Main()->View(); }
};

TEST_F(CameraJourney, ThePointUnderThePointerStaysThereWhileDraggingAndZooming) {
    Play({});
    const Vec2 from(300, 200), to(700, 320);
    const Vec2 grabbed = InWorld(from);
    Drag(from, to);
    EXPECT_THAT(InWorld(to), IsAt(grabbed.x, grabbed.y));

    // Far more than the zoom allows, so it stops at the minimum; the pointer is still at `to`.
    Wheel(50);
    EXPECT_EQ(Camera::Main()->OrthographicSize, CameraMovement::CameraMinZoom);
    EXPECT_THAT(InWorld(to), IsAt(grabbed.x, grabbed.y));
}

TEST_F(CameraJourney, SpreadingTwoFingersZoomsIn) {
    Play({});
    Game().Down({600, 300}, 0);
    Game().Down({700, 300}, 1);
    // Lets the first gap of 100 pixels register before it grows to 200.
    Frames(2);
    Game().Move({800, 300}, 1);
    Frames(2);
    EXPECT_NEAR(Camera::Main()->OrthographicSize, 4.4f, 1e-4);
}

TEST_F(CameraJourney, ZoomingOutLeavesAStripOfPlaneThatADragCanStillReach) {
    Play({});
    EXPECT_THAT(Plane().Size(), IsAt(24 * 16 / 9.0f, 20 + 4 * 16 / 9.0f));
    CameraMovement::Instance->SetCameraPosition({500, 500}, false);
    // The camera was sent far outside, so it stops where the view's corner meets the plane's.
    EXPECT_THAT(Plane().Max - View().Max, IsAt(0, 0));

    Hover({640, 360});
    Wheel(-50);
    EXPECT_EQ(Camera::Main()->OrthographicSize, CameraMovement::CameraMaxZoom);
    EXPECT_THAT(Plane().Max - View().Max, IsAt(1, 1));
    Drag({900, 200}, {300, 500});
    EXPECT_THAT(Plane().Max - View().Max, IsAt(0, 0));
}

TEST_F(CameraJourney, OnAnAxisWhereThePlaneIsSmallerThanTheViewTheCameraIsCentred) {
    Play({});
    // Now narrower than the view but taller, so the drag moves the camera 2 units up and not
    // sideways.
    Ground().PlayObject->LocalScale = {10, 40};
    Drag({900, 300}, {300, 420});
    EXPECT_THAT(View().Center(), IsAt(0, 2));
    Wheel(-1);
    EXPECT_EQ(View().Center().x, 0);
}

TEST_F(CameraJourney, AStartBeyondTheLastMapsPlaneIsReachedOnceThePlaneHasGrown) {
    Play({{FARMER, {{.ObjectName = "0"}}}});
    CameraMovement::Instance->SetCameraPosition({-25, 0}, true);
    Named("0").SetPosition({40, 0});
    // The farmer at 40,0 makes the plane grow to both sides, so the start asked for earlier, at
    // -25, comes within reach.
    Ground().SetPlayField();
    EXPECT_TRUE(Plane().Contains({-40, 0}));
    EXPECT_THAT(View().Center(), IsAt(-25, 0));
}

TEST_F(CameraJourney, AViewIsDrawnTheSameAfterAnotherZoomAndInANewContext) {
    const auto picture = [this] {
        EXPECT_TRUE(Game().Shot(DataPath("view.png")));
        return std::hash<std::string>()(Files::Read(DataPath("view.png")).value());
    };
    const std::vector<ObjectSavingInfo> map{{COTTAGE, {{.ObjectName = "0"}}}};
    Play(map);
    const auto first = picture();
    const float size = std::exchange(Camera::Main()->OrthographicSize, 2);
    // If the zoom changed nothing in the picture, the equalities below would prove nothing.
    EXPECT_NE(picture(), first);
    Camera::Main()->OrthographicSize = size;
    EXPECT_EQ(picture(), first);

    Play(map);
    EXPECT_EQ(picture(), first);
}

}  // namespace
}  // namespace quelora
