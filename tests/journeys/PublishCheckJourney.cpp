/*
 * Follows a map from the editor through the check, in which the author must find its objectives,
 * then through the name check, the upload and its verification, and back to the editor. AnswerWith
 * makes one of the service's scripts refuse, break off or lose its reply, and AnswerNormally
 * undoes that. The rule behind the tests is that the map's file says it is published once the game
 * has learnt so from the service, and not after a refusal. CanSaveRemote tells whether the map now
 * open may still be published.
 */
#include "journeys/SharingJourney.h"
#include "maps/OptionsSaveLoad.h"

namespace quelora {
namespace {

using namespace testing;

class PublishCheckJourney : public SharingJourney {
protected:
    // Writes the map to a file before loading it, so that the tests can later read the published
    // mark from that same file.
    void OpenInEditor(const SaveInfo& map = FiveObjectives()) {
        StartSignedIn();
        Put(MapPath("Village.quelora"), RecordEnvelope::Encode(map));
        LoadVillage();
    }

    // Kept apart from OpenInEditor so that a test can load the file again after a restart without
    // overwriting it. The option is set before the load, to keep the tutorial from opening over
    // the editor.
    void LoadVillage() {
        OptionsSaveLoad::Options.HasSeenTutorial = true;
        Load("Village");
    }

    void AskToPublish() {
        Click("SaveLoadButton");
        Click("PublishButton");
        Click("Yes_Btn");
    }

    /// From the editor through the check, to the publish window's button.
    void ProveAndPublishAs(const std::string& name) {
        AskToPublish();
        Confirm("COMPLETE_ALL_OBJECTIVES_TEXT");
        FindAllFive();
        Fill("RemoteSaveMapName", name);
        Click("RemoteSaveButton");
    }

    /// The title too, where it is given.
    void Confirm(const char* term, const char* title = nullptr) {
        // A wrong text fails an expectation and not an assertion, so the dialog is still captured
        // and closed and the test can go on.
        WaitFor("OK_Btn");
        EXPECT_TRUE(Shows(Term(term))) << term;
        if (title) {
            EXPECT_EQ(Label("TitleImage"), Term(title)) << term;
        }
        Shot(title ? fmt::format("{}-{}", title, term) : term);
        Click("OK_Btn");
    }

    // Reads the file and not the game's state. If it is absent or does not decode, value() throws,
    // so the test fails instead of taking the map for unmarked.
    bool IsMarkedPublished() const {
        const auto village = Files::Read(MapPath("Village.quelora")).and_then(RecordEnvelope::Decode<SaveInfo>);
        return village.value().HasBeenUploadedToServer;
    }

    // The open editor window is not proof enough: the publishing must have ended and no play may
    // be running.
    void ExpectEditor() {
        WaitUntilLoaded();
        EXPECT_TRUE(IsOpen("LevelBuilderUIWindow"));
        EXPECT_FALSE(GameManager::Instance->IsSavingRemote);
        EXPECT_FALSE(GameManager::IsMapPlayed());
    }
};

TEST_F(PublishCheckJourney, AProvenMapIsUploadedAndItsFileThenSaysSo) {
    OpenInEditor();
    AskToPublish();
    Confirm("COMPLETE_ALL_OBJECTIVES_TEXT");
    FindAllFive();
    // No name is typed here. The window offers the file's own, as the published "Village" shows.
    Click("RemoteSaveButton");
    Confirm("UPLOAD_SUCCESFUL_TEXT");
    ExpectEditor();

    EXPECT_THAT(PublishedMaps(), ElementsAre(Field(&DownloadedMapInfo::LevelName, "Village")));
    const std::string file = Files::Read(MapPath("Village.quelora")).value();
    // The kept file is byte for byte what was uploaded, so the published mark is in both.
    EXPECT_EQ(file, Requests(Scripts::SaveFileScriptName).at(0).at(0));
    EXPECT_EQ(RecordEnvelope::Decode<SaveInfo>(file).value().CountObjectives(), 5);
    Load("Village");
    EXPECT_FALSE(GameManager::Instance->CanSaveRemote);
}

TEST_F(PublishCheckJourney, WhatIsBrokenOrWalksOffDuringTheCheckIsUploadedAsTheAuthorLeftIt) {
    SaveInfo map = FiveObjectives();
    map.ObjectsSavingList.push_back({CRATE, {{.ObjectName = "5", .Location = {0, -2}, .DepthLayer = STANDING_LAYER}}});
    map.ObjectsSavingList.push_back(
        {FARMER, {{.ObjectName = "6", .Location = {-3, -2}, .MovingLocations = {{-3, -2}, {30, -2}}}}});
    OpenInEditor(map);
    // Taken before the check begins, to compare with the upload after the crate has been broken
    // and the farmer has moved.
    const std::string asLeft = RecordEnvelope::Encode(LevelEditorSaveLoad::CollectMap("Village", true));
    // Both references are used again after the play, so the test relies on the objects being put
    // back and not made anew.
    const SceneObject &crate = Placed(5), &farmer = Placed(6);
    const auto isStanding = [&] { return std::ranges::any_of(crate.Children(), &SceneObject::IsActive); };

    AskToPublish();
    Confirm("COMPLETE_ALL_OBJECTIVES_TEXT");
    // Kept from before the first blow, so that the taps do not depend on the crate's area while it
    // breaks.
    const Vec2 spot = Area(crate).Center();
    for (int blow = 0; blow < 5; ++blow) Tap(spot);
    ASSERT_FALSE(isStanding());
    // He starts at -3 and walks towards 30, so past -2.5 he has clearly left the place that the
    // upload must show.
    RunUntil("the farmer to walk off", [&] { return farmer.Position().x > -2.5f; });
    // The crate and the farmer were added behind the five objectives, which are therefore 0 to 4.
    for (std::size_t i = 0; i < 5; ++i) Tap(Placed(i));
    Click("RemoteSaveButton");
    Confirm("UPLOAD_SUCCESFUL_TEXT");
    ExpectEditor();

    EXPECT_EQ(Requests(Scripts::SaveFileScriptName).at(0).at(0), asLeft);
    EXPECT_TRUE(isStanding());
    EXPECT_EQ(farmer.Position(), Vec2(-3, -2));
}

TEST_F(PublishCheckJourney, ANewMapBegunWhileASecondPressIsStillUploadingLeavesThePublishedFileSayingSo) {
    OpenInEditor();
    AskToPublish();
    Confirm("COMPLETE_ALL_OBJECTIVES_TEXT");
    FindAllFive();
    // The connection drops during the name check, so the next press signs the player in again, and the name check
    // that follows it goes on without a loading screen.
    SetReachable(false);
    Click("RemoteSaveButton");
    Confirm("UNABLE_TO_CONNECT_TEXT");
    SetReachable(true);
    Click("RemoteSaveButton");
    RunUntil("the sign-in to end", [&] { return !IsOpen("LoadingScreenUIWindow"); });
    // The press before is still at work, so this one starts a second upload beside it.
    Click("RemoteSaveButton");
    // The service keeps only the later upload, so the earlier one is not verified; its message frees the player.
    Confirm("UNABLE_TO_UPLOAD");

    Key("Escape");
    Click("CreateNewMapButton");
    Click("2Buttons/Yes_Btn");
    // Each upload has its own verification, and the second one is waited for with the new map
    // already open.
    RunUntil("the second upload to be verified",
             [&] { return Requests(Scripts::VerificationScriptFileName).size() == 2; });
    Confirm("UPLOAD_SUCCESFUL_TEXT");
    ExpectEditor();

    // The success belongs to Village: its file carries the mark, while the new map can still be
    // published.
    EXPECT_TRUE(GameManager::Instance->CanSaveRemote);
    const auto village = Files::Read(MapPath("Village.quelora")).and_then(RecordEnvelope::Decode<SaveInfo>);
    EXPECT_TRUE(village.value().HasBeenUploadedToServer);
}

TEST_F(PublishCheckJourney, FourObjectivesAreTooFew) {
    SaveInfo map = FiveObjectives();
    map.ObjectsSavingList.pop_back();
    OpenInEditor(map);
    AskToPublish();
    // The refusal comes as soon as publishing is asked for, before there is anything to find.
    Confirm("OBJECTIVE_REQUIREMENT_ERROR_TEXT");
    ExpectEditor();
}

TEST_F(PublishCheckJourney, WithoutASignInItLeadsBackToTheEditor) {
    // Set before the map is opened, because OpenInEditor already tries to sign in.
    AnswerWith(Scripts::RegisterPlayer, {"", 500});
    OpenInEditor();
    AskToPublish();
    Confirm("UNABLE_TO_CONNECT_TEXT");
    ExpectEditor();
}

TEST_F(PublishCheckJourney, PausingEndsTheCheckAndThePlayThenEndsAsAnyTestPlayDoes) {
    OpenInEditor();
    AskToPublish();
    Confirm("COMPLETE_ALL_OBJECTIVES_TEXT");
    // One pause is enough to end the check. Finding everything afterwards brings the ordinary
    // question at a level's end and not the publish window.
    Key("Escape");
    Click("ContinueButton");
    FindAllFive();
    WaitFor("Yes_Btn");
    EXPECT_TRUE(Shows(Term("LEVEL_FINISHED_NORMAL_TEXT")));
    EXPECT_FALSE(IsOpen("RemoteSaveUIWindow"));
}

TEST_F(PublishCheckJourney, GoingBackToEditingEndsTheCheck) {
    OpenInEditor();
    AskToPublish();
    Confirm("COMPLETE_ALL_OBJECTIVES_TEXT");
    Click("PlayEditSwapUI/EditButton");
    ExpectEditor();
}

TEST_F(PublishCheckJourney, EachRefusalGivesItsOwnReason) {
    OpenInEditor();
    // The script that answers differently, its reply, and the message this must lead to. A reply
    // that is cut short counts as a failure even when part of it arrived.
    const struct {
        const char* Script;
        Answer Reply;
        const char* Term;
    } refusals[] = {{Scripts::SaveFileScriptName, {"7"}, "QUICK_UPLOAD_ERROR_TEXT"},
                    {Scripts::SaveFileScriptName, {"6"}, "BANNED_TEXT"},
                    {Scripts::SaveFileScriptName, {"1"}, "NAME_TAKEN_TEXT"},
                    {Scripts::SaveFileScriptName, {"0\t1", 200, Answer::Manner::CutShort}, "UNABLE_TO_UPLOAD"},
                    {Scripts::VerificationScriptFileName, {"1"}, "UNABLE_TO_UPLOAD"},
                    {Scripts::VerificationScriptFileName, {.How = Answer::Manner::CutShort}, "UNABLE_TO_UPLOAD"}};
    for (const auto& refusal : refusals) {
        AnswerWith(refusal.Script, refusal.Reply);
        // Sends the map without the check or the name window, so the cases can follow one another
        // in one run.
        Run(GameManager::Instance->SendMapDataToServer("Village"));
        Confirm(refusal.Term, "UPLOAD_UNSUCCESFUL_TITLE");
        EXPECT_TRUE(GameManager::Instance->CanSaveRemote);
        EXPECT_FALSE(IsMarkedPublished());
        // Put right again for the next case: the verification is reached only if the upload before
        // it succeeds.
        AnswerNormally(refusal.Script);
    }

    // A name check that breaks down has not found the name taken.
    AnswerWith(Scripts::LevelExistCheck, {"1", 500});
    // The "1" came with status 500, so it must not be read as an answer about the name.
    Run(DBManager::LevelExists("Village"));
    Confirm("UNABLE_TO_CONNECT_TEXT");
}

TEST_F(PublishCheckJourney, ANameIsTakenWhoeverHoldsItAndTheMapStaysUnpublished) {
    OpenInEditor();
    SaveInfo otherMap = FiveObjectives();
    // One tooltip is enough to make this another map than the one in the editor. With the same
    // contents it could be met as the player's own map published before, as in the lost
    // verification below.
    otherMap.ObjectsSavingList[0].ObjectData[0].TooltipInfo = "Under the bridge";
    const struct {
        const char* Holder;
        std::function<void(const std::string&)> Take;
        /// The name check does not see an upload that waits for its verification, and the upload's refusal leads
        /// back to the editor.
        bool IsSeenFirstByTheUpload;
        std::string Name;
    } cases[] = {
        {"another author, whose upload waits", [&](const std::string& name) { Upload("Marian", name); }, true,
         "Mill Pond"},
        {"another author", [&](const std::string& name) { Publish("Marian", name); }, false, "Old Mill"},
        {"another map of the player's", [&](const std::string& name) { PublishAsThePlayer(name, otherMap); }, false,
         "Ford Bridge"},
    };
    // Each case has a name of its own, so a name taken in one cannot decide the next.
    for (const auto& [holder, take, isSeenFirstByTheUpload, name] : cases) {
        SCOPED_TRACE(holder);
        take(name);
        ProveAndPublishAs(name);
        Confirm("NAME_TAKEN_TEXT", isSeenFirstByTheUpload ? "UPLOAD_UNSUCCESFUL_TITLE" : "ERROR_TITLE_TEXT");
        // After a refusal by the name check the window stays open for another name and has to be
        // cancelled. After a refusal by the upload it is already gone.
        EXPECT_NE(IsOpen("RemoteSaveUIWindow"), isSeenFirstByTheUpload);
        if (!isSeenFirstByTheUpload) Click("Cancel");
        ExpectEditor();
        EXPECT_TRUE(GameManager::Instance->CanSaveRemote);
        EXPECT_FALSE(IsMarkedPublished());
    }
}

/// How the author comes back to publish a map whose verification was lost after the service had verified it.
struct PublishingAgain {
    // Becomes the end of the test's name through PrintTo and PrintToStringParamName, so it has to
    // be unique and made of letters, digits or underscores.
    const char* Name;
    bool Restarts = false;
    /// Then the upload is what is refused.
    bool NameCheckMissesIt = false;

    friend void PrintTo(const PublishingAgain& again, std::ostream* out) { *out << again.Name; }
};

// The journey already derives from testing::Test, so just the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LostVerificationJourney : public PublishCheckJourney, public WithParamInterface<PublishingAgain> {};

TEST_P(LostVerificationJourney, TheNextPublishFindsTheMapPublishedAndMarksItsFile) {
    SaveInfo map = FiveObjectives();
    map.ObjectsSavingList.insert(map.ObjectsSavingList.begin(),
                                 {CRATE, {{.ObjectName = "5", .Location = {-3, -2}, .DepthLayer = STANDING_LAYER}}});
    OpenInEditor(map);
    // A copy of the crate comes last in the editor and second in the file, so the objects are named otherwise when
    // the map is opened again.
    Tap(Placed(0));
    Hover(Area(Placed(0)).Center() + Vec2(200, 0));
    Key("Ctrl+D");
    Key("Ctrl+S");
    // Five objectives, the crate and its copy.
    ASSERT_EQ(PlacedObjects().size(), 7);
    AnswerWith(Scripts::VerificationScriptFileName, {.How = Answer::Manner::Lost});
    ProveAndPublishAs("Village");
    Confirm("UNABLE_TO_UPLOAD", "UPLOAD_UNSUCCESFUL_TITLE");
    ExpectEditor();
    AnswerNormally(Scripts::VerificationScriptFileName);
    // The two sides now disagree: the service lists the map as published, while the file does not
    // say so.
    ASSERT_THAT(PublishedMaps(), ElementsAre(Field(&DownloadedMapInfo::LevelName, "Village")));
    EXPECT_FALSE(IsMarkedPublished());

    // After a restart the objects are named in the file's order, without one they keep the
    // editor's, and the map must be recognised either way.
    if (GetParam().Restarts) {
        Restart();
        LoadVillage();
    }
    // With "0" the name check finds nobody holding the name, so a second upload goes out, and its
    // refusal has to reveal that the map is already there.
    if (GetParam().NameCheckMissesIt) AnswerWith(Scripts::LevelExistCheck, {"0"});
    ProveAndPublishAs("Village");
    // The title speaks of success, because this attempt finds the map published and marks the
    // file. The next attempt gets the same text under the error title.
    Confirm("CANNOT_UPLOAD_TWICE", "UPLOAD_SUCCESFUL_TITLE");
    ExpectEditor();
    EXPECT_FALSE(IsOpen("RemoteSaveUIWindow"));
    EXPECT_TRUE(IsMarkedPublished());
    EXPECT_EQ(RecordEnvelope::Decode<SaveInfo>(Files::Read(MapPath("Village.quelora")).value())->CountObjectives(), 5);
    Click("SaveLoadButton");
    // Now that the map is marked, the button itself turns it away, without the question or the
    // check.
    Click("PublishButton");
    Confirm("CANNOT_UPLOAD_TWICE", "ERROR_TITLE_TEXT");

    Restart();
    GoOnline();
    OpenMyMaps();
    EXPECT_THAT(Names(), ElementsAre("Village"));
    // One upload where the name check recognised the map, two where it missed it, and a single
    // published map in both cases.
    EXPECT_THAT(Requests(Scripts::SaveFileScriptName), SizeIs(GetParam().NameCheckMissesIt ? 2 : 1));
}

// The empty first argument leaves the tests without a prefix. The flags after each name are
// Restarts and then NameCheckMissesIt.
INSTANTIATE_TEST_SUITE_P(, LostVerificationJourney,
                         Values(PublishingAgain{"AtOnce"}, PublishingAgain{"AfterARestart", true},
                                PublishingAgain{"WhenOnlyTheUploadSeesIt", false, true}),
                         PrintToStringParamName());

}  // namespace
}  // namespace quelora
