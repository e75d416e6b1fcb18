/*
 * Drives a text field through synthetic events and compares its text, label, caret and callbacks.
 * SetUp builds the field and clicks it, so every test starts with the field selected and text
 * entry on. Keys come from Press and characters from Type as separate events, because a key press
 * alone inserts no text. The clipboard, the input method and the keys that the game may see are
 * checked through the same route.
 */
#include "platform/ui/controls/InputField.h"

#include "platform/device/Clipboard.h"
#include "platform/device/TextEntry.h"
#include "platform/ui/graphics/Label.h"
#include "support/InterfaceTest.h"

namespace quelora {

namespace {

using testing::ElementsAre;

class InputFieldTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        const Rect inside{{0, 0}, {300, 40}};
        Build(Node("Field", {{100, 100}, {400, 140}},
                   R"("Image": {}, "InputField": {"TextLabel": "Text", "Placeholder": "Hint", "Caret": "Caret"}, )" +
                       Children(Node("Text", inside, R"("Label": {})") + Node("Hint", inside, R"("Label": {})") +
                                Node("Caret", {{0, 0}, {2, 20}}, R"("Image": {})"))));
        Click("Field");
    }

    InputField& Field() const { return At<InputField>("Field"); }
    // The frame before the text takes in what is still queued, such as the key releases that Press
    // leaves behind, so that the text arrives in a frame of its own.
    static void Type(const std::string& text) {
        Frames(1);
        Send(TextEvent{text});
    }
    // The caret's place is relative to the label, so the label's corner is added to get a screen
    // position that the pointer can use.
    Vec2 Before(std::size_t offset) const {
        return Area("Field/Text").Min + At<Label>("Field/Text").Shaped().CaretAt(offset).Center();
    }
};

TEST_F(InputFieldTest, KeysEditAsInAnyTextField) {
    // The caret starts at the end. In the first case, Left puts it before "t" and Backspace
    // removes "a", so the typed mark gives "go|t". An accent goes together with its letter, and
    // Left on a selection only collapses it to its left edge.
    const struct {
        const char* Text;
        std::vector<const char*> Keys;
        /// With a "|" typed after the keys.
        const char* Result;
    } cases[] = {
        {"goat", {"Left", "Backspace"}, "go|t"},
        {"goat", {"Home", "Backspace", "Delete", "End", "Delete"}, "oat|"},
        {"山羊😀", {"Backspace", "Left"}, "山|羊"},
        {"cafe\u0301", {"Backspace"}, "caf|"},
        {"the old goat", {"Ctrl+Backspace", "Ctrl+Left"}, "the |old "},
        {"the old goat", {"Home", "Ctrl+Shift+Right"}, "| old goat"},
        {"goat", {"Shift+Left", "Shift+Left", "Left"}, "go|at"},
        {"goat", {"Ctrl+A", "Ctrl+C", "End", "Ctrl+V"}, "goatgoat|"},
        {"goat", {"Shift+Left", "Ctrl+X", "Home", "Ctrl+V"}, "t|goa"},
    };
    for (const auto& example : cases) {
        Field().SetText(example.Text);
        for (const char* key : example.Keys) Press(key);
        Type("|");
        EXPECT_EQ(Field().Text(), example.Result);
    }
}

// The line break becomes one space and the invalid byte U+FFFD, which makes four units. An emoji
// counts as two, so the first fills the limit of 6 and the second is dropped. A full field then
// refuses "x" even at its start.
TEST_F(InputFieldTest, APasteBecomesOneValidLineWithinTheLimit) {
    Field().CharacterLimit = 6;
    Clipboard::SetText("a\r\nb\xff😀😀");
    Press("Ctrl+V");
    EXPECT_EQ(Field().Text(), "a b\uFFFD😀");
    Press("Home");
    Type("x");
    EXPECT_EQ(Field().Text(), "a b\uFFFD😀");
}

TEST_F(InputFieldTest, ThePointerSelectsByDragAndByDoubleClick) {
    Field().SetText("the old goat");
    // One second passes, so that the click in SetUp and the press below do not count as a double
    // click.
    Frames(60);
    // Dragging from offset 1 to 4 selects "he ", which the dash replaces.
    Down(Before(1));
    Move(Before(4));
    Up();
    Type("-");
    EXPECT_EQ(Field().Text(), "t-old goat");
    Click(Before(8));
    Click(Before(8));
    Type("hen");
    EXPECT_EQ(Field().Text(), "t-old hen");
}

TEST_F(InputFieldTest, AnInputMethodComposesInPlaceAndKeepsItsKeys) {
    EXPECT_TRUE(TextEntry::IsActive());
    Type("a");
    Send(CompositionEvent{"やぎ"});
    // During a composition this key belongs to the input method, so the "a" before it stays.
    Press("Backspace");
    EXPECT_EQ(At<Label>("Field/Text").Text, "aやぎ");
    EXPECT_EQ(Field().Text(), "a");
    // Only pushed, since the frame that Type runs first takes it: the composition ends one frame
    // before the final text arrives.
    Input::Push(CompositionEvent{""});
    Type("山羊");
    EXPECT_EQ(At<Label>("Field/Text").Text, "a山羊");
    At("Field").SetActive(false);
    EXPECT_FALSE(TextEntry::IsActive());
}

TEST_F(InputFieldTest, LongTextSlidesToKeepTheCaretInSight) {
    EXPECT_TRUE(At("Field/Hint").IsActive());
    Type(std::string(80, 'm'));
    EXPECT_FALSE(At("Field/Hint").IsActive());
    // The caret stands at the field's right edge, x = 400, although the text is far wider.
    EXPECT_NEAR(Area("Field/Caret").Max.x, 400, 5);
    Press("Home");
    EXPECT_NEAR(Area("Field/Caret").Min.x, 100, 1);
    EXPECT_NEAR(Area("Field/Text").Min.x, 100, 1);
}

TEST_F(InputFieldTest, ItReportsEditsAndHidesOnlyItsOwnKeysFromTheGame) {
    std::vector<std::string> told;
    Field().OnValueChanged.Subscribe(&_listener, [&](const std::string& text) { told.push_back("changed " + text); });
    Field().OnSubmitted.Subscribe(&_listener, [&](const std::string& text) { told.push_back("submitted " + text); });
    Type("hen");
    // Escape has to come last, because it leaves the field and later keys would no longer be held
    // back.
    for (const auto& [name, reachesGame] : {std::pair{"Up", true}, {"W", false}, {"Enter", false}, {"Escape", false}}) {
        Press(name);
        EXPECT_EQ(Input::WasPressed(KeyChord::Parse(name)->Main), reachesGame) << name;
    }
    Type("ignored, since Escape left the field");
    EXPECT_THAT(told, ElementsAre("changed hen", "submitted hen"));
}

}  // namespace

}  // namespace quelora
