/*
 * Measures, mixes and shapes sound held as floats, with the sample rate tying seconds to samples.
 * Loudness listens through two filters and finds the loudest window, while the other functions on
 * a whole signal change it in place. A Filter carries two values from one sample to the next, so
 * each stream needs its own, fed in order.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelora::sound {
namespace {

constexpr double LOWEST_HEARD = 110;
constexpr double PRESENCE_FROM = 1500;
constexpr double PRESENCE_BOOST = 0.6;
constexpr double SILENCE = 1e-12;
constexpr float LIMIT_KNEE = 0.55f;
constexpr float LIMIT_CEILING = 0.85f;
constexpr double HIGHEST_TUNING = 0.45 * SAMPLE_RATE;

}  // namespace

std::size_t SampleCount(double seconds) {
    return std::lround(seconds * SAMPLE_RATE);
}

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double Peak(std::span<const float> signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Loudness(const Signal& signal, double windowSeconds) {
    const std::size_t window = SampleCount(windowSeconds);
    Filter rumble, presence;
    // Running sums of the squared samples, with a leading zero, so that the energy of a window is
    // one subtraction. Until a full window has passed, it is taken from entry 0.
    std::vector<double> energyUpTo{0};
    double loudest = SILENCE;
    for (float sample : signal) {
        const double audible = rumble.Step(sample, LOWEST_HEARD).High;
        const double heard = audible + PRESENCE_BOOST * (audible - presence.Step(audible, PRESENCE_FROM).Low);
        const std::size_t end = energyUpTo.size();
        energyUpTo.push_back(energyUpTo.back() + heard * heard);
        loudest = std::max(loudest, energyUpTo[end] - energyUpTo[end - std::min(end, window)]);
    }
    // The divisor is the full window even for a shorter signal: a steady sound that fills a
    // quarter of it measures 6 dB lower.
    return 10 * std::log10(loudest / window);
}

void Amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& mix, std::span<const float> part, std::size_t offset, double gain) {
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (float sample : part) mix[offset++] += sample * gain;
}

void FadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    const double in = SampleCount(inSeconds), out = SampleCount(outSeconds);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= std::min(1.0, i / in) * std::min(1.0, (signal.size() - 1 - i) / out);
    }
}

void Limit(Signal& signal) {
    constexpr float ROOM = LIMIT_CEILING - LIMIT_KNEE;
    for (float& sample : signal) {
        const float excess = std::abs(sample) - LIMIT_KNEE;
        // The slope of tanh is 1 at zero, so the bend joins the straight part without a corner. A
        // sample of 1.0 has an excess of 0.45 and comes out near 0.82; none passes the ceiling.
        if (excess > 0) sample = std::copysign(LIMIT_KNEE + ROOM * std::tanh(excess / ROOM), sample);
    }
}

// A state-variable filter with trapezoidal integrators, which stays stable while its frequency moves.
Filter::Output Filter::Step(double input, double frequency, double sharpness) {
    // The tangent runs off to infinity at half the sample rate, so the tuning stops short of it,
    // at 19845 Hz.
    const double rate = std::tan(std::numbers::pi * std::min(frequency, HIGHEST_TUNING) / SAMPLE_RATE);
    const double band = (_band + rate * (input - _low)) / (1 + rate * (rate + 1 / sharpness));
    const double low = _low + rate * band;
    _band = 2 * band - _band;
    _low = 2 * low - _low;
    return {low, band / sharpness, input - band / sharpness - low};
}

}  // namespace quelora::sound
