#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"

// Classes that other platforms and test scenes give a body. Here they do nothing.

namespace quelora {

class XboxClass : public Component {};

class SwitchNIFMPlugin {};

class SaveLoadTestingScript : public Component {
public:
    void OnSaveClicked() {}
    void OnLoadClicked() {}
};

class TestCompression : public Component {};

struct TestClass {
    std::string myString;
    Ref<SceneObject> go;
    std::string go_id;
    std::array<float, 3> somePosition{};
    Color color;
    std::array<int, 3> myArray{1, 2, 3};
};

}  // namespace quelora
