#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class Camera;
class DrawingCanvas;

/// Fits a second camera to the whole background plane.
class CameraTrackBounds : public Component {
public:
    Ref<Camera> CurrentCamera;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<DrawingCanvas> _canvas;
};

}  // namespace quelora
