#pragma once

#include <string>
#include <vector>

namespace quelora::sound {

/// Values spread evenly over a layer's length and joined by straight lines.
using Curve = std::vector<double>;

/// One ingredient of an effect. assets/README.md says what each field does to the sound.
struct Layer {
    enum class Source { Ring, Noise, Tone, Voice, Notes };

    Source Kind = Source::Tone;
    int Line = 0;

    /// Of a ring, its partials; of all else, a curve.
    Curve Frequencies;
    double Length = 0.3;
    double Gain = 0;
    /// Empty for a sound that is struck and dies away.
    Curve Shape;
    std::vector<double> Starts{0};
    Curve Pitches{1};
    Curve Levels{1};
    /// Each is a rate and a depth.
    std::vector<double> Vibrato{0, 0};
    std::vector<double> Flutter{0, 0};

    double Sharpness = 1;
    double Grains = 0;
    std::vector<double> Harmonics{1};

    std::string Vowels = "a";
    double Size = 1;
    double Breath = 0.05;
    double Rough = 0.03;

    std::string Notes;
    /// A General MIDI program from 0; without one, the notes are those of the drum kit.
    double Instrument = -1;
};

struct Recipe {
    std::string Name;
    int Line = 0;
    std::vector<Layer> Layers;
};

}  // namespace quelora::sound
