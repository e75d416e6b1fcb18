#include "app/BuildScene.h"

#include "frame/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "services/analytics/QueloraAnalytics.h"
#include "services/review/ReviewPopUp.h"

namespace quelora {

void BuildScene() {
    // The central object comes first, so that it has the first turn in every frame.
    Scene::Create("GameManager")->AddComponent<GameManager>();
    Template("SceneUtilities/SplashScreen").Instantiate()->Name = "SplashScreen";
    Template("SceneUtilities/PlayerManager").Instantiate()->Name = "PlayerManager";
    // After the game manager, whose last words at quit it still has to send.
    Scene::Create("QueloraAnalytics")->AddComponent<QueloraAnalytics>();
    Scene::Create("ReviewPopUp")->AddComponent<ReviewPopUp>();
}

}  // namespace quelora
