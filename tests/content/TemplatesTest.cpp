#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/Effects/MonsterEffects.h"
#include "content/Monsters/MonsterTemplates.h"
#include "content/Monsters/Pickups.h"
#include "content/Projectiles/Projectiles.h"
#include "content/Stage/StageTemplate.h"
#include "content/Templates.h"
#include "content/Weapons/WeaponTemplates.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Template.h"
#include "engine/Resources/Resources.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;

namespace {

using TemplatesTest = GameTest;

std::shared_ptr<Template> Registered(const std::string& path) { return Resources::Load<Template>(path); }

// Every way content registers templates, by a path it registers.
struct Registrar {
  const char* Path;
  std::function<void()> Register;
};
const Registrar kRegistrars[] = {
    {"Prefab/Monster/3", [] { content::RegisterMonsterTemplates(); }},
    {"Prefab/Equip/Weapon/5", [] { content::WeaponTemplates::RegisterAll(); }},
    {"Prefab/FillReward/Battery", [] { content::RegisterPickupTemplates(); }},
    {"Prefab/Scenes/Scene1", [] { content::StageTemplate(); }},
    {"Prefab/Bullet/PlayerBullet9", [] { content::Projectiles::PlayerBullet(9); }},
    {"Prefab/VFX/MonsterStrike", [] { content::MonsterEffects::Strike(); }},
    {"Prefab/VFX/MonsterDie4", [] { content::MonsterEffects::DeathBlast(4, Color::White(), 1); }},
};

TEST_F(TemplatesTest, ATemplateRegisteredFirstIsKeptAndASecondRegistrationChangesNothing) {
  for (const Registrar& r : kRegistrars) {
    SCOPED_TRACE(r.Path);
    // Put in before the real registration and compared by pointer afterwards, so a replacement
    // under the same path would still show.
    auto standIn = std::make_shared<Template>(Template{r.Path, [] { return GameObject::Create("StandIn"); }});
    Resources::Register<Template>(r.Path, standIn);
    r.Register();
    EXPECT_EQ(Registered(r.Path), standIn) << "a test's stand-in stays in place";
    Resources::Clear();

    r.Register();
    const auto first = Registered(r.Path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Path, r.Path);
    r.Register();
    EXPECT_EQ(Registered(r.Path), first) << "called again, the same template";
    // Leaves nothing behind for the next row, which has to start with its path free.
    Resources::Clear();
  }
}

TEST_F(TemplatesTest, RegisterOnceHandsOutWhatThePathHolds) {
  int built = 0;
  const auto build = [&built] {
    ++built;
    return GameObject::Create("Thing");
  };
  const auto first = content::Templates::RegisterOnce("Prefab/Thing", build);
  // This builder gives its object another name, so the name instantiated below tells which of the
  // two was kept.
  const auto again = content::Templates::RegisterOnce("Prefab/Thing", [] { return GameObject::Create("Other"); });
  EXPECT_EQ(again, first);
  EXPECT_EQ(Registered("Prefab/Thing"), first);
  EXPECT_EQ(built, 0) << "registering builds nothing";
  EXPECT_EQ(Instantiate(*again)->Name, "Thing");
  EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace gametest
