/*
 * Keeps a registry of enabled breakable bodies and swaps a body for a grid of physics pieces and
 * back. Break measures the box, switches off renderers and colliders while noting them in hidden_,
 * then fills debris_ with pieces and gives each an impulse through Push. Reset undoes this from
 * the same two lists. DistanceTo shares LocalBox with Break, so the range test and the pieces
 * agree on the body's extent.
 */
#include "engine/Fx/Destructible.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Layers.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/MeshRenderer.h"

namespace engine {

namespace {
std::vector<Destructible*>& Registry() {
  static std::vector<Destructible*> all;
  return all;
}
// Pieces are a little smaller than their cells so that they start apart instead of
// pressed together.
constexpr float kPieceFill = 0.96f;
}  // namespace

const std::vector<Destructible*>& Destructible::All() { return Registry(); }

void Destructible::OnEnable() { Registry().push_back(this); }

void Destructible::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Destructible::OnDestroy() {
  // Pieces hang under the body's parent, not under the body, so they have to be destroyed
  // explicitly.
  for (auto& piece : debris_)
    if (piece) engine::Destroy(piece.Get());
  debris_.clear();
}

void Destructible::LocalBox(Vector3& centre, Vector3& size) const {
  if (auto* box = GetComponent<BoxCollider>()) {
    centre = box->Center();
    size = box->Size();
    return;
  }
  if (auto* renderer = GetComponent<MeshRenderer>(); renderer && renderer->MeshData) {
    const Vector3 lo = renderer->MeshData->BoundsMin();
    const Vector3 hi = renderer->MeshData->BoundsMax();
    centre = (lo + hi) * 0.5f;
    size = hi - lo;
    return;
  }
  centre = Vector3::Zero();
  size = Vector3::One();
}

float Destructible::DistanceTo(Vector3 worldPoint) const {
  Vector3 centre, size;
  LocalBox(centre, size);
  const Transform* t = GetTransform();
  // In the body's frame the box is axis-aligned; scale it back to world lengths per axis.
  const Vector3 local = t->InverseTransformPoint(worldPoint) - centre;
  const Vector3 scale = t->LossyScale();
  const Vector3 half = size * 0.5f;
  // A point 0.5 past the face in local x, on a body scaled by 3, is 1.5 world units outside; an
  // axis on which the point is within the box gives 0.
  const Vector3 outside{std::max(0.0f, std::fabs(local.x) - half.x) * std::fabs(scale.x),
                        std::max(0.0f, std::fabs(local.y) - half.y) * std::fabs(scale.y),
                        std::max(0.0f, std::fabs(local.z) - half.z) * std::fabs(scale.z)};
  return outside.Magnitude();
}

std::vector<GameObject*> Destructible::Debris() const {
  std::vector<GameObject*> out;
  for (const auto& piece : debris_)
    if (piece && !piece->IsDestroyPending()) out.push_back(piece.Get());
  return out;
}

void Destructible::Push(Rigidbody* body, Vector3 centre, float force, float radius) const {
  Vector3 away = body->GetTransform()->Position() - centre;
  const float distance = away.Magnitude();
  // Straight up when the blast sits on the piece; always a little lift, as blasts throw.
  away = distance > 1e-4f ? away / distance : Vector3::Up();
  // The lift is shorter than the unit vector it is added to, so the sum can't be zero and has a
  // direction to normalise.
  away = (away + Vector3::Up() * 0.3f).Normalized();
  // Full force at the centre, half at radius and beyond: with radius 5 and distance 2.5 the factor
  // is 0.75. A radius of 0 or less means no falloff.
  const float falloff = radius > 0.0f ? 1.0f - 0.5f * std::clamp(distance / radius, 0.0f, 1.0f) : 1.0f;
  body->AddForce(away * (force * falloff), ForceMode::Impulse);
}

void Destructible::Break(Vector3 centre, float force, float radius) {
  if (broken_) {
    for (GameObject* piece : Debris())
      if (auto* body = piece->GetComponent<Rigidbody>()) Push(body, centre, force, radius);
    return;
  }
  broken_ = true;

  Vector3 boxCentre, boxSize;
  LocalBox(boxCentre, boxSize);
  std::shared_ptr<Material> material;
  if (auto* renderer = GetComponent<MeshRenderer>()) material = renderer->SharedMaterial();

  // The whole body goes out of sight and out of the way.
  hidden_.clear();
  // Components already off are left out of hidden_, so Reset doesn't turn on something that was
  // disabled before the break.
  for (MeshRenderer* r : GetGameObject()->GetComponentsInChildren<MeshRenderer>())
    if (r->Enabled()) {
      r->SetEnabled(false);
      hidden_.emplace_back(r);
    }
  for (Collider* c : GetGameObject()->GetComponentsInChildren<Collider>())
    if (c->Enabled()) {
      c->SetEnabled(false);
      hidden_.emplace_back(c);
    }

  Transform* body = GetTransform();
  Transform* parent = body->Parent();
  const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
  const Vector3 lossy = body->LossyScale();
  // At least one piece per axis, which also keeps the cell size from being divided by zero.
  const int nx = std::max(1, PiecesX), ny = std::max(1, PiecesY), nz = std::max(1, PiecesZ);
  const Vector3 cell{boxSize.x / nx, boxSize.y / ny, boxSize.z / nz};
  const Vector3 worldCell = Vector3::Scale(cell, lossy) * kPieceFill;
  // The parent's scale applies to the pieces too, so it is divided out: a world cell of 2.88 under
  // a parent scaled by 2 needs a local scale of 1.44.
  const Vector3 pieceScale{worldCell.x / parentScale.x, worldCell.y / parentScale.y, worldCell.z / parentScale.z};
  const int layer = Layers::Register(DebrisLayer);
  const auto cube = Mesh::Primitive(PrimitiveType::Cube);
  const Vector3 corner = boxCentre - boxSize * 0.5f;

  debris_.clear();
  for (int ix = 0; ix < nx; ++ix)
    for (int iy = 0; iy < ny; ++iy)
      for (int iz = 0; iz < nz; ++iz) {
        GameObject* piece = GameObject::Create(GetGameObject()->Name + " Debris", parent);
        piece->Layer = layer;
        Transform* t = piece->GetTransform();
        // Half a cell in from the corner: a box 2 wide centred on 0 with two pieces puts them at
        // -0.5 and 0.5.
        const Vector3 local = corner + Vector3{(ix + 0.5f) * cell.x, (iy + 0.5f) * cell.y, (iz + 0.5f) * cell.z};
        t->SetPosition(body->TransformPoint(local));
        t->SetRotation(body->Rotation());
        t->SetLocalScale(pieceScale);
        piece->AddComponent<MeshRenderer>(cube, material);
        piece->AddComponent<BoxCollider>();
        RigidbodyDef def;
        def.Mass = PieceMass;
        auto* rb = piece->AddComponent<Rigidbody>(def);
        // Push reads the piece's position, so this has to follow SetPosition.
        Push(rb, centre, force, radius);
        if (OnPieceMade) OnPieceMade(piece);
        if (DebrisLifetimeSeconds > 0.0f) engine::Destroy(piece, DebrisLifetimeSeconds);
        debris_.emplace_back(piece);
      }
}

void Destructible::Reset() {
  for (auto& piece : debris_)
    if (piece) engine::Destroy(piece.Get());
  debris_.clear();
  // A child may have been destroyed while the body was broken, hence the test on each reference.
  for (auto& c : hidden_)
    if (c) c->SetEnabled(true);
  hidden_.clear();
  broken_ = false;
}

}  // namespace engine
