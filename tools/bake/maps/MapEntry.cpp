/*
 * Reads the lines of a map into entries. A line is an optional verb, the choices, then places and
 * options in any order, told apart by whether they begin with a letter. The verb has to be known
 * first, because it sets the default flip and decides which options are allowed; what depends on
 * several words is checked at the end. An entry with others listed below it is a building, and
 * those are read the same way.
 */
#include "bake/maps/MapEntry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "bake/maps/PlacedObject.h"

namespace quelora {
namespace {

using Verbs = MapEntry::Verbs;

// In the order of Verbs, since a position here is cast to one. The first name has spaces, so no
// word of a line can match it; it only serves messages.
constexpr std::string_view VERB_NAMES[] = {"a single object", "row", "trail", "fill", "scatter"};
constexpr int MOST_WEIGHT = 100;
constexpr float FARTHEST_PLACE = 500, LEAST_LENGTH = 0.05f;

/// The options that only some verbs take.
const std::map<std::string, std::vector<Verbs>> VERBS_OF_OPTION = {
    {"count", {Verbs::Row, Verbs::Trail, Verbs::Scatter}},
    {"step", {Verbs::Row, Verbs::Trail, Verbs::Fill}},
    {"jitter", {Verbs::Row, Verbs::Trail, Verbs::Fill}},
    {"loop", {Verbs::Row, Verbs::Trail}},
    {"width", {Verbs::Trail, Verbs::Fill, Verbs::Scatter}},
    {"radius", {Verbs::Fill, Verbs::Scatter}},
    {"rim", {Verbs::Fill, Verbs::Scatter}},
    {"straight", {Verbs::Fill}},
    {"clump", {Verbs::Scatter}},
    {"gap", {Verbs::Scatter}},
    {"on", {Verbs::Scatter}},
};

// There is at least one part, and parts may be empty: "7," split at "," gives "7" and "".
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size()) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Reads a single line; the entry fills up as the words are read in turn.
class EntryReader {
public:
    EntryReader(const std::string& text, const SourceLine& where) : _entry{where, text} {}

    MapEntry Read() {
        std::istringstream words(_entry.Text);
        std::string word;
        words >> word;
        // Without a verb, the first word already holds the choices and the entry stays a single
        // object.
        if (const auto verb = std::ranges::find(VERB_NAMES, word); verb != std::end(VERB_NAMES)) {
            _entry.Verb = Verbs(verb - VERB_NAMES);
            words >> word;
        }
        // This comes before the options, so that a flip in the line still wins.
        if (_entry.Verb == Verbs::Scatter) _entry.Flip = MapEntry::Flips::Random;
        ReadChoices(word);
        while (words >> word) std::isalpha(static_cast<unsigned char>(word[0])) ? ReadOption(word) : ReadPlace(word);
        CheckWhole();
        return _entry;
    }

private:
    // Wraps a piece of a line as a node, so that its number is parsed like any other value of the
    // file.
    YamlNode Value(const std::string& key, const std::string& text) const {
        return {YamlNode::Kinds::Scalar, _entry.Where, key, text};
    }

    template <class T>
    T Within(const YamlNode& value, T least, T most) const {
        const T number = std::is_integral_v<T> ? T(value.Integer()) : T(value.Number());
        if (number < least || number > most) Refuse(_entry.Where, "{} must be from {} to {}", value.Key, least, most);
        return number;
    }

    float Length(const YamlNode& value) const { return Within(value, LEAST_LENGTH, FARTHEST_PLACE); }

    /// Two lengths, or one that stands for both.
    Vec2 Lengths(const YamlNode& value, const std::string& separator) const {
        // With one part, front and back are the same: "1.2" gives 1.2 and 1.2, while "0.8..1.2"
        // split at ".." gives 0.8 and 1.2.
        const std::vector<std::string> parts = Split(value.Scalar, separator);
        if (parts.size() > 2) Refuse(_entry.Where, "{} takes one number or two", value.Key);
        return {Length(Value(value.Key, parts.front())), Length(Value(value.Key, parts.back()))};
    }

    void ReadChoices(const std::string& word) {
        for (const std::string& choice : Split(word, "|")) {
            const std::vector<std::string> parts = Split(choice, "*");
            const int weight = parts.size() > 1 ? Within(Value("a weight", parts[1]), 1, MOST_WEIGHT) : 1;
            // Repeating a name makes an even pick a weighted one: "Oak*3|Pine" becomes Oak, Oak,
            // Oak, Pine, so Oak comes up three times in four.
            _entry.Choices.insert(_entry.Choices.end(), weight, parts[0]);
        }
    }

    void ReadPlace(const std::string& word) {
        const std::vector<std::string> parts = Split(word, ",");
        if (parts.size() != 2 || parts[1].empty()) Refuse(_entry.Where, "'{}' is no place; write x,y", word);
        // The whole word serves as the key, so a refusal reads like "600,3 must be from -500 to
        // 500".
        const auto coordinate = [&](int i) { return Within(Value(word, parts[i]), -FARTHEST_PLACE, FARTHEST_PLACE); };
        _entry.Places.emplace_back(coordinate(0), coordinate(1));
    }

    void ReadOption(const std::string& word) {
        const std::size_t sign = word.find('=');
        // An option without "=" gets an empty value.
        const YamlNode value = Value(word.substr(0, sign), sign == std::string::npos ? "" : word.substr(sign + 1));
        const auto verbs = VERBS_OF_OPTION.find(value.Key);
        // Options missing from the table pass here for every verb; if they are unknown altogether,
        // they are refused below.
        if (verbs != VERBS_OF_OPTION.end() && std::ranges::count(verbs->second, _entry.Verb) == 0) {
            Refuse(_entry.Where, "{} has no '{}'", VERB_NAMES[int(_entry.Verb)], value.Key);
        }
        // Switches are compared as whole words. "loop=1" is therefore neither a switch nor a
        // setting, and is refused.
        if (!ReadSwitch(word) && !ReadSetting(value)) Refuse(_entry.Where, "unknown option '{}'", word);
    }

    // clang-format off
    bool ReadSwitch(const std::string& word) {
        if (word == "flip") _entry.Flip = MapEntry::Flips::Yes;
        else if (word == "flip=no") _entry.Flip = MapEntry::Flips::No;
        else if (word == "flip=random") _entry.Flip = MapEntry::Flips::Random;
        else if (word == "anywhere") _entry.Anywhere = true;
        else if (word == "loop") _entry.Loop = true;
        else if (word == "turns") _entry.Turns = true;
        else if (word == "straight") _entry.Straight = true;
        else return false;
        return true;
    }

    bool ReadSetting(const YamlNode& value) {
        const std::string& key = value.Key;
        if (key == "scale") ReadScale(value);
        else if (key == "hint") ReadHint(value);
        else if (key == "layer") _entry.Layer = Within(value, 0, PlacedObject::LAYERS - 1);
        else if (key == "count") _entry.Count = Within(value, 1, int(PlacedObject::MOST_IN_A_MAP));
        else if (key == "step") _entry.Step = Lengths(value, ",");
        else if (key == "radius") _entry.Radius = Lengths(value, ",");
        else if (key == "width") _entry.Width = Length(value);
        else if (key == "rim") _entry.Rim = Length(value);
        else if (key == "jitter") _entry.Jitter = Within(value, 0.0f, FARTHEST_PLACE);
        else if (key == "gap") _entry.Gap = Within(value, 0.0f, FARTHEST_PLACE);
        else if (key == "clump") _entry.Clump = Within(value, 0.0f, 1.0f);
        else if (key == "on") _entry.On = Split(value.Scalar, "|");
        else return key == "seed";  // The dice are seeded with the whole line.
        return true;
    }
    // clang-format on

    void ReadScale(const YamlNode& value) {
        // A single number fixes the size, as it becomes both the least and the most.
        const Vec2 range = Lengths(value, "..");
        _entry.LeastScale = range.x;
        _entry.MostScale = range.y;
    }

    void ReadHint(const YamlNode& value) {
        // A bare "hint" ends up here too, since its value is empty.
        if (value.Scalar.empty()) Refuse(_entry.Where, "an objective needs a hint: hint=KEY");
        _entry.Hint = value.Scalar;
    }

    // The layout takes the first place without looking, so each entry must have one. A radius
    // describes an area around one place; other rows, trails, fills and scatters need two places
    // or more. A single object with several places is given a path. A count of 0 means that none
    // was written, because the least accepted is 1.
    void CheckWhole() const {
        const std::size_t places = _entry.Places.size();
        if (_entry.Radius && places != 1) Refuse(_entry.Where, "a radius goes with one place");
        const std::size_t needed = _entry.Verb == Verbs::Single || _entry.Radius ? 1 : 2;
        if (places < needed) Refuse(_entry.Where, "this needs at least {} place(s)", needed);
        if (_entry.Verb == Verbs::Scatter && _entry.Count == 0) Refuse(_entry.Where, "scatter needs a count");
    }

    MapEntry _entry;
};

MapEntry ReadEntry(const YamlNode& node) {
    if (!node.IsMap()) return EntryReader(node.Text(), node.Where).Read();
    if (node.Children.size() != 1) Refuse(node.Where, "an entry is one line, with what stands inside listed below it");
    // For a building, the node's key is the line itself and the node's elements are what stands
    // inside, which may be buildings with lists of their own as far as reading goes.
    MapEntry building = EntryReader(node.Children[0].Key, node.Where).Read();
    building.Inside = MapEntry::ReadAll(node.Children[0]);
    return building;
}

}  // namespace

// The order of the list is kept, and the layout places entries in that order.
std::vector<MapEntry> MapEntry::ReadAll(const YamlNode& list) {
    std::vector<MapEntry> entries;
    for (const YamlNode& node : list.Elements()) entries.push_back(ReadEntry(node));
    return entries;
}

}  // namespace quelora
