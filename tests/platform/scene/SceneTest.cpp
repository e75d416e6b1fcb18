/*
 * Runs a small scene frame by frame and checks the order of events, the life of handles and
 * routines, copies, template errors and transforms. Witness components and routines write into one
 * shared diary, and Run plays some frames and hands over what was noted. An entry left behind
 * would show up in the next check.
 */
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Template.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

auto& diary = RunState<std::vector<std::string>>();

class Witness : public Component {
public:
    Ref<SceneObject> Friend;
    std::vector<Ref<Witness>> Others;
    int Age = 0;
    int Mood = 0;
    Action WhenDestroyed;

    // A template can set the fields named here, and a copy takes them over. Mood is not among
    // them, so it starts at its default in a copy.
    void Describe(Fields& fields) override { fields("Friend", Friend)("Others", Others)("Age", Age); }
    void OnFirstFrame() override { diary.push_back(Name() + " starts"); }
    void OnFrame() override { diary.push_back(Name() + " runs"); }
    void OnDestroy() override {
        diary.push_back(Name() + " goes");
        if (WhenDestroyed) WhenDestroyed();
    }
};
REGISTER_COMPONENT(Witness);

class Idle : public Component {};

Routine Note(std::string line, Wait (*wait)()) {
    co_await wait();
    diary.push_back(line);
}

// Counts the first step as soon as the routine is started. The counter is held by reference and
// must outlive the routine.
Routine CountForEver(int& steps, Action onEachStep) {
    for (;; co_await NextFrame()) {
        ++steps;
        if (onEachStep) onEachStep();
    }
}

Routine Await(Routine inner) {
    co_await inner;
    diary.emplace_back("outer ends");
}

class SceneTest : public testing::Test {
protected:
    // The scene goes first, because witnesses that are removed may still write into the diary,
    // which is reset with the run state.
    ~SceneTest() override {
        Scene::Clear();
        ResetRunState();
    }

    /// What was noted in the next frames.
    static std::vector<std::string> Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(1.0 / 60);
            Scene::RunFrame();
            Scene::EndFrame();
        }
        return std::exchange(diary, {});
    }

    static Witness* Meet(std::string name, SceneObject* parent = nullptr) {
        return Scene::Create(std::move(name), parent)->AddComponent<Witness>();
    }

    static SceneObject* Build(std::string_view json) {
        return Scene::Instantiate(*Template::Read(DataNode::Parse(json, "Fixture")));
    }
};

TEST_F(SceneTest, AFrameRunsFirstFramesThenFramesThenRoutinesThenRemovals) {
    Witness* a = Meet("a");
    Witness* b = Meet("b");
    a->StartRoutine(Note("next frame", NextFrame));
    // The pointers are parameters, not captures: a coroutine copies its parameters into its frame,
    // while captures would die with the lambda at the end of this statement.
    a->StartRoutine([](Witness* owner, Witness* other) -> Routine {
        co_await NextFrame();
        owner->StartRoutine(Note("end of frame", EndOfFrame));
        other->Object().Destroy();
        Meet("c");
    }(a, b));

    EXPECT_THAT(Run(), ElementsAre("a starts", "b starts", "a runs", "b runs", "next frame", "end of frame", "b goes"));
    // The witness c was made after the first frames had been dealt with, so it starts one frame
    // later.
    EXPECT_THAT(Run(), ElementsAre("c starts", "a runs", "c runs"));
}

TEST_F(SceneTest, WhatIsSwitchedOffHasItsFirstFrameOnceItIsOn) {
    SceneObject* parent = Scene::Create("parent");
    parent->SetActive(false);
    Meet("child", parent);
    EXPECT_THAT(Run(), IsEmpty());
    parent->SetActive(true);
    EXPECT_THAT(Run(), ElementsAre("child starts", "child runs"));
}

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrameAlsoWhenOneRemovalCausesAnother) {
    const Ref<Witness> parent = Meet("parent");
    const Ref<Witness> child = Meet("child", &parent->Object());
    const Ref<SceneObject> other = Meet("other")->Object();
    // The removal of child destroys other while EndFrame is already at work, and latecomer joins a
    // parent that is already marked. Both must go in the same EndFrame.
    child->WhenDestroyed = [other] { other->Destroy(); };

    parent->Object().Destroy();
    const Ref<Witness> latecomer = Meet("latecomer", &parent->Object());
    EXPECT_TRUE(parent && child);
    Scene::EndFrame();
    EXPECT_FALSE(parent || child || other || latecomer);
    // Nobody starts, as no frame ran between creation and removal. These entries were written by
    // the EndFrame above.
    EXPECT_THAT(Run(), ElementsAre("parent goes", "child goes", "latecomer goes", "other goes"));
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(SceneTest, ARoutineEndsWithItsOwnerEvenFromInside) {
    const std::function<void(Component&)> endings[] = {
        [](Component& owner) { owner.Object().Destroy(); },
        [](Component& owner) { owner.Object().SetActive(false); },
        [](Component& owner) { owner.DestroyComponentNow(); },
        [](Component& owner) { owner.StopAllRoutines(); },
    };
    for (const auto& end : endings) {
        auto* owner = Scene::Create("owner")->AddComponent<Idle>();
        int steps = 0;
        // The ending strikes from within the inner routine, during its third step: one at the
        // start, one in each of the first two frames. The outer routine must not go on either, so
        // ten frames note nothing.
        const RoutineHandle routine = owner->StartRoutine(Await(CountForEver(steps, [&] {
            if (steps == 3) end(*owner);
        })));
        EXPECT_EQ(steps, 1);
        EXPECT_THAT(Run(10), IsEmpty());
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(SceneTest, ARoutineGoesOnInTheFrameInWhichTheOneItAwaitsEnds) {
    // 0.2 s are 12 frames of 1/60 s: 11 pass in silence, and the twelfth ends both routines.
    Scene::Create("owner")->AddComponent<Idle>()->StartRoutine(Await(Note("inner ends", [] { return Seconds(0.2); })));
    EXPECT_THAT(Run(11), IsEmpty());
    EXPECT_THAT(Run(), ElementsAre("inner ends", "outer ends"));
}

TEST_F(SceneTest, AnEventToleratesChangesWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    Referable first, removed, last;
    auto shortLived = std::make_unique<Referable>();
    event->Subscribe(&first, [&] {
        // While the event is being raised, this handler removes one listener, adds another,
        // destroys a third and finally the event itself. Raise must still reach the last one, but
        // none of the other three.
        diary.emplace_back("first");
        event->Unsubscribe(&removed);
        event->Subscribe(&first, [] { diary.emplace_back("too late"); });
        shortLived.reset();
        event.reset();
    });
    event->Subscribe(&removed, [] { diary.emplace_back("removed"); });
    event->Subscribe(shortLived.get(), [] { diary.emplace_back("orphan"); });
    event->Subscribe(&last, [] { diary.emplace_back("last"); });
    event->Raise();
    EXPECT_THAT(diary, ElementsAre("first", "last"));
}

TEST_F(SceneTest, ACopyTakesTemplateFieldsAndPointsIntoItself) {
    SceneObject* original = Build(R"({"name": "house", "Witness": {"Age": 7, "Others": ["door"]},
                                      "children": [{"name": "door", "Witness": {"Friend": "/"}}]})");
    SceneObject* outsider = Scene::Create("outsider");
    original->GetComponent<Witness>()->Friend = outsider;
    original->GetComponent<Witness>()->Mood = 3;

    SceneObject* copy = Scene::Instantiate(*original);
    const Witness& copied = *copy->GetComponent<Witness>();
    EXPECT_EQ(copy->Name, "house(Clone)(Clone)");
    EXPECT_EQ(copied.Age, 7);
    EXPECT_EQ(copied.Mood, 0);
    // A reference that leads out of the original stays as it is, while those within it point to
    // the matching parts of the copy.
    EXPECT_EQ(copied.Friend.Get(), outsider);
    EXPECT_EQ(copied.Others.at(0).Get(), copy->Find<Witness>("door"));
    EXPECT_EQ(copy->Find<Witness>("door")->Friend.Get(), copy);
}

TEST_F(SceneTest, AMistakeInATemplateIsReported) {
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"Witless": {}})", "unknown component Witless"},
        {R"({"Witness": {"Agee": 1}})", "unknown field Agee"},
        {R"({"Witness": {"Age": "old"}})", "expected a number"},
        {R"({"Witness": {"Friend": "nobody"}})", "there is no node nobody"},
        {R"({"rect": {"anchor": "middle"}})", "unknown anchor middle"},
    };
    Referable listener;
    Log::MessageLogged().Subscribe(&listener, [](const LogMessage& message) { diary.push_back(message.Text); });
    for (const auto& [json, complaint] : mistakes) {
        // The result is dropped; each mistake must log exactly one message.
        Template::Read(DataNode::Parse(json, "Fixture"));
        EXPECT_THAT(std::exchange(diary, {}), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(SceneTest, AnObjectKeepsItsLookWhenItMovesIntoAMirroredParent) {
    SceneObject* house = Build(R"({"position": [4, 1], "scale": [-2, 2]})");
    SceneObject* cup = Build(R"({"position": [5, 2]})");
    cup->SetParent(house);
    EXPECT_EQ(cup->Position(), Vec2(5, 2));
    // The offset (1, 1) from the house divided by its scale (-2, 2) gives (-0.5, 0.5). The
    // mirroring has to be undone in the cup's own scale too, or it would not come out as 1.
    EXPECT_EQ(cup->LocalPosition(), Vec2(-0.5, 0.5));
    EXPECT_EQ(cup->WorldScale(), Vec2(1, 1));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchors) {
    SceneObject* screen = Build(R"({"rect": {"pivot": 0, "size": [200, 100]}, "children": [
        {"name": "bar", "rect": {"anchor": "stretch-top", "size": [999, 20], "margin": [10, 0, 30, 0]}},
        {"name": "corner", "rect": {"anchor": "bottom-right", "position": [-5, 5], "size": 10}}]})");
    // The bar now spans 10 to 300 - 30 = 270 and ignores its width of 999. The corner piece ends 5
    // left of the right edge, at 295, so its pivot follows its anchor.
    screen->GetRect()->SetWidth(300);
    EXPECT_EQ(screen->Find("bar")->GetRect()->WorldRect(), (Rect{{10, 80}, {270, 100}}));
    EXPECT_EQ(screen->Find("corner")->GetRect()->WorldRect(), (Rect{{285, 5}, {295, 15}}));
}

}  // namespace
}  // namespace quelora
