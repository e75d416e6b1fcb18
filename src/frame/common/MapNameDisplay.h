#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

class Label;

/// The name of the map, shown during play and in the editor.
class MapNameDisplay : public SingleWindow<MapNameDisplay, UIView> {
public:
    static constexpr auto WindowLocation = "UI/UIUtilities/MapNameDisplay";

    Ref<Label> MapName;

    static void CreateMapNameDisplay() { OpenWindow(); }
    void OnFirstFrame() override;
    void UpdateMapName();
};

}  // namespace quelora
