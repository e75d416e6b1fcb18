#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quelora::sound {

constexpr int SAMPLE_RATE = 44100;

/// One channel of sound, from -1 to 1.
using Signal = std::vector<float>;

std::size_t SampleCount(double seconds);
double FromDecibels(double decibels);
double Peak(std::span<const float> signal);

/// The level, in decibels, of the loudest stretch of that length, with the ear's leaning towards high notes.
double Loudness(const Signal& signal, double windowSeconds);

void Amplify(Signal& signal, double gain);
/// Adds `part` from the sample `offset` on, and makes room for it.
void MixInto(Signal& mix, std::span<const float> part, std::size_t offset, double gain = 1);
/// Takes the edges off both ends, which would click.
void FadeEnds(Signal& signal, double inSeconds, double outSeconds);
/// Bends the peaks that would clip and leaves all else alone.
void Limit(Signal& signal);

/// A filter of two poles that may be retuned at every sample.
class Filter {
public:
    struct Output {
        double Low, Band, High;
    };

    /// `sharpness` is the filter's Q; the default has no resonance.
    Output Step(double input, double frequency, double sharpness = 0.707);

private:
    double _band = 0;
    double _low = 0;
};

}  // namespace quelora::sound
