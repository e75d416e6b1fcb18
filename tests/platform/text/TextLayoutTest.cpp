/*
 * Lays out short texts in boxes and checks wrapping, shrinking, line breaks, carets and the
 * painted picture. Sizes are compared with each other or with the box, not with exact glyph
 * measures.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

namespace quelora {

namespace {

// The smallest size defaults to the font size of 24, so a text shrinks only where a test passes
// less.
TextRequest Boxed(std::string text, Vec2 box, float minFontSize = 24) {
    return {.Text = std::move(text), .FontSize = 24, .MinFontSize = minFontSize, .Wrap = true, .Box = box};
}

TEST(TextLayout, TheFontsCoverEveryScriptOfTheGame) {
    for (const char* text :
         {"Größe, żółć, ağaç, coração", "Найдите всё", "さがしてみよう、地図", "찾아보세요", "寻找 尋找"}) {
        EXPECT_FALSE(TextLayout(Boxed(text, {600, 40})).HasMissingGlyphs()) << text;
    }
    EXPECT_TRUE(TextLayout(Boxed("\U0010FFFD", {600, 40})).HasMissingGlyphs());
}

TEST(TextLayout, MarkupAndBrokenBytesAreShownAsText) {
    const float plain = TextLayout(Boxed("hi", {600, 40})).Size().x;
    EXPECT_GT(TextLayout(Boxed("<b>hi</b>", {600, 40})).Size().x, 2 * plain);
    EXPECT_GT(TextLayout(Boxed("hi\xff\xc3", {600, 40})).Size().x, plain);
}

TEST(TextLayout, WrapsThenShrinksThenSaysThatItOverflows) {
    const std::string text = "The baker swears he counted twelve";
    const TextLayout wrapped(Boxed(text, {300, 70}, 12));
    EXPECT_EQ(wrapped.LineCount(), 2);
    EXPECT_EQ(wrapped.FontSize(), 24);

    // Two lines do not fit into a height of 26, so the size drops until one line is narrow enough,
    // which happens above the minimum of 12.
    const TextLayout shrunk(Boxed(text, {300, 26}, 12));
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_GT(shrunk.FontSize(), 12);
    EXPECT_FALSE(shrunk.Overflows());

    TextRequest cramped = Boxed(text, {100, 26}, 12);
    EXPECT_TRUE(TextLayout(cramped).Overflows());
    cramped.Ellipsis = true;
    EXPECT_LE(TextLayout(cramped).Size().y, 26);
}

TEST(TextLayout, ALongWordShrinksBeforeItIsBroken) {
    EXPECT_EQ(TextLayout(Boxed("Einstellungsmenü", {180, 100}, 12)).LineCount(), 1);
    // With no smaller size allowed the word is split, which does not count as overflowing.
    const TextLayout broken(Boxed("Einstellungsmenü", {180, 100}));
    EXPECT_EQ(broken.LineCount(), 2);
    EXPECT_FALSE(broken.Overflows());
}

TEST(TextLayout, CentredLinesComeOutAboutEquallyLong) {
    TextRequest request = Boxed("one two one two one two one two", {1000, 100});
    const float whole = TextLayout(request).Size().x;
    // Ten units too narrow for one line. Filling the lines greedily would leave the first nearly
    // as long as the box, well above 0.6 of the whole.
    request.Box.x = whole - 10;
    request.Alignment = TextAlignment::Center;
    const TextLayout layout(request);
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_LT(layout.Size().x, 0.6 * whole);
}

TEST(TextLayout, KoreanBreaksAtSpaces) {
    const std::string first = "숨은 ";
    const TextLayout layout(Boxed(first + "그림찾기", {120, 100}));
    // The y axis points upwards, so the smaller value belongs to the lower line.
    EXPECT_LT(layout.CaretAt(first.size()).Min.y, layout.CaretAt(0).Min.y);
}

TEST(TextLayout, APressOnACaretFindsItsPlaceInTheText) {
    TextRequest request = Boxed("aя地e\u0301 fi", {400, 60});
    request.Alignment = TextAlignment::Center;
    const TextLayout layout(request);

    size_t offset = 0;
    // Offsets count bytes: я takes 2, 地 3, and e with its combining accent 3 in a single step. A
    // caret still fits between f and i, and a step from the end stays at 12.
    for (const size_t next : {1, 3, 6, 9, 10, 11, 12, 12}) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
        EXPECT_EQ(layout.Step(offset, 1), next);
        offset = next;
    }
    // Centred text leaves equal space on both sides, so the first and the last caret add up to the
    // width of 400.
    EXPECT_NEAR(layout.CaretAt(0).Min.x + layout.CaretAt(offset).Min.x, 400, 1);
    EXPECT_NEAR(layout.CaretAt(0).Center().y, 30, 1);
}

TEST(TextLayout, PaintsFaceAndOutlineAtTheDensityAskedFor) {
    const TextPicture picture = TextLayout(Boxed("H", {100, 40})).Rasterise(3, {{1, 0, 0}, {0, 0, 1}, 2});
    EXPECT_NEAR(picture.Area.Width() * 3, picture.Width, 0.01);
    int red = 0;
    int blue = 0;
    for (size_t i = 0; i < picture.Pixels.size(); i += 4) {
        red += picture.Pixels[i] == 255;
        blue += picture.Pixels[i + 2] == 255;
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, red);
}

}  // namespace

}  // namespace quelora
