/*
 * Turns a line of text into a call on the Driver, and the outcome into a line of JSON. Execute
 * parts the command from its arguments, and Dispatch reads them in order and picks the action.
 * Most actions go through DoIf, which holds them back unless the arguments fit. Commands for input
 * only push events, so a "frames" command has to follow before the game reacts.
 */
#include "drive/Protocol.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Inspection.h"
#include "platform/base/Time.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"

namespace quelora {
namespace {

using Json = nlohmann::ordered_json;
using Answer = Result<Json>;

constexpr int MOST_FINGERS = 10;

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view text) : Text(text), _words(Text) {}

    // A failure sticks: after it nothing more is read and each call gives a default value. So a
    // caller can read all its arguments first and ask Fit once.
    template <class T>
    T Next() {
        T value{};
        _fine = _fine && _words >> value;
        return value;
    }
    // Braces are evaluated from left to right, so X is read before Y. The arguments of an ordinary
    // call have no such order.
    Vec2 Position() { return {Next<float>(), Next<float>()}; }
    int Finger() {
        // A finger left out means 0, the mouse. Allowed are 0 to 9, so "down 5 5 10" is answered
        // with the usage.
        const int finger = AtEnd() ? 0 : Next<int>();
        _fine = _fine && finger >= 0 && finger < MOST_FINGERS;
        return finger;
    }
    /// Whether all that was asked for was there, and nothing more.
    bool Fit() { return _fine && AtEnd(); }

    // Must stay declared ahead of _words, which is built from it, as members are made in the order
    // of their declaration.
    const std::string Text;

private:
    // Skips blanks first, so that "frames 3 " fits while "frames 3 4" does not.
    bool AtEnd() { return (_words >> std::ws).eof(); }

    std::istringstream _words;
    bool _fine = true;
};

Answer Done() {
    return Json{{"ok", true}, {"frame", Time::Frame()}};
}

Answer DoIf(bool argumentsFit, std::string_view usage, const auto& action) {
    if (!argumentsFit) return Failure("usage: " + std::string(usage));
    action();
    return Done();
}

double Rounded(float pixels) {
    constexpr double STEPS_PER_PIXEL = 10;
    // One decimal is kept: 12.34 becomes 123.4, is rounded to 123 and gives 12.3.
    return std::round(pixels * STEPS_PER_PIXEL) / STEPS_PER_PIXEL;
}

Json Describe(const SceneObject& object) {
    Json entry{{"path", object.Path()}, {"components", Json::array()}};
    for (const Component* component : object.Components()) entry["components"].push_back(component->TypeName());
    const Rect area = Inspection::AreaOf(object);
    // Position and size, not two corners.
    entry["rect"] = {Rounded(area.Min.x), Rounded(area.Min.y), Rounded(area.Width()), Rounded(area.Height())};
    entry["text"] = Inspection::TextOf(object);
    if (const auto placed = Inspection::AsPlaced(object)) {
        entry["template"] = placed->Template;
        entry["objective"] = placed->IsObjective;
    }
    return entry;
}

Json Tree() {
    Json objects = Json::array();
    for (const SceneObject* object : Inspection::ActiveObjects()) objects.push_back(Describe(*object));
    return {{"objects", std::move(objects)}};
}

Answer Dispatch(Driver& driver, std::string_view command, Arguments arguments) {
    if (command == "frames") {
        const int count = arguments.Next<int>();
        return DoIf(arguments.Fit() && count >= 0, "frames N", [&] { driver.Frames(count); });
    }
    if (command == "down" || command == "move") {
        const Vec2 position = arguments.Position();
        const int finger = arguments.Finger();
        return DoIf(arguments.Fit(), std::string(command) + " X Y [FINGER]",
                    [&] { command == "down" ? driver.Down(position, finger) : driver.Move(position, finger); });
    }
    if (command == "up") {
        const int finger = arguments.Finger();
        return DoIf(arguments.Fit(), "up [FINGER]", [&] { driver.Up(finger); });
    }
    if (command == "wheel") {
        const auto notches = arguments.Next<float>();
        return DoIf(arguments.Fit(), "wheel N", [&] { driver.Wheel(notches); });
    }
    if (command == "key") {
        const auto chord = KeyChord::Parse(arguments.Next<std::string>());
        // The action runs only if the name was parsed, so the chord is there when it is
        // dereferenced.
        return DoIf(arguments.Fit() && chord, "key NAME, such as Escape or Ctrl+Z", [&] { driver.Press(*chord); });
    }
    // Takes the rest of the line as it stands, not word by word, so blanks within it are typed
    // too.
    if (command == "text") return DoIf(!arguments.Text.empty(), "text STRING", [&] { driver.Type(arguments.Text); });
    if (command == "tree") return Tree();
    // Done is called only after a successful shot; otherwise the error passes through.
    if (command == "shot") return driver.Shot(arguments.Text).and_then(Done);
    if (command == "quit") return DoIf(arguments.Fit(), "quit", Application::Quit);
    return Failure("unknown command: " + std::string(command));
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
    // From a line that ends in CR LF a carriage return may be left, which would stick to the
    // command or its text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t blank = line.find(' ');
    const Answer answer =
        Dispatch(driver, line.substr(0, blank), Arguments(blank == line.npos ? "" : line.substr(blank + 1)));
    const Json json = answer ? *answer : Json{{"ok", false}, {"error", answer.error()}};
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quelora
