/*
 * Plays a person at the online windows with clicks and keys, and reads the results back from
 * labels and rows. The helpers chain: each starts in the window where an earlier one ended and
 * waits for the next to be ready, so GoOnline or GoOnlineAs comes before OpenBrowser and
 * OpenMyMaps, and ProveVillageAs before PublishAs. Rows are looked up by map name at the moment of
 * use and not stored here. PageOf and ManyMaps stand apart, as they make up a list reply as text
 * without touching a window.
 */
#include "journeys/SharingJourney.h"

#include "platform/render/Camera.h"
#include "platform/render/PolygonCollider.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {
namespace {
/// The author of the maps of a made-up list: no player of a journey has this id.
constexpr int SOMEBODY_ELSE = 1'000'000;
}  // namespace

void SharingJourney::GoOnline() {
    Click("OnlineMaps");
    WaitFor("OnlineMenuUIWindow");
    WaitUntilLoaded();
}

void SharingJourney::GoOnlineAs(const std::string& name) {
    Click("OnlineMaps");
    Fill("Username", name);
    Key("Enter");
    WaitFor("OnlineMenuUIWindow");
    WaitUntilLoaded();
}

void SharingJourney::OpenBrowser() {
    Click("OnlineButton");
    WaitForList();
}

void SharingJourney::OpenMyMaps() {
    Click("MyMapsButton");
    WaitForList();
}

// Waits in stages, since the group can be there before its rows are loaded. The browser's controls
// and the searches share this wait, so names are read from the new list and not the old one.
void SharingJourney::WaitForList() {
    WaitFor("SelectionGroup");
    WaitUntilLoaded();
    WaitFor("SelectionGroup/Scroll View");
    Frames(2);
}

void SharingJourney::ProveVillageAs(const std::string& username) {
    Click("EditorButton");
    Click("LoadButton");
    Click("Map Village");
    Click("LoadButton");
    WaitUntilLoaded();
    // The tutorial need not appear, so the key is pressed only when its window is open.
    if (IsOpen("EditorTutorialWindow")) Key("Space");
    Click("SaveLoadButton");
    Seconds(0.5);
    Click("PublishButton");
    Click("2Buttons/Yes_Btn");

    Fill("Username", username);
    Click("OkButton");
    Acknowledge("COMPLETE_ALL_OBJECTIVES_TEXT");
    FindEverything();
    // Finding the last objective leads to the field for the map's name, which is where PublishAs
    // begins.
    WaitFor("RemoteSaveMapName");
}

void SharingJourney::PublishAs(const std::string& mapName) {
    Fill("RemoteSaveMapName", mapName);
    Click("RemoteSaveButton");
    Acknowledge("UPLOAD_SUCCESFUL_TEXT");
    WaitFor("SaveLoadButton");
}

// Selecting the old text makes typing replace it. An empty text types nothing and would leave the
// old one in place, hence the Backspace.
void SharingJourney::Fill(std::string_view field, const std::string& text) {
    Click(field);
    Key("Ctrl+A");
    text.empty() ? Key("Backspace") : Type(text);
}

void SharingJourney::Choose(std::string_view control) {
    Click(control);
    WaitForList();
}

// The entries are named by position, so the term is translated and looked up among the options:
// the third one is clicked as "Option2". A term that is not offered gives the index one past the
// last.
void SharingJourney::OrderBy(const std::string& term) {
    const Texts options = Find("OrderByDropdown").GetComponent<Dropdown>()->Options();
    Click("OrderByDropdown");
    Choose(fmt::format("Option{}", std::ranges::find(options, Term(term)) - options.begin()));
}

// Serves any message with a single button, success as well as error. A wrong text fails the test
// but the dialog is still closed, so the journey goes on.
void SharingJourney::Acknowledge(const std::string& term) {
    WaitFor("1Button/OK_Btn");
    EXPECT_EQ(Label("ConfirmationText"), Term(term));
    Click("1Button/OK_Btn");
}

SharingJourney::Texts SharingJourney::Names() const {
    Texts names;
    for (const SceneObject* name : FindAll("NameOfTheMap")) names.push_back(name->GetComponent<quelora::Label>()->Text);
    return names;
}

// Goes from the name label up to its row and then down to the child, which must exist. Of two maps
// with the same name the upper one is taken, and a missing name throws with the names that are
// listed.
SceneObject& SharingJourney::Entry(const std::string& mapName, std::string_view child) const {
    for (const SceneObject* name : FindAll("NameOfTheMap")) {
        if (name->GetComponent<quelora::Label>()->Text == mapName) return *name->Parent()->Find(child);
    }
    throw std::runtime_error(mapName + " is not among " + testing::PrintToString(Names()));
}

// Adds up how far each star is filled: three full ones, a half and an empty one give 3.5.
float SharingJourney::Stars(const std::string& mapName) const {
    float stars = 0;
    for (const Image* star : Entry(mapName, "Likes").GetComponentsInChildren<Image>()) stars += star->FillAmount;
    return stars;
}

void SharingJourney::PlayFromBrowser(const std::string& mapName) {
    Click(Entry(mapName));
    Click("PlayButton");
    WaitFor("CompletedObjectiveLabel");
    WaitUntilLoaded();
}

void SharingJourney::ReplayFromBrowser(const std::string& mapName) {
    Click(Entry(mapName));
    Click("PlayButton");
    EXPECT_EQ(Label("ConfirmationText"), Term("COMPLETED_TEXT"));
    Click("2Buttons/Yes_Btn");
    WaitFor("CompletedObjectiveLabel");
    WaitUntilLoaded();
    // The count begins at zero again although the map was completed before.
    EXPECT_THAT(Label("CompletedObjectiveLabel"), testing::StartsWith("0/"));
}

void SharingJourney::FindEverything() {
    Seconds(1);
    // The places are collected before the first tap, because a tap can change or hide what is
    // placed. Each is turned into a screen point only when its turn comes.
    std::vector<Vec2> places;
    for (const auto& placed : PlacedObjects()) {
        places.push_back(placed->Object().GetComponentInChildren<PolygonCollider>()->WorldBounds().Center());
    }
    for (const Vec2 place : places) Tap(Driver::Flip(Camera::Main()->WorldToScreen(place)));
}

void SharingJourney::Download(const std::string& mapName) {
    Click(Entry(mapName, "DownloadMapButton"));
    // The row is looked up anew at each check, so a list that is rebuilt meanwhile does no harm.
    RunUntil("the download to end", [&] { return Entry(mapName, "DownloadMapButton/Remove").IsActive(); });
}

// Writes a leading 0, eleven fields for each map and a closing flag that is 0 if another page
// follows and 1 if not. Played and completed are written inverted, so a map that was played has 0
// there. An empty last page is "0", a tab and "1".
std::string SharingJourney::PageOf(const std::vector<DownloadedMapInfo>& maps, bool hasNextPage) {
    std::string reply = "0";
    for (const DownloadedMapInfo& map : maps) {
        reply += fmt::format("\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:d}\t{:d}", map.LevelName, map.MapId,
                             SOMEBODY_ELSE, map.Username, map.Likes, map.Dislikes, map.AmountPlayed, map.AmountCleared,
                             map.CreationTime, !map.Played, !map.Completed);
    }
    return reply + (hasNextPage ? "\t0" : "\t1");
}

std::vector<DownloadedMapInfo> SharingJourney::ManyMaps(int count) {
    std::vector<DownloadedMapInfo> maps;
    // Likes fall as dislikes rise: a count of 3 gives 2, 1 and 0 likes beside 1, 2 and 3 dislikes.
    for (int i = 1; i <= count; ++i) maps.push_back({fmt::format("Map {}", i), i, "Marian", count - i, i});
    return maps;
}

}  // namespace quelora
