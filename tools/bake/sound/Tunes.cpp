#include "bake/sound/Tunes.h"

namespace quelora::sound {
namespace {

constexpr double TUNE_LOUDNESS = -18;
constexpr double LAST_FADE_SECONDS = 0.2;

// What still rings when the tune is over is what should be heard as it starts again.
Signal FoldIntoLoop(Signal channel, std::size_t length) {
    FadeEnds(channel, 1.0 / SAMPLE_RATE, LAST_FADE_SECONDS);
    Signal loop(length);
    for (std::size_t i = 0; i < channel.size(); ++i) loop[i % length] += channel[i];
    return loop;
}

}  // namespace

Result<> BakeTune(const Workshop& workshop, const std::filesystem::path& score, const std::filesystem::path& file) {
    const auto played = workshop.Perform(ContentOf(score), true);
    if (!played) return Failure(score.string() + ":" + played.error());

    const std::size_t length = SampleCount(played->Seconds);
    std::vector<Signal> channels{FoldIntoLoop(played->Left, length), FoldIntoLoop(played->Right, length)};
    // Each side by itself, so that a tune does not lean towards its loudest instrument.
    for (Signal& channel : channels) {
        Amplify(channel, FromDecibels(TUNE_LOUDNESS - Loudness(channel, played->Seconds)));
        Limit(channel);
    }
    return workshop.Save(channels, file);
}

}  // namespace quelora::sound
