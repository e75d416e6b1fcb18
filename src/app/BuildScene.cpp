#include "app/BuildScene.h"

#include "frame/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace quelora {

void BuildScene() {
    // The central object comes first, so that it has the first turn in every frame.
    Scene::Create("GameManager")->AddComponent<GameManager>();
    Template("SceneUtilities/SplashScreen").Instantiate()->Name = "SplashScreen";
    Template("SceneUtilities/PlayerManager").Instantiate()->Name = "PlayerManager";
    // LATER(services): QueloraAnalytics, ReviewPopUp
}

}  // namespace quelora
