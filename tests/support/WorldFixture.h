#pragma once
#include <filesystem>
#include <memory>

#include "content/MainScene.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Template.h"
#include "engine/Resources/Resources.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Equip/Weapon/WeaponBase.h"
#include "game/View/FillReward/FillRewardItem.h"
#include "game/View/Monster/MonsterItem.h"
#include "game/View/Player/Player.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/UIView/MainGameScenes.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

// A weapon that remembers the item it was set up with.
class ProbeWeapon : public game::WeaponBase {
 public:
  void InitEquip(std::shared_ptr<game::EquipData> equip) override { Equip = std::move(equip); }
  std::shared_ptr<game::EquipData> Equip;
};

// The main scene built and created (no frame run yet), with a stage loaded and simple
// templates for every monster, weapon and pickup path the shipped tables name.
class WorldTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Analytics switched off: the first frame that runs starts the game, deterministically.
    std::filesystem::create_directories(DataPath("streaming"));
    WriteFile(DataPath("streaming/admob-adunits.json"), R"({"ISOPEN_FIREBASE":false})");
    engine::Application::SetStreamingAssetsPath(DataPath("streaming"));
    for (int art = 1; art <= 14; ++art) {
      Register("Prefab/Monster/" + std::to_string(art), [] {
        auto* go = engine::GameObject::Create("Monster");
        go->Tag = "Monster";
        go->AddComponent<game::MonsterItem>();
        return go;
      });
      Register("Prefab/Equip/Weapon/" + std::to_string(art), [] {
        auto* go = engine::GameObject::Create("Weapon");
        go->AddComponent<ProbeWeapon>();
        return go;
      });
    }
    for (const char* pickup : {"Prefab/FillReward/Dollar", "Prefab/FillReward/Battery"}) {
      std::string name = pickup;
      Register(pickup, [name] {
        auto* go = engine::GameObject::Create(name.substr(name.rfind('/') + 1));
        go->Tag = "FillReward";
        go->AddComponent<game::FillRewardItem>();
        return go;
      });
    }
  }

  void BuildWorld() {
    content::BuildMainScene();
    Manager = game::GameManager::Instance.Get();
    Model = Manager->gameModel;
  }
  void BuildWorldWithStage() {
    BuildWorld();
    Manager->LoadScenes(1);
  }

  // The equipment table without one row, as when that row failed to load.
  void DropEquipRow(int id) {
    game::ConfigDic<game::EquipConfigData> without;
    for (const auto& [key, row] : Model->EquipConfigDic)
      if (key != id) without.Set(key, row);
    Model->EquipConfigDic = std::move(without);
  }

  static void Register(const std::string& path, std::function<engine::GameObject*()> build) {
    engine::Resources::Register<engine::Template>(path, std::make_shared<engine::Template>(engine::Template{path, build}));
  }
  game::ScenesManager* Stage() const { return Manager->MainScenes->NowScenesManager.Get(); }
  game::Player* Robot() const { return Manager->MainScenes->Player(); }
  engine::Transform* Mount(int holeID) const { return Robot()->EquipHoleList->GetChild(holeID - 11); }

  game::GameManager* Manager = nullptr;
  game::GameModel* Model = nullptr;
};

}  // namespace gametest
