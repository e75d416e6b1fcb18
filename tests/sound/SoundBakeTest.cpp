/*
 * Measures the sounds that ship as resources and bakes small scores and recipes to check timing
 * and error messages. The first two tests load each listed effect or tune and hold its length,
 * loudness, peak and ends to common limits, printing the ranges found. The others write a source
 * into a temporary folder, bake it with the shared workshop and look at the sound or the
 * complaint.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "bake/sound/Effects.h"
#include "bake/sound/Tunes.h"
#include "platform/storage/Resources.h"

namespace quelora::sound {
namespace {

using testing::HasSubstr;

constexpr double CLIPPING = 0.98;

/// The smallest and the largest of one measurement, for the test's output.
struct Spread {
    // Starting from the infinities lets the first value set both ends.
    double Min = HUGE_VAL, Max = -HUGE_VAL;

    // Hands the value back, so that a measurement can be noted inside the expectation that tests
    // it.
    double Note(double value) {
        Min = std::min(Min, value);
        Max = std::max(Max, value);
        return value;
    }
    std::string Text() const { return fmt::format("{:.3f} to {:.3f}", Min, Max); }
};

class SoundBake : public testing::Test {
protected:
    // The stream is a temporary, closed at the end of its statement, so the text is on file before
    // a bake reads it. A second source of the same name replaces the first.
    std::filesystem::path Source(const std::string& name, const std::string& text) {
        std::ofstream(_folder / name) << text;
        return _folder / name;
    }

    // The process number keeps test runs side by side out of each other's files. The folder has to
    // be declared before the workshop, which is constructed from it.
    std::filesystem::path _folder = testing::TempDir() + fmt::format("quelora-sound-{}", getpid());
    Workshop _workshop{QUELORA_SOUND_BANK, _folder};
};

TEST_F(SoundBake, EveryEffectIsShortUnclippedAndAsLoudAsTheOthers) {
    const auto paths = Resources::List("Sound", ".wav");
    // Without a least number, an empty list would pass the loop below unnoticed.
    ASSERT_GE(paths.size(), 40u);
    Spread seconds, loudness, peak;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Signal effect = _workshop.Load(Resources::FileOf(path, ".wav"), 1).value()[0];
        EXPECT_LE(seconds.Note(1.0 * effect.size() / SAMPLE_RATE), 2.5);
        EXPECT_NEAR(loudness.Note(Loudness(effect, 0.1)), -16, 2);
        EXPECT_LT(peak.Note(Peak(effect)), CLIPPING);
        // A sound that starts or stops away from zero makes an audible jump.
        EXPECT_LT(std::abs(effect.front()) + std::abs(effect.back()), 0.001) << "it clicks";
    }
    fmt::print("{} effects: {} s, {} dB, peak {}\n", paths.size(), seconds.Text(), loudness.Text(), peak.Text());
}

TEST_F(SoundBake, EveryTuneLastsAMinuteLoopsCleanlyAndIsAsLoudAsTheOthers) {
    const auto paths = Resources::List("Sound", ".ogg");
    ASSERT_GE(paths.size(), 10u);
    Spread seconds, loudness, peak, seam;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto channels = _workshop.Load(Resources::FileOf(path, ".ogg"), 2).value();
        for (const Signal& channel : channels) {
            const double length = 1.0 * channel.size() / SAMPLE_RATE;
            EXPECT_GE(seconds.Note(length), 60);
            EXPECT_NEAR(loudness.Note(Loudness(channel, length)), -18, 2);
            EXPECT_LT(peak.Note(Peak(channel)), CLIPPING);
            // When the tune repeats, its last sample is followed by its first, so a large step
            // between them would be heard.
            EXPECT_LT(seam.Note(std::abs(channel.front() - channel.back())), 0.02);
            EXPECT_GT(Peak(std::span(channel).last(SampleCount(0.5))), 0.005) << "it ends in silence";
        }
    }
    fmt::print("{} tunes: {} s, {} dB, peak {}, step at the seam {}\n", paths.size(), seconds.Text(), loudness.Text(),
               peak.Text(), seam.Text());
}

TEST_F(SoundBake, ATuneKeepsItsWrittenLengthAndItsLastNoteRingsOnIntoTheStart) {
    // At 120 beats a minute, two bars of four beats last 4 seconds. The only note starts at 3.5
    // and is written to stop right at the end.
    const auto score = Source("Late.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 46\nz4 | z3 C |\n");
    ASSERT_TRUE(BakeTune(_workshop, score, _folder / "Late.ogg"));
    const Signal loop = _workshop.Load(_folder / "Late.ogg", 1).value()[0];
    EXPECT_EQ(loop.size(), SampleCount(4));
    // The score opens with rests, so sound in the first tenth of a second can only be the note's
    // tail, carried over from the end.
    EXPECT_GT(Peak(std::span(loop).first(SampleCount(0.1))), 0.05);
}

TEST_F(SoundBake, AMistakeInAScoreNamesFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"CDEF | GABc |\nCDE | GABc |\n", "Bad.abc:7: "},
        {"V:1\nCDEF | GABc |\nV:2\nC4 |\n", "Bad.abc:10: Track 2 is"},
        {"CDEF |\nQ:1/4=60\nGABc |\n", "Bad.abc:1: there must be exactly one tempo"},
        {"z4 |\n", "Bad.abc:1: there are no notes"},
    };
    for (const auto& [music, complaint] : cases) {
        const auto score = Source("Bad.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + music);
        const auto baked = BakeTune(_workshop, score, _folder / "Bad.ogg");
        ASSERT_FALSE(baked) << music;
        EXPECT_THAT(baked.error(), HasSubstr(complaint));
    }
}

TEST_F(SoundBake, AMistakeInARecipeNamesFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"B:\n  - {tone: 400, lenght: 1}", "bad.yaml:4: unknown field 'lenght'"},
        {"B:\n  - {tone: [400, high]}", "bad.yaml:4: expected a number"},
        {"B:\n  - {tone: 400, noise: 400}", "bad.yaml:4: a layer is exactly one of"},
        {"B:\n  - {voice: 400, vowels: ax}", "bad.yaml:4: vowels are"},
        {"B:\n  - {tone: 400, vibrato: 5}", "bad.yaml:4: vibrato and flutter"},
        {"B:\n  - {tone: 400, shape: 0}", "bad.yaml:4: this layer is silent"},
        {"B:\n  - {notes: 'C [E'}", "bad.yaml:4: "},
        {"A:\n  - {tone: 400}", "bad.yaml:3: 'A' is taken"},
        {"../B:\n  - {tone: 400}", "bad.yaml:3: a name has only"},
    };
    for (const auto& [recipe, complaint] : cases) {
        const auto baked =
            BakeEffects(_workshop, {Source("bad.yaml", "A:\n  - {ring: 500}\n" + recipe)}, _folder / "out");
        ASSERT_FALSE(baked) << recipe;
        EXPECT_THAT(baked.error(), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace quelora::sound
