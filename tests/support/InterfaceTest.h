/*
 * Builds a small interface from JSON and plays input into it frame by frame, with a fixed time
 * step, so that results do not depend on the clock. The string helpers nest into one another, and
 * Build turns their output into a live scene below a canvas. The input helpers queue events and
 * run frames, after which At and Area read the outcome. TearDown clears the scene and the run
 * state, so that nothing carries over to the next test.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>

#include "platform/base/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/DataNode.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/Canvas.h"

namespace quelora {

/// A canvas with no game around it, worked through the same events that a window sends. Positions are pixels from the
/// bottom left, and each step runs the frames that it needs.
class InterfaceTest : public testing::Test {
protected:
    void SetUp() override { Screen::Resized({1280, 720}); }
    void TearDown() override {
        Scene::Clear();
        ResetRunState();
    }

    /// A node, as JSON, that covers `area` of its parent. `more` is further members.
    static std::string Node(const std::string& name, Rect area, const std::string& more) {
        // Both anchors are the parent's bottom left corner and the position is that of the centre:
        // an area from (100, 100) to (400, 140) gives position (250, 120) and size (300, 40). The
        // closing comma lets nodes be joined with a plain +, and because of the comma before
        // `more`, that must not be empty.
        return fmt::format(
            R"({{"name": "{}", "RectTransform": {{"AnchorMin": 0, "AnchorMax": 0, "AnchoredPosition": [{}, {}],
                "SizeDelta": [{}, {}]}}, {}}},)",
            name, area.Center().x, area.Center().y, area.Width(), area.Height(), more);
    }
    // The empty tag is a filler that keeps the JSON valid when a caller adds nothing.
    static std::string ButtonNode(const std::string& name, Rect area, const std::string& more = R"("tag": "")") {
        return Node(name, area, R"("Image": {}, "Button": {}, )" + more);
    }
    static std::string Children(const std::string& nodes) {
        // Cuts the comma after the last node, which JSON does not allow. For an empty string the
        // search gives npos, and npos + 1 wraps to 0, so the result is an empty list.
        return R"("children": [)" + nodes.substr(0, nodes.find_last_not_of(", \n") + 1) + "]";
    }
    /// A masked view whose "Content", of `size`, starts at its top left.
    static std::string ScrollNode(Rect area, Vec2 size, const std::string& fields, const std::string& entries,
                                  const std::string& more = R"("tag": "")") {
        const std::string content = fmt::format(
            R"({{"name": "Content", "RectTransform": {{"AnchorMin": [0, 1], "AnchorMax": [0, 1], "Pivot": [0, 1],
                "SizeDelta": [{}, {}]}}, {}}})",
            size.x, size.y, Children(entries));
        return Node(
            "View", area,
            fmt::format(R"("Image": {{}}, "RectMask": {{}}, "ScrollView": {{"Content": "Content", {}}}, {}, {})",
                        fields, more, Children(content)));
    }

    void Build(const std::string& nodes) {
        const std::string json = R"({"rect": {}, "Canvas": {}, )" + Children(nodes) + "}";
        _root = Scene::Instantiate(*Template::Read(DataNode::Parse(json, "test")));
        _root->Name = "Canvas";
        // Gives the layout time to settle before a test aims at anything.
        Frames(2);
    }

    // The path has to exist, as the result is dereferenced. To check that something is gone, ask
    // `_root->Find` instead.
    SceneObject& At(std::string_view path) const { return *Ref<SceneObject>(_root->Find(path)); }
    template <class T>
    T& At(std::string_view path) const {
        return *Ref<T>(At(path).GetComponent<T>());
    }
    Rect Area(std::string_view path) const { return At(path).GetRect()->WorldRect(); }
    static std::string Selection() { return EventSystem::Selected() ? EventSystem::Selected()->Name : ""; }

    static void Frames(int count) {
        // Input is handled before the layout, so a pointer event meets the rectangles of the frame
        // before. Sixty rounds make one second.
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(1.0 / 60);
            Input::BeginFrame();
            EventSystem::ProcessInput();
            Scene::RunFrame();
            Canvas::LayoutAll();
            Scene::EndFrame();
        }
    }
    static void Send(InputEvent event) {
        Input::Push(std::move(event));
        Frames(1);
    }
    static void Move(Vec2 position) { Send(MouseMoveEvent{position}); }
    static void Down(Vec2 position) {
        // The pointer arrives one frame before the press, so the control under it is already
        // hovered.
        Move(position);
        Send(KeyEvent{Key::MouseLeft, true});
    }
    static void Up() { Send(KeyEvent{Key::MouseLeft, false}); }
    static void Click(Vec2 position) {
        Down(position);
        Up();
    }
    void Click(std::string_view path) const { Click(Area(path).Center()); }
    /// Returns in the frame in which the key is down.
    static void Press(std::string_view text) {
        const KeyChord chord = KeyChord::Parse(text).value();
        // Takes in the releases that an earlier Press left queued, so that the same key can go
        // down anew.
        Frames(1);
        for (const bool down : {true, false}) {
            // Modifiers are queued ahead of the main key, so they are already held when it goes
            // down.
            if (chord.With.Ctrl) Input::Push(KeyEvent{Key::LeftCtrl, down});
            if (chord.With.Shift) Input::Push(KeyEvent{Key::LeftShift, down});
            Input::Push(KeyEvent{chord.Main, down});
            // The releases stay queued until the next frame that runs, which is why a test can
            // still ask whether the key was pressed.
            if (down) Frames(1);
        }
    }

    /// Owns the handlers that a test subscribes.
    Referable _listener;
    Ref<SceneObject> _root;
};

}  // namespace quelora
