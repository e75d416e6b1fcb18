/*
 * Checks how PictureSheet packs the pictures of a SpriteBatch into one sheet. Arrange finds room
 * for a frame's pictures and sets the texels of its quads; TakeArrivals then hands over what was
 * newly placed and has to be painted. When room runs out the sheet may start afresh, grow up to a
 * limit or use smaller levels, and the tests tell these apart by arrivals, texels and size.
 */
#include "platform/render/PictureSheet.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/base/Random.h"

namespace quelora {
namespace {

TexturePtr Square(int side) {
    // Made without a pack, since the tests need sizes and no pixels. The four spans agree with the
    // four sizes the first test meets for a side of 64: 64, 32, 16 and 8.
    return Texture::FromPack(side, side, nullptr, std::vector<PicturePack::Span>(4));
}

SpriteBatch Showing(const std::vector<TexturePtr>& pictures, Vec2 scale = Vec2(1)) {
    SpriteBatch batch;
    batch.Begin({1280, 720}, {});
    for (const auto& picture : pictures) {
        batch.Draw(picture, {Vec2(0), picture->Size() * scale}, {Vec2(0), picture->Size()}, {});
    }
    return batch;
}

Rect TexelsOfQuad(const PictureSheet& sheet, std::size_t quad) {
    // A quad has four vertices, and its fourth and second hold the least and the greatest texel:
    // for quad 2 these are vertices 11 and 9.
    return {sheet.Vertices().at(4 * quad + 3).Texel, sheet.Vertices().at(4 * quad + 1).Texel};
}

TEST(PictureSheetTest, APictureComesOnceAtTheSmallestLevelThatNeedsNoEnlarging) {
    // At 0.45 the picture is 28.8 wide, so the level of 32 will do; at exactly 0.5 it is still the
    // full 64. With unequal scales the larger decides, and 0.01 ends at the smallest level.
    const std::pair<Vec2, float> sideAtScale[] = {{Vec2(3), 64},    {Vec2(0.5f), 64}, {Vec2(0.45f), 32},
                                                  {Vec2(0.2f), 16}, {Vec2(0.01f), 8}, {{0.1f, 1}, 64}};
    for (const auto& [scale, side] : sideAtScale) {
        PictureSheet sheet(256, 256, 256);
        const TexturePtr picture = Square(64);
        sheet.Arrange(Showing({picture, picture}, scale));
        sheet.Arrange(Showing({picture}, scale));
        // Arrivals gather until they are taken, so one after two frames and three draws means that
        // the picture was reused.
        EXPECT_EQ(sheet.TakeArrivals().size(), 1u);
        EXPECT_EQ(TexelsOfQuad(sheet, 0).Size(), Vec2(side)) << scale.x;
    }
}

TEST(PictureSheetTest, EveryQuadFindsItsOwnPictureWhileTheSheetFillsAndStartsAfresh) {
    Random::Seed(1);
    std::vector<TexturePtr> all;
    for (int side = 10; side < 70; ++side) all.push_back(Square(side));
    PictureSheet sheet(256, 256, 1024);
    // The test's own record of where each picture was last painted.
    std::map<Texture*, Rect> painted;
    for (int frame = 0; frame < 200; ++frame) {
        std::vector<TexturePtr> shown;
        for (int i = 0; i < 6; ++i) shown.push_back(Random::Pick(all));
        sheet.Arrange(Showing(shown));
        for (const auto& arrival : sheet.TakeArrivals()) {
            // The arrival's corner includes the rim, and the picture itself begins RIM further in.
            const Vec2 corner = Vec2(arrival.X, arrival.Y) + float{PictureSheet::RIM};
            const Rect area{corner, corner + arrival.Picture->Size()};
            // Painting here destroys what was there. If a quad still pointed to a picture lost
            // this way, the lookup below would find an empty entry and the test would fail.
            std::erase_if(painted, [&](const auto& old) { return old.second.Overlaps(area); });
            painted[arrival.Picture.get()] = area;
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(TexelsOfQuad(sheet, i), painted[shown[i].get()]) << frame;
    }
    // Growth up to 1024 was allowed, but six small pictures a frame fit, so starting afresh has to
    // be enough.
    EXPECT_EQ(sheet.Width() * sheet.Height(), 256 * 256);
}

TEST(PictureSheetTest, ItGrowsOnlyWhenLargeFramesFillItInQuickSuccession) {
    for (const auto& [framesBetween, grows] : {std::pair{1, true}, {100, false}}) {
        PictureSheet sheet(256, 256, 1024);
        for (int view = 0; view < 3; ++view) {
            // Two pictures of 240 cannot share a sheet of 256, so each new view forces a fresh
            // start. Three in three frames make it grow; with 100 frames for each view it keeps
            // its size.
            const TexturePtr picture = Square(240);
            const SpriteBatch batch = Showing({picture});
            for (int frame = 0; frame < framesBetween; ++frame) sheet.Arrange(batch);
        }
        EXPECT_EQ(sheet.Width() * sheet.Height() > 256 * 256, grows) << framesBetween;
    }
}

TEST(PictureSheetTest, ForAFrameThatDoesNotFitItGrowsAndThenGivesUpDetail) {
    const std::vector pictures{Square(200), Square(200), Square(200)};
    const SpriteBatch batch = Showing(pictures);
    // Three squares of 200 need 120000 texels and the sheet has 65536. The first sheet may grow
    // and keeps full detail; the second is at its limit and falls back to sides of 100.
    PictureSheet roomy(256, 256, 1024), cramped(256, 256, 256);
    roomy.Arrange(batch);
    cramped.Arrange(batch);
    EXPECT_EQ(TexelsOfQuad(roomy, 2).Size(), Vec2(200));
    EXPECT_EQ(TexelsOfQuad(cramped, 2).Size(), Vec2(100));
}

}  // namespace
}  // namespace quelora
