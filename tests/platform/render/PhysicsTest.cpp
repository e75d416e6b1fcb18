/*
 * Checks which colliders a circle or a point touches once their objects' position, scale and
 * mirroring are applied, and in what order they are returned. The colliders come from JSON, with a
 * repeated corner and an empty path among the polygon's data.
 */
#include "platform/render/Physics.h"

#include "platform/render/WorldTest.h"

namespace quelora {
namespace {

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, APolygonIsHitWhereItsMirroredAndScaledShapeLies) {
    // A frame from (0, 0) to (3, 3) round a hole, which comes to lie between x = 4 and x = 10.
    Add("frame", {10, 0}, R"({"scale": [-2, 1], "PolygonCollider": {"Paths": [
        [[0, 0], [3, 0], [3, 0], [3, 3], [0, 3]], [[1, 1], [2, 1], [2, 2], [1, 2]], []]}})");
    // The hole spans x from 6 to 8 and y from 1 to 2, so from (7, 1.5) the nearest edge is 0.5
    // away: a radius of 0.4 misses and 0.6 hits. The corner (10, 3) is about 0.85 from (10.6,
    // 3.6), beyond 0.8, although each axis differs by just 0.6.
    const struct {
        const char* Where;
        Vec2 Centre;
        // In world units. Scaled with the object, 0.8 would wrongly bridge the gap of 0.9 to the
        // edge at x = 10.
        float Radius;
        bool IsHit;
    } cases[] = {
        {"inside", {5, 0.5f}, 0, true},
        {"level with corners of the hole", {5, 1}, 0, true},
        {"in the hole", {7, 1.5f}, 0.4f, false},
        {"reaching out of the hole", {7, 1.5f}, 0.6f, true},
        {"where it would be unmirrored", {11, 0.5f}, 0, false},
        {"a radius is not scaled", {10.9f, 0.5f}, 0.8f, false},
        {"touching an edge", {10.7f, 0.5f}, 0.8f, true},
        {"just off a corner", {10.6f, 3.6f}, 0.8f, false},
        {"all round it", {7, 1.5f}, 20, true},
    };
    for (const auto& c : cases) EXPECT_EQ(!Physics::OverlapCircle(c.Centre, c.Radius).empty(), c.IsHit) << c.Where;
}

TEST_F(PhysicsTest, ActiveCollidersAnswerInCreationOrder) {
    const std::string disc = R"({"CircleCollider": {"Radius": 1}})";
    SceneObject& first = Add("first", {0.9f, 0}, disc);
    Add("off", {0, 0}, disc).SetActive(false);
    Add("going", {0, 0}, disc).Destroy();
    Add("too far", {1.1f, 0}, disc);
    // The scale doubles the radius to 2, which covers the origin from 1.5 away; unscaled it would
    // not.
    Add("enlarged", {0, 1.5f}, disc).LocalScale = {-2, 2};
    // Switching the object off and on and moving it among its siblings must not cost it its first
    // place.
    first.SetActive(false);
    first.SetActive(true);
    first.SetAsLastSibling();
    EXPECT_THAT(Paths(Physics::OverlapPoint({0, 0})), testing::ElementsAre("first", "enlarged"));
}

}  // namespace
}  // namespace quelora
