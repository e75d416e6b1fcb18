/*
 * Puts the map service through the requests a game makes, without a network: the items are sealed
 * with the secrets from the service's own game settings, encoded as a form, handed to `Serve`, and
 * the reply is read with `ServiceReply`. Two players are registered before each test, and the
 * helpers speak for one or the other. A map takes two requests to appear in the lists, an upload
 * and then a verification by the id which the upload returned. Each test keeps its data in a
 * temporary folder, so the service can be closed and opened again on the same data.
 */
#include "map-service/MapService.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"
#include "online/records/ServerConnectionData.h"
#include "online/records/ServiceReply.h"
#include "platform/net/Http.h"
#include "support/TemporaryFolder.h"

namespace quelora {
namespace {

using namespace testing;
using Scripts = ServerConnectionData;
using Items = ServiceRequest::Items;

class MapServiceTest : public Test {
protected:
    // The order matters: Robin becomes player 1 and Marian player 2, and the helpers below write
    // those ids out.
    MapServiceTest() {
        Ask(Scripts::RegisterPlayer, {"5", "robin's", "Robin"});
        Ask(Scripts::RegisterPlayer, {"5", "marian's", "Marian"});
    }

    // Read afresh at each call, because a test may replace `Service` with one that has other
    // secrets.
    Settings::MapService Secrets() const { return *Settings::Parse(Service->GameSettings("http://here"))->Service; }

    // Takes the secrets as an argument so that a test can seal a request with wrong ones; `Ask`
    // passes the right ones.
    httplib::Response Post(const Settings::MapService& secrets, const std::string& script, const Items& items,
                           const std::string& name = "") {
        // The level's name travels beside the sealed data, not inside it.
        const FormFields form{{"data", ServiceRequest::Seal(secrets, items).value()}, {"levelname", name}};
        httplib::Response response;
        Service->Serve("/QueloraPHPFiles/" + script, Http::UrlEncode(form), response);
        return response;
    }

    std::string Ask(const char* script, const Items& items, const std::string& name = "") {
        return Post(Secrets(), script, items, name).body;
    }
    std::string AsRobin(const char* script, const std::string& subject, const std::string& name = "") {
        return Ask(script, {subject, "1", "robin's"}, name);
    }
    // Tells success from refusal and drops the rest of the reply; `AsRobin` returns the whole
    // text, from which ids are read.
    bool AsMarian(const char* script, const std::string& subject) {
        return ServiceReply::IsSuccess(Ask(script, {subject, "2", "marian's"}));
    }

    std::string Upload(const std::string& name) {
        return AsRobin(Scripts::SaveFileScriptName, RecordEnvelope::Encode(SaveInfo()), name);
    }
    // For uploads that should succeed: a refusal is the lone field "1", so `at(1)` would throw.
    // The outcome of the verification is not checked here, but shows in the lists.
    std::string Publish(const std::string& name) {
        std::string id = ServiceReply::Split(Upload(name)).at(1);
        AsRobin(Scripts::VerificationScriptFileName, id);
        return id;
    }

    /// As Marian sees it, two maps to a page.
    ServiceReply::MapPage Page(const char* filter, const char* player, const char* map, const char* page,
                               const char* order) {
        // The first "2" is Marian's id, the later one the size of a page, followed by the page's
        // number from zero.
        const Items items{"2", "marian's", "5", filter, player, map, "2", page, order};
        return ServiceReply::ParseMapPage(ServiceReply::Split(Ask(Scripts::CollectAllOnlineMaps, items)));
    }
    // One page, and so two maps at the most.
    std::vector<DownloadedMapInfo> Listed() { return Page("0", "", "", "0", "5").Maps; }

    // Declared before the service, which is opened on it and is destroyed first.
    TemporaryFolder Folder;
    std::unique_ptr<MapService> Service = MapService::Open(Folder.Path()).value();
};

TEST_F(MapServiceTest, EverySecretIsChecked) {
    using Secret = Settings::MapService;
    for (const auto member :
         {&Secret::TokenOne, &Secret::TokenTwo, &Secret::TokenThree, &Secret::PassPhrase, &Secret::Iv}) {
        // A fresh copy each time, so that one secret alone is wrong. An "a" becomes "b" and
        // anything else "a", which makes certain that the character changes.
        Secret wrong = Secrets();
        (wrong.*member)[0] = (wrong.*member)[0] == 'a' ? 'b' : 'a';
        // The constructor registered this very player, so the wrong secret is the one thing that
        // can fail the request.
        const auto response = Post(wrong, Scripts::GetRegisteredPlayer, {"5", "robin's", "Robin"});
        EXPECT_EQ(response.status, 403);
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(MapServiceTest, ANameIsOnePlayersWhateverItsCaseOrWidthAndADeviceRegistersUnderOne) {
    const struct {
        const char *Device, *Name;
        bool IsRegistered;
    } cases[] = {
        {"robin's", "Robin", true},  // again, as after a sign-in whose answer was lost on the way
        {"john's", "Robin", false},
        {"john's", "rOBIN", false},
        {"john's", "\uff32\uff4f\uff42\uff49\uff4e", false},  // in full width
        {"robin's", "Robin Hood", false},                     // a device has one name
        {"john's", "Little John", true},
        {"john's", "Little John", true},
    };
    // The rows build on each other: John's three refusals must leave his device without a name, or
    // "Little John" would be refused as a second one.
    for (const auto& ask : cases) {
        EXPECT_EQ(ServiceReply::IsSuccess(Ask(Scripts::RegisterPlayer, {"5", ask.Device, ask.Name})), ask.IsRegistered)
            << ask.Device << " as " << ask.Name;
    }
    // The reply begins with success and id 1, so registering again made no second player.
    EXPECT_THAT(Ask(Scripts::GetRegisteredPlayer, {"5", "robin's", "Robin"}), StartsWith("0\t1\t"));
    Publish("Old Mill");
    EXPECT_EQ(Listed().at(0).Username, "Robin");
    EXPECT_TRUE(ServiceReply::IsSuccess(Ask(Scripts::GetRegisteredPlayer, {"5", "john's", "Little John"})));
}

TEST_F(MapServiceTest, ItsSecretsAreItsOwnPrivateAndLastingAndSoAreItsMaps) {
    Publish("Old Mill");
    const std::string token = Secrets().TokenOne;
    // The new service is opened before the assignment destroys the old one, so for a moment both
    // have the same folder open.
    Service = MapService::Open(Folder.Path()).value();
    EXPECT_EQ(Secrets().TokenOne, token);
    EXPECT_THAT(Listed(), SizeIs(1));

    using std::filesystem::perms;
    // The match is exact: a bit for the group, for others or for execution would fail it.
    for (const auto& file : std::filesystem::directory_iterator(Folder.Path())) {
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
    }
    // Comes after the loop, which would otherwise meet this folder, and a folder needs its execute
    // bit to be entered.
    Service = MapService::Open(Folder / "another").value();
    EXPECT_NE(Secrets().TokenOne, token);
}

TEST_F(MapServiceTest, OnlyItsAuthorDeletesAMap) {
    const std::string id = Publish("Old Mill");
    // Shows that Marian's credentials are good, so the refusal that follows is about whose map it
    // is.
    ASSERT_TRUE(AsMarian(Scripts::LikesUpdateFile, id));
    EXPECT_FALSE(AsMarian(Scripts::RemovePlayerMadeMap, id));
    // Robin's id with Marian's device, then with text that would make a pasted SQL condition true,
    // then with no player at all. Each gets the bare refusal "1".
    EXPECT_EQ(Ask(Scripts::RemovePlayerMadeMap, {id, "1", "marian's"}), "1");
    EXPECT_EQ(Ask(Scripts::RemovePlayerMadeMap, {id, "1", "' OR ''='"}), "1");
    EXPECT_EQ(Ask(Scripts::RemovePlayerMadeMap, {id}), "1");
    ASSERT_THAT(Listed(), SizeIs(1));

    EXPECT_TRUE(ServiceReply::IsSuccess(AsRobin(Scripts::RemovePlayerMadeMap, id)));
    EXPECT_THAT(Listed(), IsEmpty());
    // Deleting frees the name, but the new map does not take over the old id.
    EXPECT_NE(Publish("Old Mill"), id);
}

TEST_F(MapServiceTest, ANameIsTakenOnceItsUploadIsVerifiedAndUnfitUploadsAreRefused) {
    Upload("Old Mill");
    EXPECT_THAT(Listed(), IsEmpty());
    // Success here means that the name is free: an upload waiting for verification does not take
    // it yet.
    EXPECT_TRUE(AsMarian(Scripts::LevelExistCheck, "Old Mill"));
    Publish("Old Mill");
    EXPECT_FALSE(AsMarian(Scripts::LevelExistCheck, "OLD MILL"));

    // Robin is refused too, although the published map is his own, and case makes no difference.
    EXPECT_EQ(Upload("old mill"), "1");
    // Tabs separate the fields of a reply, so a name with one in it would shift those after it.
    EXPECT_EQ(Upload("New\tMill"), "1");
    // Sound Base64, but it holds three zero bytes and no map.
    EXPECT_EQ(AsRobin(Scripts::SaveFileScriptName, "AAAA", "New Mill"), "1");
    EXPECT_EQ(Ask(Scripts::RegisterPlayer, {"5", "john's", "Little\nJohn"}), "1");
    EXPECT_THAT(Listed(), SizeIs(1));
}

TEST_F(MapServiceTest, ANameWaitingForItsVerificationIsNotTakenByAnotherAuthor) {
    const auto uploadId = [](const std::string& reply) { return ServiceReply::Split(reply).at(1); };
    const auto verify = [&](const std::string& id) {
        return ServiceReply::IsSuccess(AsRobin(Scripts::VerificationScriptFileName, id));
    };
    const std::string mill = uploadId(Upload("Old Mill"));
    // The existence check would still call this name free, yet an upload by someone else is
    // refused while Robin's waits.
    EXPECT_EQ(Ask(Scripts::SaveFileScriptName, {RecordEnvelope::Encode(SaveInfo()), "2", "marian's"}, "OLD MILL"), "1");
    EXPECT_TRUE(verify(mill));

    // Robin's verification of his first try was lost.
    Upload("Ford");
    // The second upload's own id is what gets verified. The list below has one "Ford", so the
    // first try left nothing behind in it.
    EXPECT_TRUE(verify(uploadId(Upload("Ford"))));
    EXPECT_THAT(Listed(), ElementsAre(Field(&DownloadedMapInfo::LevelName, "Old Mill"),
                                      Field(&DownloadedMapInfo::LevelName, "Ford")));
}

TEST_F(MapServiceTest, APlayerHasOneVoteWhichTheSamePressTakesBackUntilTheyPlayAgain) {
    const std::string id = Publish("Old Mill");
    // Presses as Marian and returns the likes and dislikes that the list then shows.
    const auto after = [&](const char* script) {
        EXPECT_TRUE(AsMarian(script, id));
        return std::pair(Listed().at(0).Likes, Listed().at(0).Dislikes);
    };
    EXPECT_THAT(after(Scripts::LikesUpdateFile), Pair(1, 0));
    EXPECT_THAT(after(Scripts::LikesUpdateFile), Pair(0, 0));
    EXPECT_THAT(after(Scripts::LikesUpdateFile), Pair(1, 0));
    // The opposite press moves the vote: the like goes as the dislike comes, so the counts never
    // add up to two.
    EXPECT_THAT(after(Scripts::DislikesUpdateFile), Pair(0, 1));
    // Without this play, the second dislike would take the first back and leave (0, 0). After it
    // the dislike stands, and is still counted once.
    after(Scripts::PlayedAmountUpdateFile);
    EXPECT_THAT(after(Scripts::DislikesUpdateFile), Pair(0, 1));
}

TEST_F(MapServiceTest, ListsAreFilteredSearchedOrderedAndPaged) {
    const std::string mill = Publish("Mill"), ford = Publish("Ford"), moat = Publish("Möat");
    AsMarian(Scripts::LikesUpdateFile, ford);
    // Marian has now played Mill twice, Ford once and Möat not at all, which is what several
    // filters and orders below tell apart.
    for (const std::string& id : {mill, mill, ford}) AsMarian(Scripts::PlayedAmountUpdateFile, id);
    AsMarian(Scripts::HasCompletedMapFile, ford);
    AsMarian(Scripts::ClearedAmountUpdateFile, ford);

    // In `Expected`, "+" means that another page may follow. Order "1" puts Mill's two plays
    // before Ford's one. Filter "3" gives the maps Marian has played, "4" the one she has not, "5"
    // the one she completed. Searches match parts of names in any case, even "MÖ", and "%" is an
    // ordinary character. The last row's unknown filter, negative page and unreadable order still
    // give an answer.
    const struct {
        const char *Filter, *Player, *Map, *Page, *Order, *Expected;
    } cases[] = {
        {"0", "", "", "0", "0", "Ford Möat +"}, {"0", "", "", "1", "0", "Mill "},
        {"0", "", "", "0", "1", "Mill Ford +"}, {"0", "", "", "0", "2", "Ford Möat +"},
        {"0", "", "", "0", "4", "Möat Ford +"}, {"3", "", "", "0", "5", "Mill Ford "},
        {"4", "", "", "0", "5", "Möat "},       {"5", "", "", "0", "3", "Ford "},
        {"0", "OBI", "MÖ", "0", "5", "Möat "},  {"0", "Marian", "", "0", "5", ""},
        {"0", "", "%", "0", "5", ""},           {"9", "", "l", "-1", "x", "Mill "},
    };
    for (const auto& ask : cases) {
        const auto page = Page(ask.Filter, ask.Player, ask.Map, ask.Page, ask.Order);
        std::string names;
        for (const DownloadedMapInfo& map : page.Maps) names += map.LevelName + " ";
        EXPECT_EQ(names + (page.MayHaveNextPage ? "+" : ""), ask.Expected) << "case " << &ask - cases;
    }
    // The last field lists two maps in no fixed order, and the one played twice is there once.
    EXPECT_THAT(Ask(Scripts::GetRegisteredPlayer, {"5", "marian's", "Marian"}), AnyOf("0\t2\t2\t1-2", "0\t2\t2\t2-1"));
    // Möat is the one map that Marian has not played, which makes the random choice predictable.
    EXPECT_THAT(Ask(Scripts::RandomRemoteLoadFileScriptName, {"2", "marian's"}), HasSubstr("\tMöat\t"));
}

}  // namespace
}  // namespace quelora
