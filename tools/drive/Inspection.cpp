#include "drive/Inspection.h"

#include "platform/scene/Scene.h"

namespace quelora {

std::vector<SceneObject*> Inspection::ActiveObjects() {
    std::vector<SceneObject*> objects;
    for (const SceneObject* root : Scene::Roots()) {
        if (root->IsActive()) root->VisitTree([&](SceneObject& object) { objects.push_back(&object); });
    }
    return objects;
}

}  // namespace quelora
