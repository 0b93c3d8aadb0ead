/*
 * Checks the monster and pickup templates as the running game loads them, in three passes: each
 * row of the monster table yields a complete and distinct monster, one spawned monster is hit,
 * killed and followed to its blast and drops, and the two pickups carry their tag and type number.
 * The fixture starts the main scene first and then disables the stage's manager component. Single
 * objects come from templates through Make, while the life-and-death test goes through the game
 * manager and reads the stage's lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Image.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/Model/ItemData/MonsterData/MonsterData.h"
#include "game/View/Bullet/BulletBase.h"
#include "game/View/FillReward/FillRewardItem.h"
#include "game/View/Monster/MonsterItem.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;

namespace {

// The real main scene started, with the real monster and pickup templates.
class MonsterTemplatesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::filesystem::create_directories(DataPath("streaming"));
    // The settings file is written and the streaming path set before the scene is built and
    // stepped, so the start-up code finds them in place.
    WriteFile(DataPath("streaming/admob-adunits.json"), R"({"ISOPEN_FIREBASE":false})");
    Application::SetStreamingAssetsPath(DataPath("streaming"));
    content::BuildMainScene();
    Host.Step();
    Manager = game::GameManager::Instance.Get();
    ASSERT_TRUE(Manager->IsGameStarted());
    // With the stage's component disabled the tests bring in monsters themselves; the later check
    // for exactly one monster after AddMonster counts on no other having appeared.
    Manager->MainScenes->NowScenesManager->SetEnabled(false);
  }
  game::ScenesManager* Stage() const { return Manager->MainScenes->NowScenesManager.Get(); }
  // Returns null when the path has no template, so callers assert on the result before using it.
  // The caller also destroys the copy.
  GameObject* Make(const std::string& path) {
    auto t = Resources::Load<Template>(path);
    return t ? Instantiate(*t) : nullptr;
  }
  game::GameManager* Manager = nullptr;
};

TEST_F(MonsterTemplatesTest, EveryMonsterOfTheTableHasItsOwnCompleteTemplate) {
  // Holds red, green and agent radius for each kind seen so far. Blue is left out, so two kinds
  // that differ in blue alone count as alike, as do two rows that share an ArtID and so load the
  // same template.
  std::set<std::tuple<float, float, float>> looks;
  for (const auto& [id, row] : game::GameModel::Instance()->MonsterConfigDic) {
    const std::string path = "Prefab/Monster/" + std::to_string(row->ArtID);
    SCOPED_TRACE(path);
    GameObject* go = Make(path);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->CompareTag("Monster"));
    auto* item = go->GetComponent<game::MonsterItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->InfoUI && item->HPImage && item->Model && item->FirePoint && item->NavAI && item->Rig);
    EXPECT_EQ(item->Rig->GetGameObject(), go);
    EXPECT_NE(go->GetComponent<Collider>(), nullptr);
    // The HP bar waits for the first hit.
    EXPECT_FALSE(item->InfoUI->ActiveSelf());
    EXPECT_FALSE(item->ModelRendererList.empty());
    ASSERT_TRUE(item->AttackAudio);
    EXPECT_NE(item->AttackAudio->Clip, nullptr);
    ASSERT_NE(item->DieBombVFX, nullptr);
    // The table's projectile speed tells shooters from strikers.
    EXPECT_EQ(item->IsUseGun, row->FireSpeed > 0);
    ASSERT_NE(item->Bullet, nullptr);
    GameObject* shot = Instantiate(*item->Bullet);
    // Strikers have a Bullet template too, so its presence proves nothing about the kind; only a
    // shooter's copy may carry BulletBase, and the check works in both directions.
    EXPECT_EQ(shot->GetComponent<game::BulletBase>() != nullptr, item->IsUseGun);
    Destroy(shot);
    // Told apart by colour or size.
    const Color skin = item->ModelRendererList[0]->SharedMaterial()->MainColor;
    EXPECT_TRUE(looks.insert({skin.r, skin.g, item->NavAI->Radius()}).second) << "looks like another kind";
    Destroy(go);
  }
  Host.Step();
}

TEST_F(MonsterTemplatesTest, ASpawnedMonsterDiesIntoItsBlastAndDropsAndTheBlastGoes) {
  game::GameModel* model = game::GameModel::Instance();
  Manager->AddMonster(4);
  Transform* monsters = Stage()->MonsterList();
  ASSERT_EQ(monsters->ChildCount(), 1);
  // Held as a Ref and not a raw pointer, because the test asks after the kill whether the monster
  // still exists.
  Ref<game::MonsterItem> m = monsters->GetChild(0)->GetGameObject()->GetComponent<game::MonsterItem>();
  Host.Step();
  // Every sound played anywhere in the scene so far.
  auto played = [] {
    int n = 0;
    for (Transform* root : Scene::Roots())
      for (AudioSource* source : root->GetGameObject()->GetComponentsInChildren<AudioSource>(true))
        n += source->PlayCount();
    return n;
  };
  // Taken after the monster's first frame, so that sounds from the start of the game or from
  // spawning do not count against the hit.
  const int before = played();
  // A hit that leaves it standing flashes it and knocks it back without a sound.
  m->Attacked(1, {0, 0, 1});
  EXPECT_TRUE(m->IsFlash);
  EXPECT_EQ(played(), before);
  // The damage is far above the first hit's 1, to kill in one blow. The frame after it comes
  // before the monster is expected to be gone.
  m->Attacked(10000, {0, 0, 1});
  Host.Step();
  EXPECT_FALSE(m);
  int blasts = 0, coins = 0, batteries = 0;
  for (Transform* t : Stage()->VFXList()->Children()) {
    const std::string& name = t->GetGameObject()->Name;
    // Each comparison adds 0 or 1. Blast and drops share one list, so they are told apart by
    // object name, and renaming a template breaks these counts.
    blasts += name == "DieBombVFX";
    coins += name == "Dollar";
    batteries += name == "Battery";
  }
  EXPECT_EQ(blasts, 1);
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(batteries, 1);
  EXPECT_GE(model->DestroyNum, 1.0f);
  // Two seconds is the longest the blast may stay. The drops are free to remain, so the loop looks
  // for the blast's name alone.
  Host.RunSeconds(2);
  for (Transform* t : Stage()->VFXList()->Children()) EXPECT_NE(t->GetGameObject()->Name, "DieBombVFX");
}

TEST_F(MonsterTemplatesTest, PickupsAreTaggedForTheRangeAndCarryTheirKind) {
  struct Case {
    const char* Path;
    int Type;
  };
  for (Case c : {Case{"Prefab/FillReward/Dollar", 1}, Case{"Prefab/FillReward/Battery", 2}}) {
    SCOPED_TRACE(c.Path);
    GameObject* go = Make(c.Path);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->CompareTag("FillReward"));
    auto* item = go->GetComponent<game::FillRewardItem>();
    ASSERT_NE(item, nullptr);
    // The number is what separates the two pickups here: 1 for Dollar and 2 for Battery, under one
    // shared tag.
    EXPECT_EQ(item->FillType, c.Type);
    EXPECT_TRUE(item->rb && item->Model && item->PickUpVFX);
    EXPECT_FALSE(item->PickUpVFX->ActiveSelf());
    EXPECT_NE(go->GetComponent<Collider>(), nullptr);
    Destroy(go);
  }
}

}  // namespace
}  // namespace gametest
