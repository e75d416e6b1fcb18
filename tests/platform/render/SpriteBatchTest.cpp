/*
 * Feeds rectangles to a sprite batch and inspects the draw calls it collects: what is dropped,
 * what starts a new call and what becomes the background colour.
 */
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
    // This lands at x 60 to 70, on the screen but outside the clip, which ends at 15.
    batch.Fill(box, {}, {.Origin = {50, 0}});
    EXPECT_TRUE(batch.Calls().empty());

    batch.Fill(box, {1, 0, 0, 0.5f});
    batch.SetClip(std::nullopt);
    batch.Fill(box, {});
    ASSERT_EQ(batch.Calls().size(), 2u);
    EXPECT_EQ(batch.Calls()[0].Clip, clip);
    // Colours are stored multiplied by their alpha: 0.5 * 255 = 127.5 is rounded to 128 in red and
    // alpha alike.
    EXPECT_EQ(batch.Calls()[0].Vertices[0].Tint, (std::array<std::uint8_t, 4>{128, 0, 0, 128}));
}

TEST(SpriteBatchTest, OnlyAnOpaqueFillOfTheWholeScreenReplacesWhatLiesBehindIt) {
    const Color red{1, 0, 0, 1};
    // The last area starts at x = 1, so one column of what lies behind stays visible.
    const std::tuple<Rect, Color, bool> cases[] = {{{Vec2(0), SCREEN}, red, true},
                                                   {{Vec2(0), SCREEN}, red.WithAlpha(0.9f), false},
                                                   {{{1, 0}, SCREEN}, red, false}};
    for (const auto& [area, color, replaces] : cases) {
        SpriteBatch batch;
        batch.Begin(SCREEN, {});
        batch.Fill({{10, 10}, {20, 20}}, {});
        batch.Fill(area, color);
        EXPECT_EQ(batch.Calls().empty(), replaces);
        EXPECT_EQ(batch.Background() == red, replaces);
    }
}

}  // namespace
}  // namespace quelora
