/*
 * Places numbered copies of a template at random points of a fixed area, a batch per frame.
 */
#include "frame/placeholders/ObjectPerformanceTest.h"

#include "platform/base/Random.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {
constexpr int COPIES = 1000;
constexpr int COPIES_PER_FRAME = 50;
constexpr Rect AREA{{-8.5f, -5}, {8.5f, 4}};
}  // namespace

REGISTER_COMPONENT(ObjectPerformanceTest);

void ObjectPerformanceTest::Describe(Fields& fields) {
    fields("ObjectToSpawn", ObjectToSpawn);
}

Routine ObjectPerformanceTest::Strew() {
    for (int i = 0; ObjectToSpawn && i < COPIES; ++i) {
        const Vec2 place{Random::Range(AREA.Min.x, AREA.Max.x), Random::Range(AREA.Min.y, AREA.Max.y)};
        ObjectToSpawn.Instantiate(nullptr, place)->Name = std::to_string(i);
        // Waits after copies 0, 50, 100 and so on: the first batch is a single copy, later ones
        // hold up to 50.
        if (i % COPIES_PER_FRAME == 0) co_await NextFrame();
    }
}

}  // namespace quelora
