/*
 * Blows up box-shaped buildings and checks which ones break, what debris they leave and how they
 * become whole again. A Bomb reaches the Destructible objects within its radius and layer mask. A
 * broken building stays in the scene with its renderer and collider off while separate pieces take
 * its place, and Reset removes the pieces and switches both back on. Time for delays, flying
 * debris and expiry comes from RunFor.
 */
#include <vector>

#include "engine/Fx/Bomb.h"
#include "engine/Fx/Destructible.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/MeshRenderer.h"
#include "tests/engine/Fx/FxFixture.h"

namespace fxtest {
namespace {

// A stage with ground at y = -12 and destructible buildings standing on it.
class BombTest : public FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayerName("Ground");
    // The box is 1 high, so a centre at -12.5 puts its top at y = -12.
    ground->GetTransform()->SetPosition({0, -12.5f, 0});
    ground->AddComponent<BoxCollider>(Vector3{100, 1, 100});
  }

  static Destructible* MakeBuilding(const char* name, Vector3 base) {
    GameObject* go = GameObject::Create(name);
    go->Tag = "CanDestroyBuild";
    // The building is 6 high and placed by its centre, so raising it by 3 stands it on base: from
    // y = -12 up to -6 on this ground.
    go->GetTransform()->SetPosition(base + Vector3{0, 3, 0});
    go->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), std::make_shared<Material>());
    go->GetTransform()->SetLocalScale({2, 6, 2});
    go->AddComponent<BoxCollider>();
    return go->AddComponent<Destructible>();
  }

  // Only places and sets up the bomb; nothing happens until Explode is called.
  static Bomb* MakeBomb(Vector3 at, float radius = 5.0f) {
    GameObject* go = GameObject::Create("Shell");
    go->GetTransform()->SetPosition(at);
    auto* bomb = go->AddComponent<Bomb>();
    bomb->Radius = radius;
    bomb->Force = 8.0f;
    return bomb;
  }
};

TEST_F(BombTest, BlastBreaksABuildingIntoDebrisOnItsLayerAndResetRestoresIt) {
  Destructible* building = MakeBuilding("House", {0, -12, 0});
  Destructible* farAway = MakeBuilding("FarHouse", {30, -12, 0});
  host.Step();
  // The near wall of House is at x = 1, 2 from the blast and within the radius of 5. FarHouse
  // begins at x = 29.
  Bomb* bomb = MakeBomb({3, -11, 0});
  bomb->Explode(0.0f);

  ASSERT_TRUE(building->IsBroken());
  EXPECT_FALSE(farAway->IsBroken());
  EXPECT_FALSE(building->GetComponent<MeshRenderer>()->Enabled());
  EXPECT_FALSE(building->GetComponent<BoxCollider>()->Enabled());
  const int debrisLayer = Layers::NameToLayer("BulidDebris");
  // NameToLayer gives -1 for an unknown name, so this also shows that the debris layer is
  // registered by now.
  ASSERT_GE(debrisLayer, 0);
  const std::vector<GameObject*> debris = building->Debris();
  ASSERT_EQ(debris.size(), 12u);
  std::vector<float> startX;
  for (GameObject* piece : debris) {
    EXPECT_EQ(piece->Layer, debrisLayer);
    EXPECT_NE(piece->GetComponent<Rigidbody>(), nullptr);
    EXPECT_NE(piece->GetComponent<BoxCollider>(), nullptr);
    EXPECT_NE(piece->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(piece->Tag, "Untagged");  // debris is no building for projectiles
    const Vector3 p = piece->GetTransform()->Position();
    // Pieces start inside the space of the house, 2 wide around x = 0 and between y = -12 and -6.
    EXPECT_LE(std::fabs(p.x), 1.0f);
    EXPECT_GE(p.y, -12.0f);
    EXPECT_LE(p.y, -6.0f);
    startX.push_back(p.x);
  }

  RunFor(0.3f);
  // The bomb went off on the +x side, so each piece must have moved towards -x.
  for (size_t i = 0; i < debris.size(); ++i) EXPECT_LT(debris[i]->GetTransform()->Position().x, startX[i]) << i;
  // The debris is what physics now finds where the house stood, on its own layer.
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::OverlapSphere({0, -9, 0}, 4.0f, Layers::GetMask({"BulidDebris"})).empty());

  // Taken before Reset, because a Ref can tell that its object is gone and a raw pointer cannot.
  std::vector<Ref<GameObject>> pieces(debris.begin(), debris.end());
  building->Reset();
  // The pieces disappear at the end of a frame, so the step must come before the Refs are checked.
  host.Step();
  EXPECT_FALSE(building->IsBroken());
  EXPECT_TRUE(building->Debris().empty());
  for (const auto& piece : pieces) EXPECT_FALSE(piece);
  EXPECT_TRUE(building->GetComponent<MeshRenderer>()->Enabled());
  EXPECT_TRUE(building->GetComponent<BoxCollider>()->Enabled());
  RaycastHit hit;
  // With the house's collider still off, the ray would pass the roof and reach the ground at -12.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::Down(), hit));
  EXPECT_NEAR(hit.Point.y, -6.0f, 1e-3f);  // the whole house's roof again

  // Whole again, it breaks again.
  bomb->Explode(0.0f);
  EXPECT_TRUE(building->IsBroken());
  EXPECT_EQ(building->Debris().size(), 12u);
}

TEST_F(BombTest, DelayLayerMaskAndReach) {
  Destructible* house = MakeBuilding("House", {0, -12, 0});
  // Its wall is at x = -2, well inside the radius, so only the layer mask can spare it.
  Destructible* shielded = MakeBuilding("Shielded", {-3, -12, 0});
  shielded->GetGameObject()->SetLayerName("Shielded");
  Destructible* edge = MakeBuilding("Edge", {7, -12, 0});  // its wall 6 from the blast
  host.Step();
  Bomb* bomb = MakeBomb({0, -11, 0});
  // The inverted mask takes in every layer except Shielded.
  bomb->LayerMask = ~Layers::GetMask({"Shielded"});
  bomb->Explode(0.5f);
  // Stops 0.05 s short of the delay; the next 0.1 s carries it past.
  RunFor(0.45f);
  EXPECT_FALSE(house->IsBroken());
  RunFor(0.1f);
  EXPECT_TRUE(house->IsBroken());
  EXPECT_FALSE(shielded->IsBroken());
  EXPECT_FALSE(edge->IsBroken());
  EXPECT_EQ(bomb->ExplosionCount(), 1);
}

TEST_F(BombTest, PiecesCanBeDressedAndExpire) {
  Destructible* house = MakeBuilding("House", {0, -12, 0});
  // 2 · 2 · 2 gives the 8 pieces expected below. The counts are set before the blast, since the
  // pieces are made when the house breaks.
  house->PiecesX = house->PiecesY = house->PiecesZ = 2;
  house->DebrisLifetimeSeconds = 1.0f;
  std::vector<Ref<GameObject>> dressed;
  // Runs once for each piece during the break, so it must be in place before the bomb goes off.
  house->OnPieceMade = [&](GameObject* piece) { dressed.emplace_back(piece); };
  host.Step();
  MakeBomb({0, -11, 2})->Explode();
  ASSERT_EQ(dressed.size(), 8u);
  // Goes just past the lifetime of 1 s, after which the pieces remove themselves.
  RunFor(1.1f);
  for (const auto& piece : dressed) EXPECT_FALSE(piece);
  EXPECT_TRUE(house->IsBroken());  // gone debris does not make it whole
}

}  // namespace
}  // namespace fxtest
