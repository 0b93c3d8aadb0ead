/*
 * Builds the whole arena in code as one object tree and registers the builder as a template under
 * a resource path. BuildStage creates the root with its ScenesManager, lets one helper per group
 * hang ground, walls, buildings, props, air walls and ores under it, then adds start points,
 * lights and music and hands the manager pointers to what it needs. Positions are relative to the
 * stage root, with the floor at kFloorY. Some group nodes sit at floor height and others at the
 * origin, so check the parent before changing a y value. Materials held in function statics are
 * shared by every stage built.
 */
#include "content/Stage/StageTemplate.h"

#include <cmath>
#include <string>

#include "content/Art/ModelKit.h"
#include "content/Art/SpriteArt.h"
#include "content/Stage/StageMusic.h"
#include "content/Stage/StageSounds.h"
#include "content/Templates.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Template.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Destructible.h"
#include "engine/Fx/ParticleSystem.h"
#include "engine/Math/Mathf.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Render/Light.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "game/VFX/DestroyVFX.h"
#include "game/VFX/RotateOnAxis.h"
#include "game/View/Ground/GoldItem.h"
#include "game/View/Ground/GoldTriggerItem.h"
#include "game/View/ScenesItem/AirWallItem.h"
#include "game/View/ScenesItem/ScenesManager.h"
#include "game/View/ScenesItem/StageAmbient.h"
#include "game/View/ScenesItem/StageNavigation.h"

namespace content {

using namespace engine;

namespace {

constexpr const char* kStagePath = "Prefab/Scenes/Scene1";
// The floor's height in the stage; everything stands on it.
constexpr float kFloorY = -12;
// Half the side of the square arena, inside the walls.
constexpr float kHalfSide = 50;
constexpr int kFloorTiles = 25;
constexpr float kWallHeight = 3;
constexpr float kWallThickness = 2;

using Part = ModelKit::PartDef;

std::shared_ptr<Material> Textured(const char* name, Color c, std::shared_ptr<Texture2D> texture) {
  auto m = ModelKit::Lit(name, c);
  m->MainTexture = std::move(texture);
  return m;
}

// A scale of kHalfSide / 5 = 10 stretches the 10-unit plane to 100 units, the full side of the
// arena.
void BuildGround(Transform* stage) {
  static auto floor = Textured("StageFloor", Color::White(), SpriteArt::FloorTiles(kFloorTiles));
  // The plane primitive is 10 × 10.
  GameObject* ground = ModelKit::Part(
      "Ground", stage,
      {.Type = PrimitiveType::Plane, .Position = {0, kFloorY, 0}, .Scale = {kHalfSide / 5, 1, kHalfSide / 5}}, floor);
  ground->SetLayerName("Ground");
  ground->GetComponent<MeshRenderer>()->CastShadows = false;
  // The box is 0.2 thick and centred 0.1 below the plane, so its top is flush with the visible
  // floor. Its 10 × 10 size is in local units and grows with the ground's scale.
  ground->AddComponent<BoxCollider>(Vector3{10, 0.2f, 10}, Vector3{0, -0.1f, 0});
}

// One side of the stone wall: a solid collider with blocks, coping stones and a tower at
// its left end, so the four sides close the corners between them.
void BuildWallSide(Transform* walls, const char* name, Vector3 centre, float yawDegrees) {
  static auto stone = Textured("WallStone", Color::Rgb255(164, 158, 146), SpriteArt::StoneBlocks());
  static auto stoneDark = Textured("WallStoneDark", Color::Rgb255(138, 132, 122), SpriteArt::StoneBlocks());
  static auto coping = ModelKit::Lit("WallCoping", Color::Rgb255(118, 112, 104));
  static auto tower = Textured("WallTower", Color::Rgb255(150, 144, 134), SpriteArt::StoneBlocks());
  static auto towerCap = ModelKit::Lit("WallTowerCap", Color::Rgb255(160, 92, 64));

  GameObject* side = ModelKit::Node(name, walls, centre);
  // Everything below is laid out along the side's local x axis, with its base at y = 0, and this
  // yaw turns the finished side into place.
  side->GetTransform()->SetLocalEulerAngles({0, yawDegrees, 0});
  // The length covers the arena plus the wall's thickness at both ends: 2 * (50 + 2) = 104.
  // Shorter sides would leave the corners open.
  const float length = 2 * (kHalfSide + kWallThickness);
  // One box serves as the collider for the whole side; the blocks and coping stones below get none
  // of their own here.
  side->AddComponent<BoxCollider>(Vector3{length, kWallHeight, kWallThickness}, Vector3{0, kWallHeight / 2, 0});
  Transform* s = side->GetTransform();
  const int blocks = 13;
  // 104 / 13 gives blocks of 8 units, the first centred at x = -48. Each is drawn 0.06 narrower
  // than its slot, which leaves a visible joint.
  const float blockLength = length / blocks;
  for (int i = 0; i < blocks; ++i) {
    const float x = -length / 2 + blockLength * (i + 0.5f);
    ModelKit::Part("Block", s,
                   {.Position = {x, kWallHeight / 2, 0}, .Scale = {blockLength - 0.06f, kWallHeight, kWallThickness}},
                   i % 2 == 0 ? stone : stoneDark);
    ModelKit::Part(
        "Coping", s,
        {.Position = {x, kWallHeight + 0.15f, 0}, .Scale = {blockLength - 0.3f, 0.3f, kWallThickness + 0.3f}}, coping);
  }
  // The cylinder primitive is 2 units high, so its y scale is half the height wanted. Here 2.25
  // gives a tower 4.5 high, and a centre at 2.25 puts its foot on the floor.
  ModelKit::Part("Tower", s,
                 {.Type = PrimitiveType::Cylinder,
                  .Position = {-length / 2, kWallHeight * 0.75f, 0},
                  .Scale = {3.2f, kWallHeight * 0.75f, 3.2f}},
                 tower);
  // The cap is 0.4 high and centred at 4.7, so it rests exactly on the tower's top at 4.5.
  ModelKit::Part("TowerCap", s,
                 {.Type = PrimitiveType::Cylinder,
                  .Position = {-length / 2, kWallHeight * 1.5f + 0.2f, 0},
                  .Scale = {3.6f, 0.2f, 3.6f}},
                 towerCap);
}

void BuildWalls(Transform* stage) {
  GameObject* walls = ModelKit::Node("Walls", stage, {0, kFloorY, 0});
  // This is the wall's centre line, 51 from the middle, so the inner face lies at kHalfSide = 50
  // and the outer one at 52.
  const float at = kHalfSide + kWallThickness / 2;
  // The yaw grows by 90° from side to side, which carries each left-hand tower to a different
  // corner.
  BuildWallSide(walls->GetTransform(), "WallNorth", {0, 0, at}, 0);
  BuildWallSide(walls->GetTransform(), "WallEast", {at, 0, 0}, 90);
  BuildWallSide(walls->GetTransform(), "WallSouth", {0, 0, -at}, 180);
  BuildWallSide(walls->GetTransform(), "WallWest", {-at, 0, 0}, 270);
}

// A boxy building that a blast breaks into debris.
struct BuildingDef {
  // The full size in units, used directly as the scale of a unit cube.
  Vector3 Footprint;  // x, height, z
  float X, Z, YawDegrees;
  Color Wall, Roof;
};

// Wall, roof and rubble materials are made anew for each building, not kept in statics, because
// their colours come from def. The building is a scaled cube, and its roof parts are children that
// inherit that scale.
void BuildBuilding(Transform* parent, const BuildingDef& def) {
  auto wall = Textured("BuildWall", def.Wall, SpriteArt::Facade());
  auto roof = ModelKit::Lit("BuildRoof", def.Roof);
  const Vector3 size = def.Footprint;
  // The cube is centred on its position, so half the height is added to the floor: a building 6
  // high sits at y = -9 and its base at -12.
  GameObject* build = ModelKit::Part(
      "Build", parent,
      {.Position = {def.X, kFloorY + size.y / 2, def.Z}, .Scale = size, .EulerDegrees = {0, def.YawDegrees, 0}}, wall);
  build->Tag = "CanDestroyBuild";
  build->AddComponent<BoxCollider>();
  auto* breaks = build->AddComponent<Destructible>();
  breaks->PiecesX = 4;
  breaks->PiecesY = 4;
  breaks->PiecesZ = 4;
  breaks->DebrisLifetimeSeconds = 6;
  // Broken walls are rubble in the building's colour: the facade's windows belong to the
  // whole wall, not to every chunk of it.
  auto rubble = ModelKit::Lit("BuildRubble", Color{def.Wall.r * 0.85f, def.Wall.g * 0.85f, def.Wall.b * 0.85f, 1});
  // The callback outlives this function, so it captures the shared pointer by value, which keeps
  // the material alive with it. Pieces without a MeshRenderer are passed over.
  breaks->OnPieceMade = [rubble](GameObject* piece) {
    if (auto* r = piece->GetComponent<MeshRenderer>()) r->SetSharedMaterial(rubble);
  };
  // The roof and its rim are in the building's own (scaled) space.
  const float slab = 0.35f / size.y;
  // The cube's top is at local y = 0.5, and half a slab more rests the roof on it. The added 0.3 /
  // size makes an overhang of 0.15 units on each side, so a 5-unit wall gets a 5.3-unit roof.
  ModelKit::Part("Roof", build->GetTransform(),
                 {.Position = {0, 0.5f + slab / 2, 0}, .Scale = {1 + 0.3f / size.x, slab, 1 + 0.3f / size.z}}, roof);
  // The box measures 1.4 × 0.8 × 1.2 units whatever the building's size and stands on the slab.
  // Its x and z offsets are not divided, so they are fractions of the footprint: 0.18 on a 5-unit
  // width is 0.9 units.
  ModelKit::Part("RoofBox", build->GetTransform(),
                 {.Position = {0.18f, 0.5f + slab + 0.4f / size.y, -0.15f},
                  .Scale = {1.4f / size.x, 0.8f / size.y, 1.2f / size.z}},
                 roof);
}

void BuildBuildings(Transform* stage) {
  // This node stays at the stage's origin because BuildBuilding adds kFloorY itself; placing the
  // node at floor height as well would sink the buildings by another 12 units.
  GameObject* builds = ModelKit::Node("Builds", stage);
  const BuildingDef defs[] = {
      {{5, 6, 5}, -9, 12, 0, Color::Rgb255(236, 206, 160), Color::Rgb255(176, 86, 60)},
      {{6, 9, 5}, 8, 19, 0, Color::Rgb255(170, 196, 222), Color::Rgb255(72, 90, 120)},
      {{6, 5, 5}, -1, 21, 0, Color::Rgb255(222, 226, 214), Color::Rgb255(96, 140, 96)},
      {{7, 5, 5}, 14, 4, 0, Color::Rgb255(240, 190, 150), Color::Rgb255(150, 70, 56)},
      {{5, 8, 5}, -20, 28, 0, Color::Rgb255(200, 210, 230), Color::Rgb255(80, 96, 128)},
      {{6, 5, 6}, 24, -18, 0, Color::Rgb255(236, 206, 160), Color::Rgb255(176, 86, 60)},
      {{5, 7, 5}, -26, -14, 0, Color::Rgb255(222, 226, 214), Color::Rgb255(96, 140, 96)},
      {{8, 4, 5}, 2, -30, 0, Color::Rgb255(240, 190, 150), Color::Rgb255(150, 70, 56)},
      {{5, 6, 7}, 30, 26, 0, Color::Rgb255(170, 196, 222), Color::Rgb255(72, 90, 120)},
      {{6, 6, 6}, -34, 36, 0, Color::Rgb255(236, 206, 160), Color::Rgb255(176, 86, 60)},
  };
  for (const BuildingDef& def : defs) BuildBuilding(builds->GetTransform(), def);
}

// Rocks, crates and barrels that give the floor something to read against.
void BuildProps(Transform* stage) {
  static auto rock = ModelKit::Lit("Rock", Color::Rgb255(128, 126, 120));
  static auto rockLight = ModelKit::Lit("RockLight", Color::Rgb255(156, 152, 142));
  static auto crate = ModelKit::Lit("Crate", Color::Rgb255(190, 128, 70));
  static auto crateBand = ModelKit::Lit("CrateBand", Color::Rgb255(120, 78, 44));
  static auto barrel = ModelKit::Lit("Barrel", Color::Rgb255(196, 70, 56));
  static auto barrelHoop = ModelKit::Lit("BarrelHoop", Color::Rgb255(70, 60, 58));
  static auto barrelLid = ModelKit::Lit("BarrelLid", Color::Rgb255(226, 200, 120));
  static auto bush = ModelKit::Lit("Bush", Color::Rgb255(92, 150, 72));
  static auto bushLight = ModelKit::Lit("BushLight", Color::Rgb255(120, 176, 86));

  // The node sits at floor height, so the y values in the table below are heights above the floor.
  GameObject* props = ModelKit::Node("Props", stage, {0, kFloorY, 0});
  Transform* p = props->GetTransform();
  struct Placed {
    // Euler is applied to rocks and crates only; barrels and bushes are built without it, so a
    // rotation entered for them has no effect.
    Vector3 At, Scale, Euler;
    int Kind;  // 0 rock, 1 light rock, 2 crate, 3 barrel, 4 bush, 5 light bush
  };
  const Placed placed[] = {
      {{4.5f, 0.35f, 7}, {1.6f, 0.9f, 1.3f}, {0, 20, 10}, 0},
      {{5.6f, 0.25f, 6.2f}, {0.9f, 0.6f, 0.8f}, {10, 50, 0}, 1},
      {{-5.5f, 0.6f, 3.5f}, {1.2f, 1.2f, 1.2f}, {0, 15, 0}, 2},
      {{-4.6f, 0.45f, 5}, {0.9f, 0.9f, 0.9f}, {0, -20, 0}, 2},
      {{4.2f, 0.6f, -2.6f}, {0.9f, 0.6f, 0.9f}, {}, 3},
      {{5.1f, 0.6f, -1.9f}, {0.9f, 0.6f, 0.9f}, {}, 3},
      {{-6, 0.5f, -4}, {1.6f, 1.1f, 1.5f}, {}, 4},
      {{-6.8f, 0.45f, -3.2f}, {1.1f, 0.9f, 1.1f}, {}, 5},
      {{1.5f, 0.5f, 14}, {1.8f, 1.1f, 1.6f}, {}, 4},
      {{-1, 0.3f, 17}, {1.4f, 0.7f, 1.2f}, {0, 60, 0}, 0},
      {{-12, 0.5f, 0}, {2.2f, 1.2f, 1.8f}, {0, 30, 0}, 0},
      {{11, 0.5f, 10}, {1.6f, 1.1f, 1.5f}, {}, 5},
      {{-14, 0.6f, 20}, {1.2f, 1.2f, 1.2f}, {0, 40, 0}, 2},
      {{18, 0.5f, -6}, {1.8f, 1.0f, 1.6f}, {0, 10, 0}, 1},
      {{-18, 0.5f, -30}, {2, 1.2f, 1.8f}, {}, 4},
      {{20, 0.5f, 36}, {2.4f, 1.3f, 2}, {0, 70, 0}, 0},
  };
  for (const Placed& q : placed) {
    // Only crates and barrels are given colliders here, while rocks and bushes are added as plain
    // parts.
    switch (q.Kind) {
      case 0:
      case 1:
        ModelKit::Part("Rock", p,
                       {.Type = PrimitiveType::Sphere, .Position = q.At, .Scale = q.Scale, .EulerDegrees = q.Euler},
                       q.Kind == 0 ? rock : rockLight);
        break;
      case 2: {
        GameObject* box =
            ModelKit::Part("Crate", p, {.Position = q.At, .Scale = q.Scale, .EulerDegrees = q.Euler}, crate);
        // The band is a child of the crate, so its scale is relative: 4% wider than the crate, to
        // show outside its faces, and a fifth of its height.
        ModelKit::Part("Band", box->GetTransform(), {.Scale = {1.04f, 0.2f, 1.04f}}, crateBand);
        box->AddComponent<BoxCollider>();
        break;
      }
      case 3: {
        // With the 2-unit cylinder, a y scale of 0.6 makes a barrel 1.2 high, and its centre at
        // 0.6 stands it on the floor.
        GameObject* drum =
            ModelKit::Part("Barrel", p, {.Type = PrimitiveType::Cylinder, .Position = q.At, .Scale = q.Scale}, barrel);
        Transform* d = drum->GetTransform();
        // In the barrel's local space the body runs from y = -1 to 1, so the hoops sit a little
        // over halfway to each end and the lid at 1 lies on the top.
        for (float y : {-0.55f, 0.55f})
          ModelKit::Part("Hoop", d,
                         {.Type = PrimitiveType::Cylinder, .Position = {0, y, 0}, .Scale = {1.06f, 0.08f, 1.06f}},
                         barrelHoop);
        ModelKit::Part("Lid", d, {.Type = PrimitiveType::Cylinder, .Position = {0, 1, 0}, .Scale = {0.7f, 0.03f, 0.7f}},
                       barrelLid);
        // The size is that of the unscaled cylinder, 2 high; the barrel's own scale then fits it
        // to the drawn shape.
        drum->AddComponent<BoxCollider>(Vector3{1, 2, 1});
        break;
      }
      // Any kind other than 0 to 3 ends up here, and everything except 4 gets the light bush
      // material.
      default:
        ModelKit::Part("Bush", p, {.Type = PrimitiveType::Sphere, .Position = q.At, .Scale = q.Scale},
                       q.Kind == 4 ? bush : bushLight);
        break;
    }
  }
}

// Invisible walls standing tall over the stone ones, so nothing is pushed out of the arena.
void BuildAirWalls(Transform* stage) {
  GameObject* walls = ModelKit::Node("AirWalls", stage, {0, kFloorY, 0});
  constexpr float kHeight = 24;
  // Same centre line and length as the stone walls, so the two coincide in plan. The centres lie
  // at half of kHeight, so the air walls rise from the floor to 24 units, eight times the stone
  // height.
  const float at = kHalfSide + kWallThickness / 2;
  const float length = 2 * (kHalfSide + kWallThickness);
  const struct {
    const char* Name;
    Vector3 Centre, Size;
  } sides[] = {
      {"AirWallNorth", {0, kHeight / 2, at}, {length, kHeight, kWallThickness}},
      {"AirWallSouth", {0, kHeight / 2, -at}, {length, kHeight, kWallThickness}},
      {"AirWallEast", {at, kHeight / 2, 0}, {kWallThickness, kHeight, length}},
      {"AirWallWest", {-at, kHeight / 2, 0}, {kWallThickness, kHeight, length}},
  };
  for (const auto& side : sides) {
    GameObject* wall = ModelKit::Node(side.Name, walls->GetTransform(), side.Centre);
    // Scaled here as well as by the wall itself, so the walkable surface, built as the
    // stage is created, already sees the walls at their size.
    wall->GetTransform()->SetLocalScale(side.Size);
    wall->AddComponent<game::AirWallItem>()->Size = side.Size;
    // The collider keeps its default size and takes its extent from the scale set above.
    wall->AddComponent<BoxCollider>();
  }
}

// The burst of gold sparks when an ore opens.
std::shared_ptr<Template> OreBurst() {
  // The template object is made once and shared by all the ores; the lambda inside it describes
  // how to build one burst.
  static auto burst = std::make_shared<Template>(Template{"OreBurst", [] {
    GameObject* root = GameObject::Create("OreBurst");
    GameObject* sparks = ModelKit::Node("Sparks", root->GetTransform(), {0, 1, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->RandomSeed = 77;
    ps->Looping = false;
    ps->Duration = 1.2f;
    // The longest-lived spark lasts 1.1 s, so the burst has finished before the root's DestroyTime
    // of 1.2 s. Raise both together, or the last sparks are cut off.
    ps->StartLifetime = {0.6f, 1.1f};
    ps->StartSpeed = {3, 7};
    ps->StartSize = {0.2f, 0.45f};
    ps->StartColor = Color::Rgb255(255, 226, 90);
    ps->GravityModifier = 0.8f;
    ps->SimulationSpace = ParticleSimulationSpace::World;
    // There is no steady emission: all 40 sparks come from the single burst at time 0.
    // MaxParticles matches that count, so a larger burst needs a larger limit too.
    ps->RateOverTime = 0;
    ps->Bursts.push_back({.Time = 0, .Count = 40});
    ps->MaxParticles = 40;
    ps->Shape = ParticleShape::Sphere;
    ps->Radius = 0.8f;
    ps->ColorOverLifetimeEnabled = true;
    // The end colour has zero alpha, so the sparks fade out instead of vanishing at full strength.
    ps->ColorOverLifetime = Gradient::Between(Color::Rgb255(255, 246, 170), Color(1, 0.7f, 0.1f, 0));
    root->AddComponent<game::DestroyVFX>()->DestroyTime = 1.2f;
    return root;
  }});
  return burst;
}

struct OreDef {
  const char* Name;
  float X, Z;
  // Points is the number of active trigger points, counted from the first one in the ring. It has
  // to stay within GoldItem::kTriggerPoints, since no more than that are built.
  int Gold, Points;
  float Score;
};

// A gold ore: a cluster of glittering yellow rocks with its eight trigger points in a ring
// round it under "TriggerList", each a small trigger that the robot's digging feet open; the
// ore pays once the active ones have all been touched.
void BuildGoldOre(Transform* ores, const OreDef& def) {
  static auto gold = ModelKit::Lit("GoldOre", Color::Rgb255(255, 200, 40), Color::Rgb255(90, 60, 0));
  static auto goldLight = ModelKit::Lit("GoldOreLight", Color::Rgb255(255, 236, 120), Color::Rgb255(140, 110, 20));
  static auto bed = ModelKit::Lit("GoldOreBed", Color::Rgb255(120, 104, 86));
  static auto glint = ModelKit::Unlit("GoldGlint", Color::Rgb255(255, 255, 220));
  static auto mark = ModelKit::Unlit("GoldPointMark", Color::Rgb255(200, 160, 40));
  static auto sign = ModelKit::Unlit("GoldPointSign", Color::Rgb255(255, 250, 160));
  GameObject* ore = ModelKit::Node(def.Name, ores, {def.X, kFloorY, def.Z});
  // The active points (the first ones, 45° apart) face the arena's centre, where runs start:
  // a small ore opens as the robot walks straight into it, a big one wants walking round.
  const float towardCentre = std::atan2(-def.X, -def.Z) * Mathf::Rad2Deg;
  // Active points span (Points - 1) * 45°, so turning back by half of that centres them on the
  // direction to the middle. GoldOre1 at (8, 9) with 2 points faces about -138.4°, and is turned
  // to -160.9°, which puts its points at -160.9° and -115.9°, one on each side of that line.
  ore->GetTransform()->SetLocalEulerAngles({0, towardCentre - (def.Points - 1) * 22.5f, 0});
  Transform* o = ore->GetTransform();
  GameObject* model = ModelKit::Node("Model", o);
  Transform* m = model->GetTransform();
  ModelKit::Part("Bed", m, {.Type = PrimitiveType::Sphere, .Position = {0, 0.1f, 0}, .Scale = {2.6f, 0.5f, 2.3f}}, bed);
  const struct {
    Vector3 At, Scale, Euler;
    bool Light;
  } rocks[] = {
      {{0, 0.55f, 0}, {1.2f, 1.3f, 1.1f}, {10, 20, 35}, false},
      {{0.7f, 0.4f, 0.3f}, {0.8f, 0.9f, 0.7f}, {30, 60, 10}, true},
      {{-0.6f, 0.35f, 0.4f}, {0.7f, 0.7f, 0.8f}, {-20, 10, 40}, false},
      {{0.1f, 0.35f, -0.7f}, {0.7f, 0.8f, 0.6f}, {45, 30, 0}, true},
  };
  for (const auto& r : rocks)
    ModelKit::Part("Rock", m, {.Type = PrimitiveType::Cube, .Position = r.At, .Scale = r.Scale, .EulerDegrees = r.Euler},
                   r.Light ? goldLight : gold);
  // A glint that turns slowly on the top rock.
  GameObject* sparkle = ModelKit::Part(
      "Glint", m,
      {.Type = PrimitiveType::Cube, .Position = {0.05f, 1.35f, 0}, .Scale = {0.16f, 0.16f, 0.16f}, .EulerDegrees = {45, 0, 45}},
      glint);
  auto* spin = sparkle->AddComponent<game::RotateOnAxis>();
  spin->rotateY = true;
  spin->speedY = 90;
  spin->speedZ = 40;
  // The solid box reaches 1.1 units out in x and 1.0 in z, while the trigger points stand 1.7 out,
  // so the rocks block the robot without hiding the points inside the collider.
  ore->AddComponent<BoxCollider>(Vector3{2.2f, 1.6f, 2.0f}, Vector3{0, 0.8f, 0});
  auto* chime = ore->AddComponent<AudioSource>();
  chime->Clip = OrePayoutSound();

  GameObject* points = ModelKit::Node("TriggerList", o);
  // The triggers exist before the GoldItem they must point to, so they are collected here and
  // linked at the end.
  std::vector<game::GoldTriggerItem*> triggers;
  for (int i = 0; i < game::GoldItem::kTriggerPoints; ++i) {
    // The angle is measured from local +z towards +x, the same convention as the yaw above: i = 2
    // gives 90° and the position (1.7, 0.6, 0). Steps of 45° close the ring only with eight
    // points.
    const float a = i * 45 * Mathf::Deg2Rad;
    GameObject* point = ModelKit::Node(("Trigger" + std::to_string(i + 1)).c_str(), points->GetTransform(),
                                       {1.7f * std::sin(a), 0.6f, 1.7f * std::cos(a)});
    point->AddComponent<SphereCollider>(0.6f)->SetIsTrigger(true);
    // The point is 0.6 above the floor, so -0.57 puts the disc's centre at 0.03 and its underside
    // at 0.01, just clear of the floor, where coplanar faces would flicker.
    ModelKit::Part("Mark", point->GetTransform(),
                   {.Type = PrimitiveType::Cylinder, .Position = {0, -0.57f, 0}, .Scale = {0.5f, 0.02f, 0.5f}}, mark);
    GameObject* touched = ModelKit::Part(
        "TriggerSign", point->GetTransform(),
        {.Type = PrimitiveType::Cube, .Position = {0, 0.2f, 0}, .Scale = {0.3f, 0.3f, 0.3f}, .EulerDegrees = {45, 0, 45}},
        sign);
    // The sign starts hidden, and the trigger component of the same point receives the pointer to
    // it.
    touched->SetActive(false);
    auto* trigger = point->AddComponent<game::GoldTriggerItem>();
    trigger->TriggerSign = touched;
    triggers.push_back(trigger);
  }
  auto* item = ore->AddComponent<game::GoldItem>();
  item->Gold = def.Gold;
  item->DestroyScore = def.Score;
  item->TriggerNum = def.Points;
  item->HaveAtVFX = OreBurst();
  // Gives every trigger in the ring, active or not, its way back to the ore.
  for (auto* t : triggers) t->GoldItem = item;
}

void BuildGoldOres(Transform* stage) {
  // Left at the stage's origin, because BuildGoldOre adds the floor height to each ore.
  GameObject* ores = ModelKit::Node("GoldOres", stage);
  // The ores are listed by growing distance from the centre, from about 12 to 48 units, and gold,
  // points and score rise with it.
  const OreDef defs[] = {
      {"GoldOre1", 8, 9, 50, 2, 2},
      {"GoldOre2", -16, 10, 80, 3, 3},
      {"GoldOre3", 22, 18, 120, 4, 4},
      {"GoldOre4", -24, -28, 150, 5, 5},
      {"GoldOre5", 34, -34, 200, 6, 6},
  };
  for (const OreDef& def : defs) BuildGoldOre(ores->GetTransform(), def);
}

GameObject* BuildStage() {
  // One sky material is made on first use and shared by later stages, so changing it at run time
  // would show in all of them.
  static auto daySky = [] {
    auto m = ModelKit::Lit("DaySky", Color::White());
    m->Shader = ShaderKind::Sky;
    m->SkyTop = Color::Rgb255(96, 154, 224);
    m->SkyHorizon = Color::Rgb255(218, 232, 236);
    m->SkyBottom = Color::Rgb255(186, 196, 160);
    return m;
  }();

  GameObject* root = GameObject::Create("Scene1");
  auto* stage = root->AddComponent<game::ScenesManager>();
  Transform* t = root->GetTransform();

  BuildGround(t);
  BuildWalls(t);
  BuildBuildings(t);
  BuildProps(t);
  BuildAirWalls(t);
  BuildGoldOres(t);

  // Close together round the arena's centre, so that the opening view sees the robot on
  // whichever of them the run starts.
  const Vector3 startPoints[] = {{0, kFloorY, 0}, {-2.5f, kFloorY, 1.5f}, {2.5f, kFloorY, 1.5f}};
  int n = 1;
  // The points are named StartPoint1 to StartPoint3 and enter the manager's list in the same
  // order.
  for (Vector3 p : startPoints)
    stage->StartPointList.emplace_back(ModelKit::Node(("StartPoint" + std::to_string(n++)).c_str(), t, p));

  // Warm afternoon sun from behind the camera's left shoulder, so the faces the camera sees are lit.
  GameObject* day = ModelKit::Node("DayLight", t, {0, 30, 0});
  day->GetTransform()->SetLocalEulerAngles({52, 35, 0});
  auto* sun = day->AddComponent<Light>();
  sun->LightColor = Color::Rgb255(255, 238, 210);
  sun->Intensity = 0.78f;
  // Each light object carries its own ambient and fog component, so those values are kept with the
  // light they belong to.
  auto* dayAir = day->AddComponent<game::StageAmbient>();
  dayAir->Ambient = Color::Rgb255(104, 108, 118);
  // Fog in the colour of the sky's horizon lets distant walls melt into the sky; change the two
  // together.
  dayAir->FogColor = daySky->SkyHorizon;
  dayAir->FogStart = 45;
  dayAir->FogEnd = 130;

  GameObject* night = ModelKit::Node("NightLight", t, {0, 30, 0});
  night->GetTransform()->SetLocalEulerAngles({60, 20, 0});
  auto* moon = night->AddComponent<Light>();
  moon->LightColor = Color{0.45f, 0.55f, 0.9f, 1};
  moon->Intensity = 0.3f;
  auto* nightAir = night->AddComponent<game::StageAmbient>();
  nightAir->Ambient = Color::Rgb255(30, 40, 82);
  nightAir->FogColor = Color::Rgb255(12, 18, 40);
  // The night fog starts and ends nearer than the day's, 30 to 90 against 45 to 130, so less of
  // the arena can be seen.
  nightAir->FogStart = 30;
  nightAir->FogEnd = 90;
  // Only the day light is active when a stage is built; the manager gets pointers to both below.
  night->SetActive(false);

  GameObject* music = ModelKit::Node("BGM", t);
  auto* bgm = music->AddComponent<AudioSource>();
  // The loop is synthesised by the first stage that asks for it, and later stages reuse the clip.
  bgm->Clip = StageMusicLoop();
  bgm->Loop = true;
  // Each run's stage starts its own music; the result screen pauses it.
  bgm->PlayOnAwake = true;
  bgm->SetVolume(0.45f);

  stage->DayLight = day;
  stage->NightLight = night;
  stage->BGM = bgm;
  stage->SkyBox = daySky;
  root->AddComponent<game::StageNavigation>();
  return root;
}

}  // namespace

// BuildStage is passed as a function, not as a finished stage.
std::shared_ptr<Template> StageTemplate() { return Templates::RegisterOnce(kStagePath, BuildStage); }

}  // namespace content
