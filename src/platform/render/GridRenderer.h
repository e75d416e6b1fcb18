#pragma once

#include "platform/render/PlaneRenderer.h"

namespace quelora {

/// A plane ruled with a line at every whole world unit. The lines keep their width on the screen at every zoom.
class GridRenderer final : public PlaneRenderer {
public:
    void Draw(SpriteBatch& batch) const override;
};

}  // namespace quelora
