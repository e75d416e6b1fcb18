#pragma once

#include "editor/paths/WaypointHandle.h"

namespace quelora {

/// A press on it adds a point to the path where it stands, and drags that point.
class AddableWaypoint : public WaypointHandle {
public:
    void ObjectClicked() override;
};

}  // namespace quelora
