#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace quelora::sound {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
/// A struck sound has fallen by this many factors of e, 52 dB, at its end.
constexpr double DECAY = 6;
/// Each partial of a ring is this much weaker than the one before, and dies away sooner.
constexpr double PARTIAL_WEAKENING = 0.75;
constexpr double PARTIAL_DAMPING = 1.2;
/// What is left of a grain of noise after one sample: it lasts about a millisecond.
constexpr double GRAIN_DECAY = 0.98;

constexpr std::size_t FORMANT_COUNT = 7;
/// The resonances of a man's mouth, in hertz, in the order of `VOWELS`.
constexpr double FORMANTS[VOWELS.size()][FORMANT_COUNT] = {
    {730, 1120, 2450, 3400, 4400, 5400, 6400}, {530, 1840, 2480, 3400, 4400, 5400, 6400},
    {290, 2250, 2950, 3600, 4400, 5400, 6400}, {520, 840, 2410, 3300, 4400, 5400, 6400},
    {310, 800, 2240, 3300, 4400, 5400, 6400},  {680, 1700, 2410, 3400, 4400, 5400, 6400},
    {520, 1350, 2400, 3400, 4400, 5400, 6400}, {230, 1000, 2200, 3300, 4400, 5400, 6400},
};
constexpr double FORMANT_WIDTHS[FORMANT_COUNT] = {90, 110, 170, 250, 300, 500, 800};
/// High voices get wider resonances, or single harmonics would whistle as they pass through.
constexpr double WIDENING_BY_PITCH = 0.2;
constexpr double OPEN_MOUTH_CUTOFF = 6000, CLOSED_MOUTH_CUTOFF = 600;
/// How far one period of a wholly rough voice may stray from the pitch, and how far any voice drifts.
constexpr double ROUGH_JITTER = 0.22, DRIFT = 0.5, DRIFT_RATE = 12;

/// The moment of a layer that is being computed, and the dice.
struct Playhead {
    const Layer& Of;
    double Pitch;
    std::mt19937 Dice;
    double Seconds = 0;

    double Progress() const { return Seconds / Of.Length; }
    /// From -1 to 1. Not a standard distribution, whose results differ between libraries.
    double Chance() { return 2.0 * Dice() / std::mt19937::max() - 1; }

    double Frequency() const {
        return ValueAt(Of.Frequencies, Progress()) * Pitch *
               (1 + Of.Vibrato[1] * std::sin(TURN * Of.Vibrato[0] * Seconds));
    }

    double Level() const {
        const double flutter = 1 - Of.Flutter[1] * (1 - std::cos(TURN * Of.Flutter[0] * Seconds)) / 2;
        return flutter * (Of.Shape.empty() ? std::exp(-DECAY * Progress()) : ValueAt(Of.Shape, Progress()));
    }
};

struct Ring {
    double operator()(Playhead& head) const {
        double sum = 0, strength = 1, damping = 0;
        for (double partial : head.Of.Frequencies) {
            sum +=
                strength * std::exp(-damping * head.Progress()) * std::sin(TURN * partial * head.Pitch * head.Seconds);
            strength *= PARTIAL_WEAKENING;
            damping += PARTIAL_DAMPING;
        }
        return sum;
    }
};

struct Noise {
    Filter First, Second;
    double Grain = 1;

    double operator()(Playhead& head) {
        if (head.Of.Grains > 0) {
            const bool newGrain = std::abs(head.Chance()) < head.Of.Grains / SAMPLE_RATE;
            Grain = Grain * GRAIN_DECAY + (newGrain ? std::abs(head.Chance()) : 0);
        }
        const double band = First.Step(Grain * head.Chance(), head.Frequency(), head.Of.Sharpness).Band;
        // One band-pass alone leaves a hiss far above the band.
        return Second.Step(band, 2 * head.Frequency()).Low;
    }
};

struct Tone {
    double Phase = 0;

    double operator()(Playhead& head) {
        Phase += TURN * head.Frequency() / SAMPLE_RATE;
        double sum = 0, harmonic = 0;
        for (double strength : head.Of.Harmonics) sum += strength * std::sin(++harmonic * Phase);
        return sum;
    }
};

/// Vocal folds, which buzz, and a mouth, which resonates.
class Voice {
public:
    explicit Voice(const Layer& layer) {
        for (char vowel : layer.Vowels) {
            for (std::size_t i = 0; i < FORMANT_COUNT; ++i) _formants[i].push_back(FORMANTS[VOWELS.find(vowel)][i]);
            _cutoff.push_back(vowel == 'm' ? CLOSED_MOUTH_CUTOFF : OPEN_MOUTH_CUTOFF);
        }
    }

    double operator()(Playhead& head) {
        const double pitch = head.Frequency(), size = head.Of.Size;
        double sample = std::lerp(Buzz(head, pitch), head.Chance(), head.Of.Breath);
        for (std::size_t i = 0; i < FORMANT_COUNT; ++i) {
            const double centre = ValueAt(_formants[i], head.Progress()) / size;
            sample =
                _mouth[i].Step(sample, centre, centre / (FORMANT_WIDTHS[i] / size + WIDENING_BY_PITCH * pitch)).Low;
        }
        return _lips.Step(sample, ValueAt(_cutoff, head.Progress()) / size).Low;
    }

private:
    // A sawtooth, no two periods alike, with its jump rounded over two samples against aliasing.
    double Buzz(Playhead& head, double pitch) {
        const double drift = DRIFT * _drift.Step(head.Chance(), DRIFT_RATE).Low;
        const double step = pitch * (1 + _jitter + drift) / SAMPLE_RATE;
        _phase += step;
        if (_phase >= 1) {
            _phase -= 1;
            _jitter = head.Of.Rough * ROUGH_JITTER * head.Chance();
            _strength = 1 - head.Of.Rough * std::abs(head.Chance());
        }
        const double after = std::max(0.0, 1 - _phase / step), before = std::max(0.0, 1 - (1 - _phase) / step);
        return _strength * (2 * _phase - 1 + after * after - before * before);
    }

    std::array<Curve, FORMANT_COUNT> _formants;
    Curve _cutoff;
    std::array<Filter, FORMANT_COUNT> _mouth;
    Filter _lips, _drift;
    double _phase = 0, _jitter = 0, _strength = 1;
};

Signal Record(Playhead head, auto source) {
    Signal signal(SampleCount(head.Of.Length));
    for (float& sample : signal) {
        sample = source(head) * head.Level();
        head.Seconds += 1.0 / SAMPLE_RATE;
    }
    return signal;
}

}  // namespace

double ValueAt(const Curve& curve, double progress) {
    const double position = std::clamp(progress, 0.0, 1.0) * (curve.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - index);
}

Signal Synthesise(const Layer& layer, double pitch, unsigned seed) {
    const Playhead head{layer, pitch, std::mt19937(seed)};
    switch (layer.Kind) {
        case Layer::Source::Ring: return Record(head, Ring{});
        case Layer::Source::Noise: return Record(head, Noise{});
        case Layer::Source::Tone: return Record(head, Tone{});
        case Layer::Source::Voice: return Record(head, Voice(layer));
        case Layer::Source::Notes: break;
    }
    return {};
}

}  // namespace quelora::sound
