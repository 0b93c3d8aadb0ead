/*
 * Checks the main scene right after it has started on a 1080 by 1920 screen: what the cameras
 * show, which named parts exist, how the robot's energy display is drawn, and how the stage, its
 * sounds and its light are set up. Each test gets its own freshly built world from the fixture,
 * which has already run one frame. Most tests read that world as it stands; the energy test
 * changes a bar's fill and the ambient test loads another scene and then opens the bag. Paths and
 * object names are part of what is tested, so renaming a node in the scene can fail a test here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Input.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Destructible.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Render/Camera.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Joystick.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIDrawList.h"
#include "game/Controller/MainGameController.h"
#include "game/View/ScenesItem/StageAmbient.h"
#include "game/View/UIView/MainGameView.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;

namespace {

// Height of the robot's hull above its feet, the part the player must see.
constexpr float kHullHeight = 1.5f;

// Walks depth first and calls visit on the root itself before its descendants. Returning early
// from visit skips only that object; its children are still walked.
void ForEachInTree(Transform* root, const std::function<void(GameObject*)>& visit) {
  visit(root->GetGameObject());
  for (Transform* child : root->Children()) ForEachInTree(child, visit);
}

// The main scene as a phone shows it, started: the stage loaded and the first run begun.
class OpeningSceneTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The size is set before the world is built and stepped, since the viewport limits below
    // depend on the screen's shape.
    Screen::SetSize(1080, 1920);
    BuildWorld();
    Host.Step();
    ASSERT_TRUE(Manager->IsGameStarted());
  }
  Transform* StageRoot() const { return Stage()->GetTransform(); }
};

TEST_F(OpeningSceneTest, TheOpeningViewSeesTheRobotOnEveryStartPointTheFirstALittleBelowTheMiddle) {
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const auto& points = Stage()->StartPointList;
  ASSERT_FALSE(points.empty());
  for (size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE("start point " + std::to_string(i + 1));
    const Vector3 hull = points[i]->GetTransform()->Position() + Vector3{0, kHullHeight, 0};
    const Vector3 v = camera->WorldToViewportPoint(hull);
    // Viewport x and y run from 0 to 1 across the screen, and z is the distance in front of the
    // camera. A point behind the camera can still give x and y in range, so z is checked as well.
    EXPECT_GT(v.z, 0);
    EXPECT_GT(v.x, 0.15f);
    EXPECT_LT(v.x, 0.85f);
    EXPECT_GT(v.y, 0.3f);
    EXPECT_LT(v.y, 0.7f);
  }
  const Vector3 first =
      camera->WorldToViewportPoint(points[0]->GetTransform()->Position() + Vector3{0, kHullHeight, 0});
  // The first start point has tighter limits than the others: centred to within a hundredth of the
  // width, and between 0.4 and 0.5 of the height, where 0 is the bottom edge.
  EXPECT_NEAR(first.x, 0.5f, 0.01f);
  EXPECT_LT(first.y, 0.5f);
  EXPECT_GT(first.y, 0.4f);
  // Looking down steeply enough that the arena ahead fills the screen and no sky shows.
  const float pitch = camera->GetTransform()->EulerAngles().x;
  EXPECT_GE(pitch, 55);
  EXPECT_LE(pitch, 65);
}

TEST_F(OpeningSceneTest, TheUiCameraDrawsOnlyTheUiLayerAndTheMainCameraEverythingElse) {
  const int ui = Layers::NameToLayer("UI");
  ASSERT_EQ(ui, 5);
  Camera* uiCamera = Manager->UICamera.Get();
  ASSERT_NE(uiCamera, nullptr);
  // Equality, not a bit test: with layer 5 the mask must be exactly 32, so any extra layer on this
  // camera fails.
  EXPECT_EQ(uiCamera->CullingMask, 1u << ui);
  const uint32_t world = Camera::Main()->CullingMask;
  EXPECT_EQ(world & (1u << ui), 0u);
  // Guards the next check. If neither layer name were known the mask would be 0, and the
  // comparison below would pass as 0 == 0.
  EXPECT_NE(world & Layers::GetMask({"Default", "Ground"}), 0u);
  EXPECT_EQ(world & Layers::GetMask({"Default", "Ground"}), Layers::GetMask({"Default", "Ground"}));

  // Layers are per object and the cameras filter by them, so one canvas child off the UI layer
  // would vanish from the UI camera. The loop after this covers the reverse case, a mesh on the UI
  // layer that the main camera would skip.
  ForEachInTree(Manager->UICanvas->GetTransform(), [&](GameObject* go) { EXPECT_EQ(go->Layer, ui) << go->Name; });
  for (Component* c : Scene::AllComponents())
    if (auto* r = dynamic_cast<MeshRenderer*>(c)) {
      EXPECT_NE(r->GetGameObject()->Layer, ui) << r->GetGameObject()->Name;
    }
}

TEST_F(OpeningSceneTest, EveryPartTheGameLooksUpIsThereWithItsKind) {
  enum class Kind { Node, Text, Image, Button, Joystick };
  struct Row {
    const char* Path;
    Kind Is;
  };
  // Node asks for no component, so for those rows the path being found is the whole test.
  auto has = [](GameObject* go, Kind kind) {
    switch (kind) {
      case Kind::Text:
        return go->GetComponent<Text>() != nullptr;
      case Kind::Image:
        return go->GetComponent<Image>() != nullptr;
      case Kind::Button:
        return go->GetComponent<Button>() != nullptr;
      case Kind::Joystick:
        return go->GetComponent<Joystick>() != nullptr;
      case Kind::Node:
        return true;
    }
    return false;
  };
  const Row hud[] = {
      {"Level/LevelText", Kind::Text},
      {"NowMoney/NowMoneyText", Kind::Text},
      {"Money/MoneyText", Kind::Text},
      {"MoveJoystick", Kind::Joystick},
      {"MoveJoystick/MoveGuide1", Kind::Node},
      {"AddGoldVFX", Kind::Node},
      {"BagPoint1", Kind::Node},
      {"BagPoint2", Kind::Node},
      {"BagWin/Bag", Kind::Node},
      {"BagWin/BuyEquipBtn", Kind::Button},
      {"BagWin/BuyEquipBtn/BuyEquipBtnText", Kind::Text},
      {"BagWin/ClockInBtn", Kind::Button},
      {"BagWin/ClockInBtn/RedPoint", Kind::Node},
      {"BagWin/DrawBtn", Kind::Button},
      {"BagWin/DrawBtn/RedPoint", Kind::Node},
      {"BagWin/GoBtn", Kind::Button},
      {"BagWin/BagGuide1", Kind::Node},
      {"BagWin/BagGuide2", Kind::Node},
      {"BagWin/BagGuide3", Kind::Node},
  };
  // Paths are relative to the view's own transform, with each step naming a child. A missing path
  // stops the test at that row, because the next line uses the node.
  Transform* view = Manager->MainGameView()->m_View->GetTransform();
  for (const Row& row : hud) {
    Transform* t = view->Find(row.Path);
    ASSERT_NE(t, nullptr) << row.Path;
    EXPECT_TRUE(has(t->GetGameObject(), row.Is)) << row.Path;
  }
  const Row robot[] = {
      {"Model", Kind::Node},
      {"EquipPlate", Kind::Node},
      {"VFXList", Kind::Node},
      {"DieAudio", Kind::Node},
      {"Model/alien robot/Armature/EquipHoleList", Kind::Node},
      {"Model/alien robot/Armature/InfoUI/HP", Kind::Image},
      {"Model/alien robot/Armature/InfoUI/HP2", Kind::Image},
      {"Model/alien robot/Armature/InfoUI/HP3", Kind::Image},
  };
  for (const Row& row : robot) {
    Transform* t = Robot()->GetTransform()->Find(row.Path);
    ASSERT_NE(t, nullptr) << row.Path;
    EXPECT_TRUE(has(t->GetGameObject(), row.Is)) << row.Path;
  }
}

TEST_F(OpeningSceneTest, TheEnergyBarsFloatAboveTheRobotFacingTheViewWithTheEnergyFilled) {
  Transform* info = Robot()->InfoUI.Get();
  ASSERT_NE(info, nullptr);
  // A quarter of the energy left, as the robot shows it.
  info->Find("HP3")->GetGameObject()->GetComponent<Image>()->SetFillAmount(0.25f);
  // The panel, frame and energy pointers below all point into this vector, so it must stay alive
  // and unchanged until the end of the test.
  std::vector<UIWorldCanvas> drawn;
  UIDrawList::CollectWorld(drawn);
  const UIWorldCanvas* panel = nullptr;
  for (const UIWorldCanvas& c : drawn)
    if (c.Source->GetTransform() == info) panel = &c;
  ASSERT_NE(panel, nullptr) << "the energy display is a world panel that draws";
  Camera* camera = Camera::Main();
  EXPECT_EQ(panel->Viewer, camera);
  EXPECT_TRUE(camera->CullingMask & (1u << info->GetGameObject()->Layer));
  // For unit vectors 0.95 is the cosine of about 18 degrees, the most the panel may tilt from the
  // camera's direction. The panel's forward points the same way as the camera's, not back towards
  // it.
  EXPECT_GT(Vector3::Dot(info->Forward(), camera->GetTransform()->Forward()), 0.95f) << "faces the view";

  const Vector3 robot = Robot()->GetTransform()->Position();
  const Vector3 centre = info->Position();
  EXPECT_GT(centre.y, robot.y + kHullHeight) << "above the hull";
  const Vector3 onScreen = camera->WorldToViewportPoint(centre);
  const Vector3 hull = camera->WorldToViewportPoint(robot + Vector3{0, kHullHeight, 0});
  EXPECT_GT(onScreen.y, hull.y);
  EXPECT_LT(onScreen.y, 1);

  // The frame is about two metres across; the energy bar covers the left quarter of its length.
  const UIDrawItem* frame = nullptr;
  const UIDrawItem* energy = nullptr;
  for (const UIDrawItem& item : panel->Items) {
    const std::string& name = item.Source->GetGameObject()->Name;
    if (name == "Frame") frame = &item;
    if (name == "HP3") energy = &item;
  }
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(energy, nullptr);
  // Corners 0 and 3 are the two ends of one long edge, so their distance is the width, measured in
  // world units here and in the panel's own units further down.
  const float frameWidth = Vector3::Distance(frame->WorldCorners[0], frame->WorldCorners[3]);
  EXPECT_GT(frameWidth, 1.5f);
  EXPECT_LT(frameWidth, 3.0f);
  // Both ends start from the first vertex and widen over the rest, giving the span that is really
  // drawn; the item's corners still describe the full bar.
  float left = energy->Triangles[0].Position.x, right = left;
  for (const auto& v : energy->Triangles) {
    left = std::min(left, v.Position.x);
    right = std::max(right, v.Position.x);
  }
  const float barLeft = energy->Corners[0].x, barWidth = energy->Corners[3].x - energy->Corners[0].x;
  // The left edge is checked on its own, since a quarter drawn from the middle or the right would
  // have the same width. On a bar from -100 to 100 the drawn part must run from -100 to -50, and
  // 50 / 200 is 0.25.
  EXPECT_NEAR(left, barLeft, 1e-3f);
  EXPECT_NEAR((right - left) / barWidth, 0.25f, 1e-3f);
}

TEST_F(OpeningSceneTest, TheBagAndPopUpSoundsEachHaveAClipOfTheirOwn) {
  GameObject* audio = Scene::FindObject("AudioManager");
  ASSERT_NE(audio, nullptr);
  // Compares clip objects by address, so two sources that share one clip collapse to a single
  // entry and the final count falls below 7.
  std::set<const AudioClip*> clips;
  for (const char* name : {"BtnDownAudio", "BuyDownAudio", "EmptyEquipAudio", "ChangeEquipAudio", "LvUpEquipAudio",
                           "WearEquipAudio", "ADTipAudio"}) {
    SCOPED_TRACE(name);
    Transform* child = audio->GetTransform()->Find(name);
    ASSERT_NE(child, nullptr);
    auto* source = child->GetGameObject()->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip, nullptr);
    EXPECT_GT(source->Clip->Length(), 0.0f);
    clips.insert(source->Clip.get());
  }
  EXPECT_EQ(clips.size(), 7u);
}

TEST_F(OpeningSceneTest, TheMountsHoldOnlyTheirWeapons) {
  // The first run wears the gift on mounts 12, 14 and 16; the others must read as empty,
  // since taking off a weapon counts what hangs in the mount.
  ASSERT_EQ(Robot()->EquipHoleList->ChildCount(), 6);
  for (int hole = 11; hole <= 16; ++hole) {
    SCOPED_TRACE("mount " + std::to_string(hole));
    // Even numbers 12, 14 and 16 expect one child and odd numbers 11, 13 and 15 none. Any helper
    // node left under a mount would be counted as a weapon.
    EXPECT_EQ(Mount(hole)->ChildCount(), hole % 2 == 0 ? 1 : 0);
  }
}

TEST_F(OpeningSceneTest, TheRobotStandsOnGroundAtEveryStartPointWithRoomAroundIt) {
  const uint32_t ground = Layers::GetMask({"Ground"});
  for (const auto& point : Stage()->StartPointList) {
    const Vector3 at = point->GetTransform()->Position();
    SCOPED_TRACE(point->Name);
    RaycastHit hit;
    // The robot's stance test: straight down, at most 2 units, the ground layer only.
    ASSERT_TRUE(Physics::Raycast(at + Vector3{0, 1, 0}, Vector3::Down(), hit, 2, ground));
    EXPECT_NEAR(hit.Point.y, at.y, 0.01f);
    // The sphere's lowest point is 1.2 - 1.5 = -0.3, below the feet, so it touches the floor as
    // well. That is why colliders on the Ground layer are let through.
    for (Collider* c : Physics::OverlapSphere(at + Vector3{0, 1.2f, 0}, 1.5f)) {
      // The robot's own body and ranges, on its start point.
      if (c->GetTransform()->IsChildOf(Robot()->GetTransform())) continue;
      EXPECT_EQ(c->GetGameObject()->Layer, Layers::NameToLayer("Ground"))
          << c->GetGameObject()->Name << " crowds the start";
    }
  }
}

TEST_F(OpeningSceneTest, BuildingsAreSolidAndBreakable) {
  int buildings = 0;
  ForEachInTree(StageRoot(), [&](GameObject* go) {
    if (!go->CompareTag("CanDestroyBuild")) return;
    ++buildings;
    EXPECT_NE(go->GetComponent<BoxCollider>(), nullptr) << go->Name;
    EXPECT_NE(go->GetComponent<Destructible>(), nullptr) << go->Name;
  });
  // Without this the test would pass on a stage with no tagged building at all, since the checks
  // run only for tagged objects.
  EXPECT_GT(buildings, 0);
}

TEST_F(OpeningSceneTest, EachSceneTakesTheAmbientOfItsLightAndTheBagBringsBackTheDay) {
  // Read before the other scene loads, because the ambient light is one global setting that
  // LoadScenes replaces.
  const Color day = RenderSettings::AmbientLight;
  auto brightness = [](Color c) { return c.r + c.g + c.b; };
  Manager->LoadScenes(2);
  const Color night = RenderSettings::AmbientLight;
  EXPECT_EQ(night, Stage()->NightLight->GetComponent<game::StageAmbient>()->Ambient);
  EXPECT_GT(night.b, night.r);
  // Brightness is the plain sum of the three channels, so the night must add up to less than half
  // of the day.
  EXPECT_LT(brightness(night), brightness(day) / 2);
  Manager->OpenBag();
  // Compares with the colour saved at the start, so the bag must bring back exactly the same value
  // and not just a brighter one.
  EXPECT_EQ(RenderSettings::AmbientLight, day);
}

}  // namespace
}  // namespace gametest
