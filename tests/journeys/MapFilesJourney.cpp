/*
 * Checks what the game reads from and writes to its data folder: maps, progress and options, both
 * whole and damaged. Tests write files with Put, either through the real encoder or as hand-made
 * JSON wrapped by Envelope, then load or save through the game and compare objects, messages and
 * files. Failures are checked three ways: the player is told, an error is logged, and a snapshot
 * from AllFiles shows that nothing on disk changed. TakeErrors collects the logged errors, so
 * tests that cause one have to take it.
 */
#include <filesystem>

#include "editor/LevelEditorPlayer.h"
#include "finding/interaction/InteractableBuilding.h"
#include "journeys/MapJourney.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "maps/records/ProgressList.h"
#include "online/DBManager.h"
#include "platform/storage/Resources.h"
#include "platform/text/Localization.h"
#include "support/FailingStorage.h"
#include "support/FilesBelow.h"
#include "support/TemporaryFolder.h"

namespace quelora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Wraps JSON the way the game's own files are wrapped. It lets a test store content that the
// encoder would not write, such as missing fields or values out of range.
std::string Envelope(const std::string& json) {
    return Base64::Encode(RecordEnvelope::WriteStringStream(json));
}

class MapFilesJourney : public MapJourney {
protected:
    // A snapshot to compare before and after an action, so a file that was added, removed or
    // changed makes the two differ.
    std::map<std::string, std::string> AllFiles() const { return FilesBelow(DataPath()); }

    static Result<> Save(const std::string& name) {
        return LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), name);
    }

    // Waits until the dialog is really gone, so that the next error in a loop is not mistaken for
    // this one.
    void DismissError(const char* term) {
        RunUntil(term, [&] { return Shows(Term(term)); });
        Click("OK_Btn");
        RunUntil("the dialog to close", [] { return !GameManager::IsDialogOpen(); });
    }

    std::string OptionsPath() const { return DataPath("SaveFiles/Settings/Cache.txt"); }
};

TEST_F(MapFilesJourney, AMapIsSavedAsItWasLoaded) {
    // The key is listed before the cottage it names as its parent, so parents can be linked only
    // once every object exists. Negative scales stand for mirrored objects.
    const std::vector<ObjectSavingInfo> groups = {
        {KEY,
         {{.ObjectName = "0",
           .IsObjective = true,
           .TooltipInfo = "Под кроватью",
           .Location = {1.5f, 2.5f},
           .Scale = 0.5f,
           .DepthLayer = 11,
           .ParentObjId = 1}}},
        {COTTAGE, {{.ObjectName = "1", .Location = {1, 2}, .Scale = -2, .DepthLayer = 10}}},
        {FARMER,
         {{.ObjectName = "2",
           .Location = {-3, 0},
           .MovingLocations = {{-3, 0}, {-5, 1}, {-4, -1}},
           .Scale = -1.5f,
           .AnimationType = AnimationTypes::Wave,
           .SkinIndex = 2,
           .DepthLayer = 9},
          {.ObjectName = "3", .Location = {4, -2}, .MovingLocations = {{4, -2}}, .DepthLayer = 9}}},
    };
    Edit(groups, 3);
    EXPECT_EQ(Placed(0).Parent(), &Placed(1));
    // The key lies inside the cottage, which is closed after loading.
    EXPECT_FALSE(Placed(0).IsActive());
    // The saved scale is the one in the world: the key stays at 0.5 although its parent is scaled
    // by -2 and 2. A negative scale mirrors the width only.
    EXPECT_EQ(Placed(0).WorldScale(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Placed(1).WorldScale(), Vec2(-2, 2));
    EXPECT_THAT(LevelEditorPlayer::CurrentObjects, SizeIs(4));

    ASSERT_TRUE(Save("Copy"));
    EXPECT_EQ(GameManager::Instance->CurrentLevelName, "Copy");
    const SaveInfo expected{.LevelName = "Copy", .ObjectsSavingList = groups, .TimePeriodColor = 3};
    const auto saved = Files::Read(MapPath("Copy.quelora")).and_then(RecordEnvelope::Decode<SaveInfo>);
    // Compared as JSON, so every encoded field counts, as does the order of groups and objects.
    EXPECT_EQ(RecordEnvelope::EncodeJson(saved.value()), RecordEnvelope::EncodeJson(expected));
}

TEST_F(MapFilesJourney, AnOlderFileLoadsUntilANewOneStandsBesideIt) {
    Start();
    // The first id is not in the catalogue and its object is skipped. The other two are crates
    // named 5 and 8, the second of which names the first as its parent.
    Put(MapPath("Old.txt"), Envelope(R"({"HasBeenUploadedToServer":true,"ObjectsSavingList":[
        {"ObjectId":999999,"ObjectData":[{"ObjectName":"0"}]},
        {"ObjectId":2402,"ObjectData":[{"ObjectName":"5"},{"ObjectName":"8","IsOnForeground":true,"ParentObjId":5}]}]})"));
    Load("Old");
    ASSERT_THAT(PlacedObjects(), SizeIs(2));
    // Older files have no layer number: the foreground flag becomes layer 1, and its absence layer
    // 0.
    EXPECT_EQ(PlacedObjects()[0]->DepthLayer, 0);
    EXPECT_EQ(PlacedObjects()[1]->DepthLayer, 1);
    // A crate does not take in other objects, so the parent named in the file is dropped.
    EXPECT_EQ(Placed(1).Parent(), nullptr);
    EXPECT_FALSE(GameManager::Instance->CanSaveRemote);
    // New names continue after the highest one loaded, 8, and not after the number of objects.
    EXPECT_EQ(LevelEditorSaveLoad::FindSpawnable(KEY).Instantiate()->Name, "9");
    Frames(1);

    PlacedObjects()[1]->IsDeleted = true;
    // Writes Old.quelora and leaves Old.txt where it is, so the next load has two files to choose
    // from.
    ASSERT_TRUE(Save("Old"));
    Load("Old");
    ASSERT_THAT(PlacedObjects(), SizeIs(2));
    // The count cannot tell the files apart, as both give two objects. The name can: the older
    // file has 8 here, while saving numbers the objects anew.
    EXPECT_EQ(Placed(1).Name, "2");

    // Both files of the map have to go, or the older one would show up again.
    EXPECT_TRUE(LevelEditorSaveLoad::DeleteSaveFile(LevelEditorSaveLoad::MapsFolder(), "Old"));
    EXPECT_THAT(Files::List(MapPath("")), IsEmpty());
}

TEST_F(MapFilesJourney, PlayingALocalMapStartsItAfreshAndMakesItsFolderTheCurrentOne) {
    Start();
    const SaveInfo map{.ObjectsSavingList = {{KEY, {{.ObjectName = "0", .IsObjective = true}}}}};
    Put(MapPath("Village.quelora"), RecordEnvelope::Encode(map));
    // Leaves a find from an earlier game, which must not be counted: the label below starts at
    // 0/1.
    ObjectivesSaveLoad::SaveCompletedObjective("0", "Village");

    const std::string folder = LevelEditorSaveLoad::MapsFolder();
    GameManager::Instance->IsPlaying = true;
    GameManager::Instance->StartRoutine(LevelEditorSaveLoad::LoadLevelPlayMode(nullptr, folder, "Village"));
    WaitUntilLoaded();
    EXPECT_EQ(Label("CompletedObjectiveLabel"), "0/1");
    EXPECT_EQ(GameManager::Instance->CurrentLevelName, "Village");
    EXPECT_EQ(GameManager::Instance->FolderLocation, folder);
}

TEST_F(MapFilesJourney, AStoryMapThatIsNotThereLeadsBackToTheMenu) {
    Start();
    GameManager::Instance->StartRoutine(LevelEditorSaveLoad::LoadPremadeGame("Nowhere", nullptr, "Nothing", true));
    DismissError("FAILED_TO_LOAD_ERROR_TEXT");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(MapFilesJourney, ALargeMapComesAndGoesOverSeveralFrames) {
    Edit({});
    // Notes the number of placed objects after each of four frames, then lets the routine finish
    // so that the next one starts from a settled scene.
    const auto countsWhile = [&](Routine routine) {
        const RoutineHandle running = GameManager::Instance->StartRoutine(std::move(routine));
        std::vector<std::size_t> counts;
        for (int frame = 0; frame < 4; ++frame) {
            Frames(1);
            counts.push_back(PlacedObjects().size());
        }
        RunUntil("the routine to end", [&] { return !running.IsRunning(); });
        return counts;
    };
    // Sixty objects in one group: nothing in the first frame, then 26 a frame, so 26, 52 and 60.
    const SaveInfo crates{.ObjectsSavingList = {{CRATE, std::vector<SaveObjectSpecificData>(60, {"1"})}}};
    EXPECT_THAT(countsWhile(LevelEditorSaveLoad::SpawnItemsFromSaveOverTime(crates, false)),
                ElementsAre(0, 26, 52, 60));
    // Clearing starts in the first frame at the same pace: 60 - 26 = 34, 34 - 26 = 8, then 0.
    EXPECT_THAT(countsWhile(LevelEditorSaveLoad::ClearPlayAreaOverTime()), ElementsAre(34, 8, 0, 0));
    // Five groups of one object each pass at only two a frame, as a new group takes far more of a
    // frame's share than one more object in the same group.
    const SaveInfo singles{.ObjectsSavingList = std::vector<ObjectSavingInfo>(5, {CRATE, {{"1"}}})};
    EXPECT_THAT(countsWhile(LevelEditorSaveLoad::SpawnItemsFromSaveOverTime(singles, false)), ElementsAre(0, 2, 4, 5));
}

TEST_F(MapFilesJourney, OfBuildingsThatShareANameOnlyTheLastHoldsWhatStandsInIt) {
    Edit({{COTTAGE, {{"1"}, {"1"}}}, {KEY, {{.ObjectName = "2", .ParentObjId = 1}}}});
    EXPECT_EQ(Placed(2).Parent(), &Placed(1));
    // The first cottage shares its name with the second, but the key belongs to the second and
    // must stay hidden.
    Placed(0).GetComponent<InteractableBuilding>()->ToggleInside(false);
    EXPECT_FALSE(Placed(2).IsActive());
}

TEST_F(MapFilesJourney, AMapThatCannotBeReadLeadsToTheMenuWithAnErrorAndChangesNoFile) {
    const auto cottages = [](const std::string& objects) {
        return Envelope(R"({"ObjectsSavingList":[{"ObjectId":2001,"ObjectData":[)" + objects + "]}]}");
    };
    // Each entry fails for one reason. Cut keeps 80 characters, which is still whole Base64 for 60
    // bytes, so the record inside is what breaks off. 1e999 is beyond any float. The cottages of
    // Ring are each other's parent. A parent of scale 0 leaves no way to work out a child's place,
    // and with 1e-40 the division 1.5 / 1e-40 gives 1.5e40, above the largest float of about
    // 3.4e38.
    const std::pair<std::string, std::string> files[] = {
        {"Empty", ""},
        {"Plain", "{}"},
        {"Cut", cottages(R"({"ObjectName":"1"})").substr(0, 80)},
        {"Colour", Envelope(R"({"TimePeriodColor":5})")},
        {"Name", cottages(R"({"ObjectName":"one"})")},
        {"Infinite", cottages(R"({"ObjectName":"1","Scale":1e999})")},
        {"Ring", cottages(R"({"ObjectName":"1","ParentObjId":2},{"ObjectName":"2","ParentObjId":1})")},
        {"Flat", cottages(R"({"ObjectName":"1","Scale":0},{"ObjectName":"2","ParentObjId":1})")},
        {"Tiny",
         cottages(R"({"ObjectName":"1","Scale":1e-40},{"ObjectName":"2","Location":{"x":1.5},"ParentObjId":1})")},
    };
    Start();
    std::vector<std::string> names = {"Missing", "../Outside"};
    // This file exists and its envelope is whole, so only its place outside the maps folder can be
    // the reason for refusing it. Missing is never written.
    Put(MapPath("../Outside.quelora"), Envelope("{}"));
    for (const auto& [name, content] : files) Put(MapPath(names.emplace_back(name) + ".quelora"), content);
    // Taken after the damaged files are written, so that they too must survive unchanged.
    const auto before = AllFiles();

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Load(name);
        Shot("damaged-map");
        DismissError("FAILED_TO_LOAD_ERROR_TEXT");
        EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_EQ(GameManager::Instance->CurrentLevelName, "");
    }
    EXPECT_EQ(AllFiles(), before);
}

TEST_F(MapFilesJourney, WithoutAReadableBackdropTheMenuOpensOverAnEmptyPlane) {
    Start();
    const TemporaryFolder assets;
    for (const auto& entry : fs::directory_iterator(Resources::Folder())) {
        // Links everything but SaveLoad, which is made anew below. Through a link, the broken map
        // would be written into the real resources.
        if (entry.path().filename() != "SaveLoad") fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    Put(assets / "SaveLoad/SaveFiles/MainMenuMaps/Broken.txt", "broken");
    Resources::SetFolder(assets.Path());

    GameManager::Instance->ToggleMainMenu();
    WaitUntilLoaded();
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
    EXPECT_THAT(PlacedObjects(), IsEmpty());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(MapFilesJourney, AWriteThatFailsIsToldAndCostsNothing) {
    Edit({{CRATE, {{"0"}}}});
    ObjectivesSaveLoad::SaveCompletedObjective("1", "Village");
    const auto before = AllFiles();
    const auto expectTold = [&] {
        Frames(2);
        Shot("failed-save");
        DismissError("UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT");
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    };

    // Lets each storage call of a write fail in turn, for a map that exists, for a new one and for
    // progress.
    for (int call = 0; call < FailingStorage::CALLS_OF_A_WRITE; ++call) {
        SCOPED_TRACE(call);
        for (const char* name : {"Village", "Another"}) {
            const FailingStorage disk(call);
            EXPECT_FALSE(Save(name));
            expectTold();
        }
        // A new count starts here, so the failure strikes the same step of the progress write.
        const FailingStorage disk(call);
        ObjectivesSaveLoad::SaveCompletedObjective("2", "Village");
        expectTold();
    }
    // No disk fails here: a name that leads out of the maps folder is refused with the same
    // message.
    EXPECT_FALSE(Save("../Elsewhere"));
    expectTold();
    EXPECT_EQ(GameManager::Instance->CurrentLevelName, "Village");
    // Also covers what a half-done write might leave behind, since an extra file would show in the
    // snapshot.
    EXPECT_EQ(AllFiles(), before);
}

TEST_F(MapFilesJourney, ProgressIsKeptForEachMapAndAnOnlineNameStaysInItsFolder) {
    Start();
    ObjectivesSaveLoad::SaveCompletedObjective("17", "Old Harbour");
    ObjectivesSaveLoad::SaveCompletedObjective("17", "Old Harbour");
    // The same find was saved twice. The exact size would give away a second entry as well as a
    // change of the format.
    EXPECT_EQ(fs::file_size(DataPath("SaveFiles/Progress/Old_Harbour.dat")), 214u);

    // From here on the current online map decides where progress goes, and the names passed to the
    // calls below no longer matter.
    DBManager::CurrentMapInfo = std::make_shared<MapInfo>(DownloadedMapInfo{.LevelName = "../Mÿ Map", .MapId = 42});
    ObjectivesSaveLoad::SaveCompletedObjective("3", "Old Harbour");
    EXPECT_THAT(ObjectivesSaveLoad::CollectCompletedObjectives("any name"), ElementsAre("3"));

    ObjectivesSaveLoad::ClearLocalProgress(nullptr);
    EXPECT_THAT(Files::List(DataPath("SaveFiles/Progress")), IsEmpty());
    // Clearing local progress leaves online progress alone. In the file name the two dots, the
    // slash and the space each become an underscore, ÿ stays, and the id is added.
    EXPECT_THAT(Files::List(DataPath("SaveFiles/RemoteProgress")), ElementsAre("___Mÿ_Map_42.dat"));
    ObjectivesSaveLoad::ClearSpecificRemoteProgress("../Mÿ Map", 42);
    EXPECT_FALSE(ObjectivesSaveLoad::RemoteSaveFileExists());
}

TEST_F(MapFilesJourney, DamagedProgressReadsAsNoneAndIsKeptBeforeTheNextFind) {
    Start();
    const std::string file = DataPath("SaveFiles/Progress/Village.dat");
    const std::string envelope = Envelope("{}"), cut = ProgressList().Encode().substr(0, 100);
    // An empty file holds nothing worth keeping and gets no copy. The others get one each, the
    // second under a new number so that the first is not overwritten.
    const std::pair<std::string, std::string> damagedAndCopy[] = {
        {"", ""}, {envelope, ".damaged"}, {cut, ".damaged-2"}, {"", ""}};
    for (const auto& [damaged, copy] : damagedAndCopy) {
        Put(file, damaged);
        const auto before = AllFiles();
        EXPECT_THAT(ObjectivesSaveLoad::CollectCompletedObjectives("Village"), IsEmpty());
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to deserialize ")));
        // Reading alone changes nothing on disk. The copy is made by the save that follows.
        EXPECT_EQ(AllFiles(), before);

        ObjectivesSaveLoad::SaveCompletedObjective("4", "Village");
        // Discards what the save logged about the damaged file, so that the next pass finds only
        // its own error.
        TakeErrors();
        EXPECT_THAT(ObjectivesSaveLoad::CollectCompletedObjectives("Village"), ElementsAre("4"));
        EXPECT_FALSE(GameManager::IsDialogOpen());
        if (!copy.empty()) {
            EXPECT_EQ(Files::Read(file + copy), damaged);
        }
    }
    EXPECT_THAT(Files::List(DataPath("SaveFiles/Progress")),
                ElementsAre("Village.dat", "Village.dat.damaged", "Village.dat.damaged-2"));
    EXPECT_EQ(Files::Read(file + ".damaged"), envelope);
}

TEST_F(MapFilesJourney, DamagedOptionsAreKeptBesideTheDefaults) {
    // One key without a value, so the envelope is whole but its content does not fit together.
    const std::string uneven = Envelope(R"({"MusicVolume":1,"LastPlayedInLevelData":{"keys":["a"],"values":[]}})");
    const std::string cut = R"({"MusicVolume":1,"RandomIOSID":"precious)";
    const std::pair<std::string, std::string> damagedAndCopy[] = {{uneven, ".damaged"}, {cut, ".damaged-2"}, {"", ""}};
    for (const auto& [damaged, copy] : damagedAndCopy) {
        // The file is replaced while no game is running, and the next start is what reads it.
        Stop();
        Put(OptionsPath(), damaged);
        Start();
        if (!copy.empty()) {
            EXPECT_EQ(Files::Read(OptionsPath() + copy), damaged);
        }
        // 35 is the default. The damaged texts say 1, so nothing is taken over from them.
        EXPECT_EQ(Files::Read(OptionsPath()).and_then(RecordEnvelope::Decode<OptionsToSave>).value().MusicVolume, 35);
    }
    EXPECT_EQ(Files::Read(OptionsPath() + ".damaged"), uneven);
}

TEST_F(MapFilesJourney, HandWrittenOptionsAreReadAndAnUnknownLanguageIsEnglish) {
    const std::string json = R"({"MusicVolume":80,"Language":99})";
    Put(OptionsPath(), json);
    Start();
    EXPECT_EQ(OptionsSaveLoad::Options.MusicVolume, 80);
    EXPECT_EQ(OptionsSaveLoad::Options.MasterSoundVolume, 50);
    EXPECT_EQ(Localization::CurrentCode(), "en");
    // The file is plain JSON without an envelope. Starting the game must read it and leave it as
    // it was.
    EXPECT_EQ(Files::Read(OptionsPath()), json);
}

TEST_F(MapFilesJourney, TheDeviceChoosesTheLanguageOnlyOnce) {
    // The device's locale counts on the first start only, so the second start with de_DE changes
    // nothing. Each locale has its own player and so begins without stored options. Chinese is
    // told apart by region, and sv_SE ends at 0.
    for (const auto& [locale, index] : {std::pair{"nl_BE", 2}, {"zh_TW", 10}, {"zh_CN", 11}, {"sv_SE", 0}}) {
        Start({.Player = locale, .Locale = locale});
        Start({.Player = locale, .Locale = "de_DE"});
        EXPECT_EQ(OptionsSaveLoad::Options.Language, index) << locale;
    }
}

}  // namespace
}  // namespace quelora
