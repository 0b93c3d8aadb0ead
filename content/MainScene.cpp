#include "content/MainScene.h"

#include "content/Art/ModelKit.h"
#include "content/Art/UiKit.h"
#include "content/Monsters/MonsterTemplates.h"
#include "content/Monsters/Pickups.h"
#include "content/Popups/AdScreen.h"
#include "content/Popups/Popups.h"
#include "content/Robot/Robot.h"
#include "content/Screens/BagWindow.h"
#include "content/Screens/Hud.h"
#include "content/Screens/LevelChooser.h"
#include "content/Screens/ResultScreen.h"
#include "content/Screens/ScreenSounds.h"
#include "content/Screens/SmallScreens.h"
#include "content/Art/WeaponArt.h"
#include "content/Stage/BagScene.h"
#include "content/Stage/StageTemplate.h"
#include "content/Weapons/WeaponTemplates.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Mesh.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "game/Controller/AchievController.h"
#include "game/Controller/GameOverController.h"
#include "game/Controller/LevelChooseController.h"
#include "game/Controller/MainGameController.h"
#include "game/Controller/RuleController.h"
#include "game/Controller/SecondGameController.h"
#include "game/Controller/SetUpController.h"
#include "game/Controller/StartController.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Tool/CameraMove.h"
#include "game/View/Bag/BagScene.h"
#include "game/View/UIView/AchievView.h"
#include "game/View/UIView/GameOver/GameOverView.h"
#include "game/View/UIView/LevelChooseView.h"
#include "game/View/UIView/MainGameScenes.h"
#include "game/View/UIView/MainGameView.h"
#include "game/View/UIView/RuleView.h"
#include "game/View/UIView/SecondGameView.h"
#include "game/View/UIView/SetUpView.h"
#include "game/View/UIView/StartView.h"

namespace content {

using namespace engine;

namespace {

// Where the camera sits relative to the robot for a run: high above and behind it, looking
// down at 60°, so that the robot stands a little below the middle of the screen and the
// player sees more of the arena ahead than behind.
constexpr Vector3 kCameraOffset{0, 31, -13};
constexpr float kCameraPitchDegrees = 60;
// The stage's first start point, where the opening view is aimed.
constexpr Vector3 kOpeningPoint{0, -12, 0};

// A controller on the canvas child `name`, driving the view on its child "Screen". The
// controller's object stays active so that it binds on the first frame.
template <class TController, class TView>
TView* Screen(const char* name, Transform* canvas, bool shown) {
  GameObject* holder = UiKit::Element(name, canvas, UiKit::kStretch);
  auto* controller = holder->AddComponent<TController>();
  GameObject* screen = UiKit::Element("Screen", holder->GetTransform(), UiKit::kStretch);
  auto* view = screen->AddComponent<TView>();
  controller->m_View = view;
  screen->SetActive(shown);
  return view;
}

void SetLayerInTree(GameObject* go, int layer) {
  go->Layer = layer;
  for (Transform* child : go->GetTransform()->Children()) SetLayerInTree(child->GetGameObject(), layer);
}

}  // namespace

void UseAssetsAt(const std::string& assetsFolder) {
  Resources::SetRoot(assetsFolder + "/Resources");
  Application::SetStreamingAssetsPath(assetsFolder + "/StreamingAssets");
}

void BuildMainScene() {
  Scene::BuildScope scope;

  // The game manager is created first, so it is the first to reach the game model.
  GameObject* managers = GameObject::Create("GameManager");
  auto* gameManager = managers->AddComponent<game::GameManager>();

  const uint32_t uiMask = Layers::GetMask({"UI"});

  // The rig carries the run's view; the camera inside it sits at the rig's origin, where
  // the run start puts it back. The rig is placed for the opening, over the first start
  // point of the stage.
  GameObject* rig = GameObject::Create("CameraRig");
  rig->GetTransform()->SetPosition(kOpeningPoint + kCameraOffset);
  rig->GetTransform()->SetEulerAngles({kCameraPitchDegrees, 0, 0});
  rig->AddComponent<game::CameraMove>()->offset = kCameraOffset;
  GameObject* mainCamera = ModelKit::Node("Main Camera", rig->GetTransform());
  mainCamera->Tag = "MainCamera";
  auto* worldCamera = mainCamera->AddComponent<Camera>();
  worldCamera->FieldOfView = 60;
  worldCamera->FarClipPlane = 400;
  worldCamera->CullingMask = Layers::AllLayers & ~uiMask;

  GameObject* uiCameraObject = GameObject::Create("UICamera");
  uiCameraObject->SetLayerName("UI");
  uiCameraObject->GetTransform()->SetPosition({0, 0, -100});
  auto* uiCamera = uiCameraObject->AddComponent<Camera>();
  uiCamera->Orthographic = true;
  uiCamera->OrthographicSize = 960;
  uiCamera->ClearFlags = CameraClear::DepthOnly;
  uiCamera->CullingMask = uiMask;
  uiCamera->Depth = 1;

  GameObject* canvasObject = GameObject::Create("UICanvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->WorldCamera = uiCamera;
  // Sized now, so the screens below are laid out in the canvas's rectangle as they are built.
  canvas->UpdateLayout();
  Transform* c = canvasObject->GetTransform();
  WeaponArt::RegisterAll();
  BuildStartScreen(Screen<game::StartController, game::StartView>("StartView", c, false)->GetTransform());
  auto* mainView = Screen<game::MainGameController, game::MainGameView>("MainGameView", c, true);
  BuildBattleHud(mainView->GetTransform());
  BuildBagWindow(mainView->GetTransform());
  BuildLevelChooser(
      Screen<game::LevelChooseController, game::LevelChooseView>("LevelChooseView", c, false)->GetTransform());
  BuildSetUpScreen(Screen<game::SetUpController, game::SetUpView>("SetUpView", c, false)->GetTransform());
  BuildResultScreen(Screen<game::GameOverController, game::GameOverView>("GameOverView", c, false)->GetTransform());
  BuildAchievScreen(Screen<game::AchievController, game::AchievView>("AchievView", c, false)->GetTransform());
  BuildRuleScreen(Screen<game::RuleController, game::RuleView>("RuleView", c, false)->GetTransform());
  BuildSecondGameScreen(
      Screen<game::SecondGameController, game::SecondGameView>("SecondGameView", c, false)->GetTransform());

  BuildPopups(c);
  SetLayerInTree(canvasObject, Layers::NameToLayer("UI"));
  BuildAdScreen(uiCamera);

  GameObject* audio = GameObject::Create("AudioManager");
  for (const char* name : {"BtnDownAudio", "BuyDownAudio", "EmptyEquipAudio", "ChangeEquipAudio", "LvUpEquipAudio",
                           "WearEquipAudio", "ADTipAudio", "TimeEndADTipAudio", "FiveTimeDownAudio"})
    ModelKit::Node(name, audio->GetTransform())->AddComponent<AudioSource>();
  ScreenSounds::Attach(audio->GetTransform());
  audio->AddComponent<game::AudioManager>();

  GameObject::Create("GoogleManager")->AddComponent<game::GoogleManager>();

  GameObject* world = GameObject::Create("MainGameScenes");
  auto* holder = world->AddComponent<game::MainGameScenes>();
  holder->ScenePrefab = StageTemplate();
  WeaponTemplates::RegisterAll();
  // The robot waits on the opening point until the run start puts it on a start point.
  BuildRobot(world->GetTransform())->GetTransform()->SetPosition(kOpeningPoint);
  RegisterMonsterTemplates();
  RegisterPickupTemplates();
  holder->BagScene = BuildBagScene(world->GetTransform())->GetComponent<game::BagScene>();

  gameManager->UICanvas = canvas;
  gameManager->UICamera = uiCamera;
  gameManager->MainScenes = holder;
}

}  // namespace content
