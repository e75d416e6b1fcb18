#include "platform/render/SpriteBatch.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/base/Random.h"

namespace quelora {
namespace {

constexpr Vec2 SCREEN{1280, 720};

TEST(SpriteBatchTest, ACrowdOnMixedPagesTakesFewCallsAndStillCoversInOrder) {
    std::vector<TexturePtr> pages;
    for (int i = 0; i < 4; ++i) pages.push_back(Texture::FromPixels(1, 1, {}));
    Random::Seed(1);
    SpriteBatch batch;
    batch.Begin(SCREEN, {});
    std::vector<Rect> quads;
    for (int i = 0; i < 1000; ++i) {
        const Vec2 corner{Random::Range(0, 1250), 690 - i * 0.69f};
        quads.push_back({corner, corner + 24.0f});
        // The texels carry the quad's number through the batch.
        batch.Draw(Random::Pick(pages), quads.back(), {Vec2(i), Vec2(i)}, {});
    }

    std::vector<int> drawn;
    for (const auto& call : batch.Calls()) {
        for (std::size_t i = 0; i < call.Vertices.size(); i += 4) drawn.push_back(call.Vertices[i].Texel.x);
    }
    ASSERT_EQ(drawn.size(), quads.size());
    for (std::size_t later = 0; later < drawn.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (drawn[earlier] < drawn[later]) continue;
            ASSERT_FALSE(quads[drawn[earlier]].Overlaps(quads[drawn[later]]));
        }
    }
    EXPECT_LT(batch.Calls().size(), 100u);
}

TEST(SpriteBatchTest, WhatCannotShowIsLeftOutAndAClipIsKept) {
    const Rect box{{10, 10}, {20, 20}}, clip{{0, 0}, {15, 100}};
    SpriteBatch batch;
    batch.Begin(SCREEN, {});
    batch.Fill(box, Color().WithAlpha(0));
    batch.Fill(box, {}, {.Origin = {-50, 0}});
    batch.Fill(box, {}, {.Origin = {std::numeric_limits<float>::quiet_NaN(), 0}});
    batch.SetClip(clip);
    batch.Fill(box, {}, {.Origin = {50, 0}});
    EXPECT_TRUE(batch.Calls().empty());

    batch.Fill(box, {1, 0, 0, 0.5f});
    batch.SetClip(std::nullopt);
    batch.Fill(box, {});
    ASSERT_EQ(batch.Calls().size(), 2u);
    EXPECT_EQ(batch.Calls()[0].Clip, clip);
    EXPECT_EQ(batch.Calls()[0].Vertices[0].Tint, (std::array<std::uint8_t, 4>{128, 0, 0, 128}));
}

}  // namespace
}  // namespace quelora
