/*
 * Decodes a baked sprite at each of its levels, then asks picture packs for spans they cannot
 * deliver, to see that colours survive and that a failure ends in clear pixels and one reported
 * error.
 */
#include "journeys/Journey.h"
#include "platform/render/Sprite.h"

namespace quelora {
namespace {

using BakedPicture = Journey;

TEST_F(BakedPicture, ComesBackInItsColoursAtEveryLevel) {
    const TexturePtr star = Sprite::Load("Icons/Star").Picture();
    ASSERT_GT(star->LevelCount(), 1);
    for (int level = 0; level < star->LevelCount(); ++level) {
        std::vector<std::uint8_t> pixels(star->BytesAt(level));
        star->Decode(level, pixels);
        // Index of the middle pixel, whole rows first: at 8 by 5 it is 5 / 2 * 8 + 4 = 20.
        const int width = star->WidthAt(level), middle = star->HeightAt(level) / 2 * width + width / 2;
        const auto* gold = &pixels[Texture::BYTES_PER_PIXEL * middle];
        EXPECT_GT(gold[0], gold[2] + 50) << level;
        EXPECT_EQ(gold[3], 255) << level;
    }
}

TEST_F(BakedPicture, ThatIsDamagedOrMissingIsReportedAndComesBackClear) {
    const std::pair<std::string, PicturePack::Span> cases[] = {
        {"Atlases/Icons", {1, 100}}, {"Atlases/Icons", {1u << 30, 100}}, {"Atlases/Icons", {0, ~0u}}, {"None", {0, 9}}};
    for (const auto& [path, span] : cases) {
        // Starting from 1 shows that a failed read clears the pixels and does not merely leave
        // them alone.
        std::vector<std::uint8_t> pixels(64, 1);
        PicturePack(path).Unpack(span, pixels);
        EXPECT_THAT(pixels, testing::Each(0));
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

}  // namespace
}  // namespace quelora
