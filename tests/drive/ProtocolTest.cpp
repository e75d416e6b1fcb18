/*
 * Drives the game through text commands, one line each, and parses the JSON that comes back. Input
 * commands such as down and up only take effect once a frames command lets the game run, so the
 * tests send input first, then frames, and look at windows or the tree last.
 */
#include "drive/Protocol.h"

#include <nlohmann/json.hpp>

#include "journeys/Journey.h"
#include "platform/device/Application.h"
#include "platform/storage/Files.h"

namespace quelora {
namespace {

class ProtocolTest : public Journey {
protected:
    nlohmann::json Say(const std::string& line) { return nlohmann::json::parse(Execute(Game(), line)); }

    /// Where the tree says that the first object whose path ends so has its middle, as "X Y".
    std::string MiddleOf(const std::string& pathEnd) {
        const auto tree = Say("tree");
        for (const auto& object : tree["objects"]) {
            if (!object["path"].get<std::string>().ends_with(pathEnd)) continue;
            const auto rect = object["rect"].get<std::vector<float>>();
            // The rect holds a corner and then the size, so [100, 200, 40, 20] gives "120 210".
            return fmt::format("{} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
        }
        return "";
    }

    std::string TreeAfterPlaying(const std::string& player, std::uint32_t seed) {
        Start({.Player = player, .Seed = seed});
        Click("StartGameButton");
        Click("MainStory");
        Click("PlayButton");
        WaitUntilLoaded();
        for (const char* line : {"move 500 300", "wheel 2", "down 600 300", "up", "frames 200"}) Say(line);
        return Execute(Game(), "tree");
    }
};

TEST_F(ProtocolTest, TheSameSeedAndCommandsGiveTheSameTree) {
    const std::string first = TreeAfterPlaying("first", 7);
    // Two equal trees of a menu would prove little, so the first must show a map with an
    // objective.
    EXPECT_THAT(first, testing::HasSubstr(R"("objective":true)"));
    EXPECT_TRUE(first == TreeAfterPlaying("second", 7));
}

TEST_F(ProtocolTest, AScriptClicksWhereTheTreeSaysAButtonIs) {
    Start({.Size = {1600, 1200}});
    // The list is built before the loop starts, so the button is looked up before the first
    // command is sent.
    for (const std::string& line : {"down " + MiddleOf("/StartGameButton"), std::string("up")}) Say(line);
    EXPECT_FALSE(IsOpen("StorySelectionUIWindow"));
    Say("frames 4");
    EXPECT_TRUE(IsOpen("StorySelectionUIWindow"));

    Say("key Escape");
    Say("frames 4");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
    Say("quit");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(ProtocolTest, AShotIsAPictureOfTheScreensSize) {
    StartWithoutWaiting({.Size = {512, 256}});
    Say("frames 5");
    EXPECT_EQ(Say("shot " + DataPath("a shot.png"))["ok"], true);
    // A PNG has 8 bytes of signature and 4 of length before IHDR, then width and height with the
    // high byte first: 0 0 2 0 is 512 and 0 0 1 0 is 256. The explicit length 12 keeps the string
    // from ending at its first zero.
    EXPECT_EQ(Files::Read(DataPath("a shot.png")).value().substr(12, 12), std::string("IHDR\0\0\2\0\0\0\1\0", 12));
    EXPECT_EQ(Say("shot " + DataPath("a shot.png/below.png"))["ok"], false);
}

TEST_F(ProtocolTest, ABadCommandIsAnsweredAndChangesNothing) {
    StartWithoutWaiting();
    // The lone byte FF is not valid UTF-8, yet the answer still has to parse as JSON.
    for (const char* line : {"dance", "\xff", "frames", "frames -1", "frames 2 3", "frames 99999999999", "down 1",
                             "down 1 2 x", "move nan 2", "up 10", "wheel far", "key", "key Hyper+Q", "text"}) {
        EXPECT_TRUE(Say(line)["error"].is_string()) << line;
    }
    EXPECT_EQ(Say("frames 0")["frame"], 0);
}

}  // namespace
}  // namespace quelora
