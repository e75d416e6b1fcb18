/*
 * Turns recipes into WAV files. Each recipe file is read in full, then its effects are baked one
 * by one: the layers are sounded, brought to their own loudness and mixed, and the mix is filtered
 * and levelled before it is saved. Errors gain a line on the way up and the file's name last, and
 * the first one ends the whole bake.
 */
#include "bake/sound/Effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "bake/sound/Recipes.h"
#include "bake/sound/Synthesiser.h"

namespace quelora::sound {
namespace {

constexpr double EFFECT_LOUDNESS = -16;
/// About the time over which the ear adds a short sound up.
constexpr double LOUDNESS_WINDOW = 0.1;
constexpr double AUDIBLE = 1e-5;
constexpr double EDGE_SECONDS = 0.0005;
/// The share of a layer's length that is faded out; notes are cut off while they still ring, and need more.
constexpr double TAIL = 0.05, TAIL_OF_NOTES = 0.4;
constexpr double RUMBLE_BELOW = 45, HISS_ABOVE = 9000;
/// A sharp crack loses loudness to the limiter, and gets it back in the next round.
constexpr int LEVELLING_ROUNDS = 2;

double GainFor(const Signal& signal, double loudness) {
    // Loudness is in decibels, so the difference is the gain: from -22 to -16 is 6 dB, a factor of
    // about 2.
    return FromDecibels(loudness - Loudness(signal, LOUDNESS_WINDOW));
}

Result<Signal> PlayNotes(const Workshop& workshop, const Layer& layer) {
    const std::string setUp = layer.Instrument < 0 ? "channel 10" : fmt::format("program {}", int(layer.Instrument));
    // At 150 quarters a minute a sixteenth lasts 0.1 seconds, and the closing rest of eight leaves
    // 0.8 seconds for the last note to ring.
    auto played = workshop.Perform(
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI {}\n{} z8\n", setUp, layer.Notes), false);
    // Drops the reason's first word; without a space, `npos + 1` is 0 and the reason stays whole.
    if (!played) return Failure(played.error().substr(played.error().find(' ') + 1));
    MixInto(played->Left, played->Right, 0);
    played->Left.resize(SampleCount(layer.Length));
    return played->Left;
}

// Every sounding is first brought to one loudness, so that the gains in a recipe mean what they say.
Result<> AddLayer(const Workshop& workshop, const Layer& layer, unsigned seed, Signal& mix) {
    const bool isNotes = layer.Kind == Layer::Source::Notes;
    for (std::size_t i = 0; i < layer.Starts.size(); ++i) {
        // Runs from 0 to 1 over the starts: three give 0, 0.5 and 1. The floor of 1 keeps a single
        // start from dividing 0 by 0.
        const double progress = i / std::max(1.0, layer.Starts.size() - 1.0);
        auto sounding =
            isNotes ? PlayNotes(workshop, layer) : Synthesise(layer, ValueAt(layer.Pitches, progress), seed + i);
        if (!sounding) return Failure(sounding.error());
        // Has to come before `GainFor`, which would ask for an enormous gain to raise near silence
        // to the layer's loudness.
        if (Peak(*sounding) < AUDIBLE) return Failure("this layer is silent");
        FadeEnds(*sounding, EDGE_SECONDS, layer.Length * (isNotes ? TAIL_OF_NOTES : TAIL));
        MixInto(mix, *sounding, SampleCount(layer.Starts[i]),
                GainFor(*sounding, layer.Gain) * ValueAt(layer.Levels, progress));
    }
    return {};
}

void Polish(Signal& mix) {
    Filter rumble, hiss;
    for (float& sample : mix) sample = hiss.Step(rumble.Step(sample, RUMBLE_BELOW).High, HISS_ABOVE).Low;
    FadeEnds(mix, EDGE_SECONDS, 10 * EDGE_SECONDS);
    for (int round = 0; round < LEVELLING_ROUNDS; ++round) {
        Amplify(mix, GainFor(mix, EFFECT_LOUDNESS));
        Limit(mix);
    }
}

Result<> BakeRecipe(const Workshop& workshop, const Recipe& recipe, const std::filesystem::path& file) {
    constexpr unsigned SEEDS_PER_LAYER = 100;
    Signal mix;
    unsigned seed = 0;
    for (const Layer& layer : recipe.Layers) {
        // Layers begin at seeds 100, 200 and so on, the same in each bake, which leaves room for
        // 100 starts to a layer.
        const auto added = AddLayer(workshop, layer, seed += SEEDS_PER_LAYER, mix);
        if (!added) return Failure(fmt::format("{}: {}", layer.Line, added.error()));
    }
    Polish(mix);
    return workshop.Save({mix}, file).map_error([&](auto reason) {
        return fmt::format("{}: {}", recipe.Line, reason);
    });
}

Result<> BakeRecipes(const Workshop& workshop, const std::string& yaml, const std::filesystem::path& folder,
                     std::set<std::string>& names) {
    const auto recipes = ReadRecipes(yaml);
    if (!recipes) return Failure(recipes.error());
    for (const Recipe& recipe : *recipes) {
        const bool plain = std::ranges::all_of(recipe.Name, [](unsigned char letter) { return std::isalnum(letter); });
        if (!plain) return Failure(fmt::format("{}: a name has only letters and digits", recipe.Line));
        // `names` is shared by all the recipe files, so that an effect can't overwrite one from
        // another file.
        if (!names.insert(recipe.Name).second)
            return Failure(fmt::format("{}: '{}' is taken", recipe.Line, recipe.Name));
        if (auto baked = BakeRecipe(workshop, recipe, folder / (recipe.Name + ".wav")); !baked) return baked;
    }
    return {};
}

}  // namespace

Result<> BakeEffects(const Workshop& workshop, const std::vector<std::filesystem::path>& recipeFiles,
                     const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    // Also fails if the removal left the folder in place, since nothing is then created; so the
    // error above needs no check of its own.
    if (!std::filesystem::create_directories(folder, error)) return Failure(folder.string() + ": cannot be emptied");
    std::set<std::string> names;
    for (const auto& file : recipeFiles) {
        const auto baked = BakeRecipes(workshop, ContentOf(file), folder, names);
        if (!baked) return Failure(file.string() + ":" + baked.error());
    }
    return {};
}

}  // namespace quelora::sound
