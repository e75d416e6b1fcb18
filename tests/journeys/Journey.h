#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "platform/base/Ref.h"
#include "platform/scene/SceneObject.h"
#include "support/TemporaryFolder.h"

namespace quelora {

/// How a journey's game is started.
struct Launch {
    /// Each player has a data folder of their own, which lasts for the test.
    std::string Player = "player";
    /// The text of the settings file.
    std::string Settings;
    Resolution Size{1280, 720};
    std::string Locale = "en_GB";
    std::uint32_t Seed = 1;
    /// Otherwise the third launch's request for a rating is waved away as soon as the loading has ended.
    bool KeepsRatePrompt = false;
};

/// The real game, headless, played as a player would. A thing on screen is given by its name or the end of its path
/// ("BackButton", "StorySelectionWindow/BackButton"; without "(Clone)"), and the first that is shown is meant.
/// Positions are pixels from the top left. A step that cannot be taken ends the test and says what is on screen, and a
/// test fails if the game logs an error that the test has not taken.
class Journey : public testing::Test {
protected:
    static constexpr int PATIENCE_IN_FRAMES = 1800;

    Journey();
    void TearDown() override;

    /// Starts the game and waits for the main menu. A game that is running is stopped first.
    void Start(Launch launch = {});
    /// The same without running a frame.
    void StartWithoutWaiting(Launch launch = {});
    /// Quits, and starts again as before.
    void Restart() { Start(_launch); }
    void Stop() { _driver.reset(); }
    Driver& Game();
    /// A path in a player's data folder, by default that of the last launch. It may be used before `Start`.
    std::string DataPath(std::string_view relative = "", const std::string& player = "") const;

    /// One line of the driver's protocol. All the steps below are made of these.
    void Say(const std::string& command);
    /// What has been said since the game started; `quelora-drive` repeats the run from it.
    const std::string& Transcript() const { return _transcript; }

    void Frames(int count) { Say("frames " + std::to_string(count)); }
    void Seconds(double seconds);
    /// `what` completes "waited in vain for …".
    void RunUntil(std::string_view what, const std::function<bool()>& done, int frames = PATIENCE_IN_FRAMES);
    void WaitFor(std::string_view name);
    void WaitUntilGone(std::string_view name);
    /// Until neither the splash nor a loading screen has been up for some frames.
    void WaitUntilLoaded();

    /// Waits for the control, scrolls it into view and clicks it with the mouse. Nothing may cover it.
    void Click(std::string_view name);
    void Click(const SceneObject& control);
    static void ScrollTo(const SceneObject& control);
    void Tap(Vec2 position);
    /// Taps the middle of an object, where it is now.
    void Tap(const SceneObject& object) { Tap(Area(object).Center()); }
    void Hover(Vec2 position);
    /// Comes to rest before letting go, so nothing glides on.
    void Drag(Vec2 from, Vec2 to, int finger = 0);
    void Wheel(float notches);
    /// Such as "Escape" or "Ctrl+Z".
    void Key(std::string_view chord);
    void Type(const std::string& text);

    bool IsShown(std::string_view name) const { return !FindAll(name).empty(); }
    /// Whether any label that is shown holds `text`.
    bool Shows(std::string_view text) const;
    /// Whether a component of that class, such as a window, is active.
    bool IsOpen(std::string_view componentName) const;
    SceneObject& Find(std::string_view name) const;
    std::vector<SceneObject*> FindAll(std::string_view name) const;
    /// The text of the thing itself, or else the first below it.
    std::string Label(std::string_view name) const;
    static Rect Area(const SceneObject& object);
    /// The name of the selected control, or "".
    static std::string Selection();
    /// Draws the frame into `name`.png in the folder `$QUELORA_SHOTS`; does nothing when that is not set.
    void Shot(const std::string& name);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    const std::vector<std::string>& Warnings() const { return _warnings; }

private:
    [[noreturn]] void GiveUp(const std::string& reason) const;

    TemporaryFolder _folder;
    Launch _launch;
    std::string _transcript;
    std::vector<std::string> _errors, _warnings;
    Referable _listener;
    std::optional<Driver> _driver;
};

}  // namespace quelora
