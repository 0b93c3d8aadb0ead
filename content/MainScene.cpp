#include "content/MainScene.h"

#include "content/StageTemplate.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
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
#include "game/Manager/TipManager/Tip/LoadTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Bag/BagScene.h"
#include "game/View/Bag/EquipItem.h"
#include "game/View/Bag/EquipPlate.h"
#include "game/View/Player/Player.h"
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

GameObject* Child(const char* name, Transform* parent, Vector3 localPosition = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->GetTransform()->SetLocalPosition(localPosition);
  return go;
}

std::shared_ptr<Material> Colored(const char* name, Color c) {
  auto m = std::make_shared<Material>();
  m->Name = name;
  m->MainColor = c;
  return m;
}

// A controller on the canvas child `name`, driving the view on its child "Screen". The
// controller's object stays active so that it binds on the first frame.
template <class TController, class TView>
TView* Screen(const char* name, Transform* canvas, bool shown) {
  GameObject* holder = Child(name, canvas);
  auto* controller = holder->AddComponent<TController>();
  GameObject* screen = Child("Screen", holder->GetTransform());
  auto* view = screen->AddComponent<TView>();
  controller->m_View = view;
  screen->SetActive(shown);
  return view;
}

void BuildBagWindow(Transform* mainView) {
  GameObject* bagWin = Child("BagWin", mainView);
  Transform* win = bagWin->GetTransform();
  GameObject* bag = Child("Bag", win);
  for (int hole = 1; hole <= 16; ++hole) {
    // Storage holes in two rows of five, the six mounts in a row below them.
    const bool mount = hole > 10;
    const int index = mount ? hole - 11 : hole - 1;
    const float x = mount ? -375.0f + 150.0f * index : -300.0f + 150.0f * (index % 5);
    const float y = mount ? -420.0f : -120.0f - 150.0f * static_cast<float>(index / 5);
    GameObject* holeObject = Child(("BagItem" + std::to_string(hole)).c_str(), bag->GetTransform(), {x, y, 0});
    auto* item = holeObject->AddComponent<game::BagItem>();
    item->HoleID = hole;
    GameObject* bg2 = Child("BagBG2", holeObject->GetTransform());
    bg2->SetActive(false);
    item->BagBG2 = bg2;
    GameObject* lock = Child("EquipLock", holeObject->GetTransform());
    lock->SetActive(false);
    item->EquipLock = lock;
    GameObject* equip = Child("Equip", holeObject->GetTransform());
    equip->Tag = "Equip";
    item->Equip = equip->AddComponent<game::EquipItem>();
  }
  for (const char* guide : {"BagGuide1", "BagGuide2", "BagGuide3"}) Child(guide, win)->SetActive(false);
}

GameObject* BuildRobot(Transform* holder) {
  static auto body = Colored("RobotBody", Color::Rgb255(200, 205, 215));
  GameObject* robot = Child("Player", holder);
  robot->Tag = "Player";
  auto* player = robot->AddComponent<game::Player>();
  Transform* r = robot->GetTransform();

  GameObject* model = Child("Model", r);
  GameObject* alien = Child("alien robot", model->GetTransform());
  alien->GetTransform()->SetLocalScale({1.6f, 1.6f, 1.6f});
  alien->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), body);
  GameObject* armature = Child("Armature", alien->GetTransform());
  GameObject* mounts = Child("EquipHoleList", armature->GetTransform(), {0, 0.6f, 0});
  for (int m = 0; m < 6; ++m) {
    const float side = m % 2 == 0 ? -1.0f : 1.0f;
    Child(("EquipHole" + std::to_string(m + 1)).c_str(), mounts->GetTransform(),
          {0.55f * side, 0.1f * static_cast<float>(m / 2), 0.3f - 0.3f * static_cast<float>(m / 2)});
  }
  GameObject* info = Child("InfoUI", armature->GetTransform(), {0, 1.6f, 0});
  for (const char* bar : {"HP", "HP2", "HP3"}) Child(bar, info->GetTransform());

  GameObject* plates = Child("EquipPlate", r);
  auto* plateList = plates->AddComponent<game::EquipPlate>();
  for (int m = 0; m < 6; ++m) {
    GameObject* plate = Child(("Plate" + std::to_string(m + 1)).c_str(), plates->GetTransform());
    plate->SetActive(false);
    plateList->PlateList.emplace_back(plate);
  }
  Child("VFXList", r);
  Child("DieAudio", r)->AddComponent<AudioSource>();
  GameObject* light = Child("NightLight", r, {0, 4, 0});
  auto* lamp = light->AddComponent<Light>();
  lamp->Type = LightType::Point;
  lamp->Range = 14;
  light->SetActive(false);
  player->NightLight = light;
  return robot;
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

  GameObject* rig = GameObject::Create("CameraRig");
  rig->GetTransform()->SetPosition({0, 22, -16});
  rig->GetTransform()->SetEulerAngles({55, 0, 0});
  GameObject* mainCamera = Child("Main Camera", rig->GetTransform());
  mainCamera->Tag = "MainCamera";
  mainCamera->AddComponent<Camera>();

  GameObject* uiCameraObject = GameObject::Create("UICamera");
  uiCameraObject->GetTransform()->SetPosition({0, 0, -100});
  auto* uiCamera = uiCameraObject->AddComponent<Camera>();
  uiCamera->Orthographic = true;
  uiCamera->OrthographicSize = 960;
  uiCamera->ClearFlags = CameraClear::DepthOnly;
  uiCamera->Depth = 1;

  GameObject* canvasObject = GameObject::Create("UICanvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->WorldCamera = uiCamera;
  Transform* c = canvasObject->GetTransform();
  Screen<game::StartController, game::StartView>("StartView", c, false);
  auto* mainView = Screen<game::MainGameController, game::MainGameView>("MainGameView", c, true);
  BuildBagWindow(mainView->GetTransform());
  Screen<game::LevelChooseController, game::LevelChooseView>("LevelChooseView", c, false);
  Screen<game::SetUpController, game::SetUpView>("SetUpView", c, false);
  Screen<game::GameOverController, game::GameOverView>("GameOverView", c, false);
  Screen<game::AchievController, game::AchievView>("AchievView", c, false);
  Screen<game::RuleController, game::RuleView>("RuleView", c, false);
  Screen<game::SecondGameController, game::SecondGameView>("SecondGameView", c, false);

  GameObject* tips = Child("TipManager", c);
  auto* tipManager = tips->AddComponent<game::TipManager>();
  GameObject* cover = Child("LoadTip", tips->GetTransform());
  auto* loadTip = cover->AddComponent<game::LoadTip>();
  loadTip->BGBtn = cover->AddComponent<Button>();
  auto* fill = Child("LoadImage", cover->GetTransform())->AddComponent<Image>();
  fill->Type = ImageType::Filled;
  fill->FillMethod = ImageFillMethod::Horizontal;
  loadTip->LoadImage = fill;
  tipManager->LoadTip = loadTip;

  GameObject* audio = GameObject::Create("AudioManager");
  for (const char* name : {"BtnDownAudio", "BuyDownAudio", "EmptyEquipAudio", "ChangeEquipAudio", "LvUpEquipAudio",
                           "WearEquipAudio", "ADTipAudio", "TimeEndADTipAudio", "FiveTimeDownAudio"})
    Child(name, audio->GetTransform())->AddComponent<AudioSource>();
  audio->AddComponent<game::AudioManager>();

  GameObject::Create("GoogleManager")->AddComponent<game::GoogleManager>();

  GameObject* world = GameObject::Create("MainGameScenes");
  auto* holder = world->AddComponent<game::MainGameScenes>();
  holder->ScenePrefab = StageTemplate();
  BuildRobot(world->GetTransform());
  GameObject* bagSceneObject = Child("BagScene", world->GetTransform(), {0, -200, 0});
  auto* bagScene = bagSceneObject->AddComponent<game::BagScene>();
  bagScene->PlayerPoint = Child("PlayerPoint", bagSceneObject->GetTransform())->GetTransform();
  bagScene->BagSceneCameraPoint = Child("BagSceneCameraPoint", bagSceneObject->GetTransform(), {0, 6, -10})->GetTransform();
  bagSceneObject->SetActive(false);
  holder->BagScene = bagScene;

  gameManager->UICanvas = canvas;
  gameManager->UICamera = uiCamera;
  gameManager->MainScenes = holder;
}

}  // namespace content
