/*
 * Reads effect recipes from YAML into `Recipe` structures. The tables tie field names to members
 * of `Layer` and their permitted ranges, so a further number or list field needs only an entry
 * there. Each layer starts from its defaults and is overwritten field by field. Mistakes are
 * thrown as YAML exceptions, which `ReadRecipes` alone catches and turns into a failure with line
 * and message.
 */
#include "bake/sound/Recipes.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <map>

#include "bake/sound/Synthesiser.h"

namespace quelora::sound {
namespace {

template <class T>
struct Field {
    T Layer::*Member;
    double Min, Max;
};

// Limits both a layer's length and its starts, so a layer can end as late as 6 seconds into the
// effect.
constexpr double LONGEST_SECONDS = 3;
constexpr double HIGHEST_FREQUENCY = 16000;

const std::map<std::string, Layer::Source> SOURCES = {
    {"ring", Layer::Source::Ring},   {"noise", Layer::Source::Noise}, {"tone", Layer::Source::Tone},
    {"voice", Layer::Source::Voice}, {"notes", Layer::Source::Notes},
};

const std::map<std::string, Field<double>> NUMBERS = {
    {"length", {&Layer::Length, 0.002, LONGEST_SECONDS}},
    {"gain", {&Layer::Gain, -60, 20}},
    {"sharpness", {&Layer::Sharpness, 0.1, 100}},
    {"grains", {&Layer::Grains, 0, 5000}},
    {"size", {&Layer::Size, 0.1, 10}},
    {"breath", {&Layer::Breath, 0, 1}},
    {"rough", {&Layer::Rough, 0, 1}},
    {"instrument", {&Layer::Instrument, 0, 127}},
};

const std::map<std::string, Field<Curve>> LISTS = {
    {"shape", {&Layer::Shape, 0, 1}},         {"at", {&Layer::Starts, 0, LONGEST_SECONDS}},
    {"pitches", {&Layer::Pitches, 0.1, 10}},  {"levels", {&Layer::Levels, 0, 1}},
    {"vibrato", {&Layer::Vibrato, 0, 500}},   {"flutter", {&Layer::Flutter, 0, 500}},
    {"harmonics", {&Layer::Harmonics, 0, 1}},
};

// Our own complaints travel as the parser's do, so that one handler gives both their line.
void Require(bool holds, const YAML::Node& node, const std::string& complaint) {
    if (!holds) throw YAML::Exception(node.Mark(), complaint);
}

double ReadNumber(const YAML::Node& node, double min, double max) {
    double number = 0;
    // `decode` reports failure instead of throwing, so text and numbers out of range get the same
    // complaint. NaN fails the comparisons and is refused too.
    Require(YAML::convert<double>::decode(node, number) && number >= min && number <= max, node,
            fmt::format("expected a number from {} to {}", min, max));
    return number;
}

Curve ReadList(const YAML::Node& node, double min, double max) {
    // A lone number becomes a list of one. An empty list also goes to `ReadNumber`, which refuses
    // it, so the lists returned are never empty.
    if (!node.IsSequence() || node.size() == 0) return {ReadNumber(node, min, max)};
    Curve list;
    for (const YAML::Node& item : node) list.push_back(ReadNumber(item, min, max));
    return list;
}

void ReadField(const YAML::Node& key, const YAML::Node& value, Layer& layer) {
    const std::string& name = key.Scalar();
    if (SOURCES.contains(name)) {
        layer.Kind = SOURCES.at(name);
        if (layer.Kind == Layer::Source::Notes) {
            layer.Notes = value.as<std::string>();
        } else {
            layer.Frequencies = ReadList(value, 1, HIGHEST_FREQUENCY);
        }
    } else if (const auto number = NUMBERS.find(name); number != NUMBERS.end()) {
        // `->` and `.` bind before `.*`, so this assigns the member of `layer` that the table
        // entry points to.
        layer.*number->second.Member = ReadNumber(value, number->second.Min, number->second.Max);
    } else if (const auto list = LISTS.find(name); list != LISTS.end()) {
        layer.*list->second.Member = ReadList(value, list->second.Min, list->second.Max);
    } else {
        Require(name == "vowels", key, fmt::format("unknown field '{}'", name));
        layer.Vowels = value.as<std::string>();
        Require(!layer.Vowels.empty() && layer.Vowels.find_first_not_of(VOWELS) == std::string::npos, value,
                fmt::format("vowels are the letters {}", VOWELS));
    }
}

Layer ReadLayer(const YAML::Node& node) {
    Require(node.IsMap(), node, "a layer is a set of fields");
    Layer layer{.Line = node.Mark().line + 1};
    int sources = 0;
    for (const auto& field : node) {
        ReadField(field.first, field.second, layer);
        // Counted because a second source would otherwise silently replace the `Kind` set by the
        // first.
        sources += SOURCES.contains(field.first.Scalar());
    }
    Require(sources == 1, node, "a layer is exactly one of ring, noise, tone, voice and notes");
    // The table allows up to 500 for both numbers, so their count and the depth are checked here;
    // the default of two zeros passes.
    for (const Curve& wave : {layer.Vibrato, layer.Flutter}) {
        Require(wave.size() == 2 && wave[1] <= 1, node, "vibrato and flutter are [rate, depth up to 1]");
    }
    return layer;
}

}  // namespace

Result<std::vector<Recipe>> ReadRecipes(const std::string& yaml) try {
    const YAML::Node root = YAML::Load(yaml);
    Require(root.IsMap(), root, "expected effects by name");
    std::vector<Recipe> recipes;
    for (const auto& effect : root) {
        Require(effect.second.IsSequence() && effect.second.size() > 0, effect.first, "an effect is a list of layers");
        // The reference is good only until the next effect is appended, which may move the
        // elements.
        Recipe& recipe = recipes.emplace_back(Recipe{effect.first.Scalar(), effect.first.Mark().line + 1});
        for (const YAML::Node& layer : effect.second) recipe.Layers.push_back(ReadLayer(layer));
    }
    return recipes;
} catch (const YAML::Exception& mistake) {
    // Marks count lines from 0, and one without a position has line -1: 4 becomes 5, and -1
    // becomes 1.
    return Failure(fmt::format("{}: {}", std::max(mistake.mark.line, 0) + 1, mistake.msg));
}

}  // namespace quelora::sound
