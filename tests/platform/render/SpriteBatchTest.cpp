#include "platform/render/SpriteBatch.h"

#include <gtest/gtest.h>

#include <limits>

namespace quelora {
namespace {

constexpr Vec2 SCREEN{1280, 720};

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
