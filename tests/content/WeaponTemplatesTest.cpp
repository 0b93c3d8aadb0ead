/*
 * Builds the real main scene and checks the weapon templates it makes available. One test gathers
 * the art ids from the equipment table, instantiates the template of each and inspects its model,
 * sound, range trigger and shot. The other lets a new game run three frames, then counts the
 * weapons mounted on the player's robot and searches the log for failed loads. Both rely on the
 * settings file that the fixture writes first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/Weapons/WeaponTemplates.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/Collider.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/Equip/Weapon/TurretWeapon.h"
#include "game/View/Equip/Weapon/WeaponTrigger.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;

namespace {

// The shipped weapon templates, not the test doubles of the world fixture.
class WeaponTemplatesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::filesystem::create_directories(DataPath("streaming"));
    // The file has to exist before a test builds the main scene, so it is written here and the
    // streaming path is pointed at its folder straight afterwards.
    WriteFile(DataPath("streaming/admob-adunits.json"), R"({"ISOPEN_FIREBASE":false})");
    engine::Application::SetStreamingAssetsPath(DataPath("streaming"));
  }
};

TEST_F(WeaponTemplatesTest, EveryArtIdOfTheEquipmentTableHasAWorkingWeapon) {
  content::BuildMainScene();
  auto* model = game::GameModel::Instance();
  std::set<int> arts;
  // Several rows may share an art id. The set keeps one of each, so a weapon is checked once and
  // the count can be compared with the number of clip names at the end.
  for (const auto& [id, row] : model->EquipConfigDic) arts.insert(row->ArtID);
  ASSERT_FALSE(arts.empty());
  std::set<std::string> clips;
  for (int art : arts) {
    const std::string name = "weapon " + std::to_string(art);
    auto tmpl = Resources::Load<Template>("Prefab/Equip/Weapon/" + std::to_string(art));
    ASSERT_TRUE(tmpl) << name;
    GameObject* go = Instantiate(*tmpl);
    auto* weapon = go->GetComponent<game::TurretWeapon>();
    ASSERT_TRUE(weapon) << name;
    EXPECT_TRUE(weapon->Model && weapon->FirePoint && weapon->FirePoint->Parent() == weapon->Model.Get()) << name;
    ASSERT_TRUE(weapon->FireAudio && weapon->FireAudio->Clip) << name;
    EXPECT_GT(weapon->FireAudio->Clip->Length(), 0.03f) << name;
    clips.insert(weapon->FireAudio->Clip->Name);
    // The range: a trigger among the root's own children, keeping this weapon's list. The
    // recharger needs none.
    game::WeaponTrigger* range = nullptr;
    // Looks only at direct children, so a trigger nested deeper leaves range null and fails the
    // check below; if several children had one, the last would be taken.
    for (Transform* child : go->GetTransform()->Children())
      if (auto* t = child->GetGameObject()->GetComponent<game::WeaponTrigger>()) range = t;
    if (art != 13) {
      ASSERT_TRUE(range) << name;
      EXPECT_EQ(range->WeaponItem.Get(), weapon) << name;
      auto* collider = range->GetGameObject()->GetComponent<Collider>();
      EXPECT_TRUE(collider && collider->IsTrigger()) << name;
    }
    // Shots are projectiles, blasts, pulses and recharges effects with a duration.
    if (weapon->Bullet) {
      // The template is instantiated because both checks need a live object: either a bullet
      // component, or an effect duration above zero.
      GameObject* shot = Instantiate(*weapon->Bullet);
      EXPECT_TRUE(shot->GetComponent<game::BulletBase>() || game::BulletBase::EffectDuration(shot) > 0) << name;
      Destroy(shot);
    } else {
      EXPECT_EQ(art, 8) << "only the laser strikes without a shot";
    }
    Destroy(go);
  }
  // Names that repeat collapse in the set: ten weapons of which two shared a clip name would give
  // nine and fail here.
  EXPECT_EQ(clips.size(), arts.size()) << "each weapon sounds its own";
}

TEST_F(WeaponTemplatesTest, ANewGameWearsItsThreeGiftWeaponsWithoutAMissingResource) {
  // Created before the scene is built, so that messages logged during the build are captured along
  // with those of the three frames.
  LogCapture log;
  content::BuildMainScene();
  Host.Run(3);
  EXPECT_FALSE(log.Contains("资源加载失败")) << "every weapon template is there";
  auto* manager = game::GameManager::Instance.Get();
  auto* robot = manager->MainScenes->Player();
  int worn = 0;
  // Goes through mounts 0 to 5 and adds one for each direct child that carries a weapon; other
  // children add zero.
  for (int mount = 0; mount < 6; ++mount)
    for (Transform* t : robot->EquipHoleList->GetChild(mount)->Children())
      worn += t->GetGameObject()->GetComponent<game::TurretWeapon>() != nullptr;
  EXPECT_EQ(worn, 3);
}

}  // namespace
}  // namespace gametest
