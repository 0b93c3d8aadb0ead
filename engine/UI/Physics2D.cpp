/*
 * Tracks which 2D areas overlap and reports the changes to components as trigger enter and exit
 * calls. Areas add and remove themselves through Register and Unregister as they are enabled,
 * disabled or destroyed, and PostLateUpdate runs UpdateContacts over those present. The area list
 * and the contact list live in one static State shared by all the functions here. IsTouching
 * answers from the stored contacts, while OverlapPointAll computes shapes afresh at the call.
 */
#include "engine/UI/Physics2D.h"

// Plan: keep the enabled areas in the order they were enabled and the contacts in the order
// they began. Each evaluation takes every area's world shape once, tests each allowed pair
// (bounding boxes first, then the exact shapes), and compares the result with the previous
// contacts to find exits and enters. Callbacks run last, from a list of handles, because
// they may disable, hide or destroy areas: before each call the pair is checked again.

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/UI/Collider2D.h"
#include "engine/UI/Rigidbody2D.h"

namespace engine {

namespace {

// The pair is held twice: the handles are checked before an area is used in a callback, while the
// raw keys serve for comparison and are not dereferenced.
struct Contact {
  Ref<Collider2D> A, B;  // A was enabled first
  const Collider2D* KeyA;
  const Collider2D* KeyB;
};

// Plain pointers, not owned. They stay valid because the collider's destructor unregisters it.
struct State {
  std::vector<Collider2D*> Colliders;
  std::vector<Contact> Contacts;
};

State& S() {
  static State s;
  return s;
}

void EnsureSystem() { Scene::UseSystem<Physics2D>(SystemSlot::Physics2D); }

struct Box {
  float X0, Y0, X1, Y1;
  // Strict comparisons, so a box ending at x = 10 and one starting at 10 do not overlap.
  bool Overlaps(const Box& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
};

Box BoundsOf(const Collider2D::WorldShape& s) {
  if (s.IsCircle) return {s.Center.x - s.Radius, s.Center.y - s.Radius, s.Center.x + s.Radius, s.Center.y + s.Radius};
  Box b{s.Corners[0].x, s.Corners[0].y, s.Corners[0].x, s.Corners[0].y};
  for (const Vector2& p : s.Corners) {
    b.X0 = std::min(b.X0, p.x);
    b.Y0 = std::min(b.Y0, p.y);
    b.X1 = std::max(b.X1, p.x);
    b.Y1 = std::max(b.Y1, p.y);
  }
  return b;
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace formula: positive for anticlockwise corners, negative for clockwise ones. The unit
// square taken as (0,0), (0,1), (1,1), (1,0) gives -1.
float SignedArea(const std::array<Vector2, 4>& p) {
  float a = 0;
  for (int i = 0; i < 4; ++i) a += Cross(p[i], p[(i + 1) % 4]);
  return a * 0.5f;
}

// A quad flattened to a line, for instance by a zero scale, has no area and counts as empty, as
// does a circle without a positive radius.
bool IsEmpty(const Collider2D::WorldShape& s) {
  return s.IsCircle ? s.Radius <= 0.0f : std::fabs(SignedArea(s.Corners)) < 1e-9f;
}

bool PolygonContains(const std::array<Vector2, 4>& p, Vector2 q) {
  // Multiplying by the winding's sign makes the inside positive for both corner orders, so a
  // mirrored quad works too. A point exactly on an edge gives 0 and is outside. The test relies on
  // the quad being convex.
  const float orientation = SignedArea(p) > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 4; ++i)
    if (Cross(p[(i + 1) % 4] - p[i], q - p[i]) * orientation <= 0.0f) return false;
  return true;
}

float SqrDistanceToSegment(Vector2 q, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len = ab.SqrMagnitude();
  // Position of the nearest point along the segment, clamped to its ends; a zero-length segment
  // uses a. For a = (0,0), b = (10,0), q = (13,4), 130 / 100 clamps to 1 and the squared distance
  // is 9 + 16 = 25.
  const float t = len > 0 ? Mathf::Clamp01(Vector2::Dot(q - a, ab) / len) : 0.0f;
  return (a + ab * t - q).SqrMagnitude();
}

bool CirclePolygon(const Collider2D::WorldShape& c, const Collider2D::WorldShape& p) {
  // Needed for a small circle deep inside the quad, whose centre is farther than its radius from
  // every edge.
  if (PolygonContains(p.Corners, c.Center)) return true;
  const float r2 = c.Radius * c.Radius;
  for (int i = 0; i < 4; ++i)
    if (SqrDistanceToSegment(c.Center, p.Corners[i], p.Corners[(i + 1) % 4]) < r2) return true;
  return false;
}

// Separating axes: the edge normals of both convex quads.
bool PolygonPolygon(const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
  for (const auto* poly : {&a, &b}) {
    for (int i = 0; i < 4; ++i) {
      const Vector2 e = (*poly)[(i + 1) % 4] - (*poly)[i];
      // The axis need not have unit length: both quads are projected on the same one, so its scale
      // does not change which intervals overlap.
      const Vector2 axis{-e.y, e.x};
      float minA = Mathf::Infinity, maxA = -Mathf::Infinity, minB = Mathf::Infinity, maxB = -Mathf::Infinity;
      for (const Vector2& p : a) {
        const float d = Vector2::Dot(p, axis);
        minA = std::min(minA, d);
        maxA = std::max(maxA, d);
      }
      for (const Vector2& p : b) {
        const float d = Vector2::Dot(p, axis);
        minB = std::min(minB, d);
        maxB = std::max(maxB, d);
      }
      // One axis with a gap proves the quads apart. Equality counts as a gap, so quads sharing
      // just an edge do not overlap.
      if (maxA <= minB || maxB <= minA) return false;
    }
  }
  return true;
}

bool ShapesOverlap(const Collider2D::WorldShape& a, const Collider2D::WorldShape& b) {
  // Comes first because the tests below would accept some empty shapes, such as a circle of radius
  // 0 whose centre lies inside a quad.
  if (IsEmpty(a) || IsEmpty(b)) return false;
  if (a.IsCircle && b.IsCircle) {
    const float r = a.Radius + b.Radius;
    // Radii 3 and 2 with centres 5 apart give 25 < 25, so circles that just touch do not overlap.
    return (a.Center - b.Center).SqrMagnitude() < r * r;
  }
  if (a.IsCircle) return CirclePolygon(a, b);
  if (b.IsCircle) return CirclePolygon(b, a);
  return PolygonPolygon(a.Corners, b.Corners);
}

bool ShapeContains(const Collider2D::WorldShape& s, Vector2 q) {
  if (IsEmpty(s)) return false;
  if (s.IsCircle) return (q - s.Center).SqrMagnitude() < s.Radius * s.Radius;
  return PolygonContains(s.Corners, q);
}

// A body that is disabled or not simulated yields null, and the area is then treated as having no
// body.
Rigidbody2D* SimulatedBody(const Collider2D* c) {
  Rigidbody2D* b = c->AttachedRigidbody();
  return b && b->Simulated && b->Enabled() ? b : nullptr;
}

bool Registered(const Collider2D* c) {
  const auto& v = S().Colliders;
  return std::find(v.begin(), v.end(), c) != v.end();
}

// Looks in the current contacts, which a callback may have shortened by disabling or destroying an
// area.
bool StillInContact(const Contact& k) {
  return std::any_of(S().Contacts.begin(), S().Contacts.end(),
                     [&](const Contact& c) { return c.KeyA == k.KeyA && c.KeyB == k.KeyB; });
}

// The area's own object hears, and its body's object when that is another one; disabled
// components too, as with 3D triggers.
void Tell(Collider2D* listenerArea, Collider2D* other, bool enter) {
  GameObject* targets[2] = {listenerArea->GetGameObject(), nullptr};
  if (Rigidbody2D* body = SimulatedBody(listenerArea); body && body->GetGameObject() != targets[0])
    targets[1] = body->GetGameObject();
  Ref<Collider2D> otherRef(other);
  for (GameObject* go : targets) {
    if (!go || !go->ActiveInHierarchy()) continue;
    // Handles are collected first because a callback may add, remove or destroy components, which
    // would upset a loop over the object's own list.
    std::vector<Ref<Component>> comps;
    for (auto& c : go->Components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c || !otherRef) continue;
      if (enter)
        c->OnTriggerEnter2D(other);
      else
        c->OnTriggerExit2D(other);
    }
  }
}

}  // namespace

void Collider2D::OnEnable() { Physics2D::Register(this); }
void Collider2D::OnDisable() { Physics2D::Unregister(this); }
// Covers destruction without a prior disable; unregistering a second time finds nothing to remove.
Collider2D::~Collider2D() { Physics2D::Unregister(this); }

// Searched at each call, so an area moved under another body counts for that body from the next
// evaluation.
Rigidbody2D* Collider2D::AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return ShapeContains(ComputeWorldShape(), worldPoint); }

void Physics2D::Register(Collider2D* c) {
  EnsureSystem();
  // Keeps entries unique; a doubled one would make OverlapPointAll return the area twice.
  if (!Registered(c)) S().Colliders.push_back(c);
}

void Physics2D::Unregister(Collider2D* c) {
  auto& s = S();
  s.Colliders.erase(std::remove(s.Colliders.begin(), s.Colliders.end(), c), s.Colliders.end());
  // Dropping the contacts here is why no exit follows, and it also cancels enters for this area
  // still waiting in a running UpdateContacts.
  s.Contacts.erase(std::remove_if(s.Contacts.begin(), s.Contacts.end(),
                                  [c](const Contact& k) { return k.KeyA == c || k.KeyB == c; }),
                   s.Contacts.end());
}

void Physics2D::UpdateContacts() {
  auto& s = S();
  struct Entry {
    Collider2D* Area;
    Collider2D::WorldShape Shape;
    Box Bounds;
    Rigidbody2D* Body;
  };
  std::vector<Entry> entries;
  entries.reserve(s.Colliders.size());
  for (Collider2D* c : s.Colliders) {
    Collider2D::WorldShape shape = c->ComputeWorldShape();
    entries.push_back({c, shape, BoundsOf(shape), SimulatedBody(c)});
  }

  // Sweep along x: only areas whose x extents overlap are tested, in enabling order.
  std::vector<size_t> byX(entries.size());
  for (size_t i = 0; i < byX.size(); ++i) byX[i] = i;
  // Indices are sorted instead of the entries, so that an index still tells the enabling order.
  std::sort(byX.begin(), byX.end(), [&](size_t l, size_t r) { return entries[l].Bounds.X0 < entries[r].Bounds.X0; });
  std::vector<std::pair<size_t, size_t>> found;
  for (size_t n = 0; n < byX.size(); ++n) {
    const Entry& a = entries[byX[n]];
    // Later boxes start no further left, so the loop can end at the first one starting at or
    // beyond a's right side. For a spanning 0 to 10 and boxes starting at 2, 9 and 10, the first
    // two are examined.
    for (size_t m = n + 1; m < byX.size() && entries[byX[m]].Bounds.X0 < a.Bounds.X1; ++m) {
      const Entry& b = entries[byX[m]];
      if (!a.Area->IsTrigger && !b.Area->IsTrigger) continue;
      if (!a.Body && !b.Body) continue;
      // Two null bodies are already ruled out above, so equality here means a shared body.
      if (a.Body == b.Body) continue;
      if (!a.Bounds.Overlaps(b.Bounds) || !ShapesOverlap(a.Shape, b.Shape)) continue;
      // The sweep meets pairs in x order; min and max put the earlier-enabled area first. A pair
      // thus has the same key in each evaluation, however its areas move.
      found.emplace_back(std::min(byX[n], byX[m]), std::max(byX[n], byX[m]));
    }
  }
  std::sort(found.begin(), found.end());

  using Key = std::pair<const Collider2D*, const Collider2D*>;
  std::set<Key> nowKeys, oldKeys;
  for (auto [i, j] : found) nowKeys.insert({entries[i].Area, entries[j].Area});
  for (const Contact& k : s.Contacts) oldKeys.insert({k.KeyA, k.KeyB});

  std::vector<Contact> exits, enters, kept;
  for (const Contact& k : s.Contacts) (nowKeys.count({k.KeyA, k.KeyB}) ? kept : exits).push_back(k);
  for (auto [i, j] : found) {
    Collider2D* a = entries[i].Area;
    Collider2D* b = entries[j].Area;
    if (!oldKeys.count({a, b})) enters.push_back({a, b, a, b});
  }
  // Replaced before any callback runs, so IsTouching called from one already sees the new state,
  // and StillInContact has the current list to check.
  s.Contacts = kept;
  s.Contacts.insert(s.Contacts.end(), enters.begin(), enters.end());

  for (const Contact& k : exits) {
    Collider2D* a = k.A.Get();
    Collider2D* b = k.B.Get();
    // Exits check registration instead of StillInContact, because an ended pair is no longer among
    // the contacts.
    if (!a || !b || !Registered(a) || !Registered(b)) continue;
    Tell(a, b, false);
    if (k.B && Registered(b)) Tell(b, a, false);
  }
  for (const Contact& k : enters) {
    Collider2D* a = k.A.Get();
    Collider2D* b = k.B.Get();
    if (!a || !b || !StillInContact(k)) continue;
    Tell(a, b, true);
    // Checked again because the first Tell may have ended the contact.
    if (k.B && StillInContact(k)) Tell(b, a, true);
  }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : S().Colliders)
    if (c->OverlapPoint(worldPoint)) out.push_back(c);
  return out;
}

bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) {
  // Contacts are stored in enabling order, which the caller need not know, so both orders are
  // tried.
  return std::any_of(S().Contacts.begin(), S().Contacts.end(), [&](const Contact& c) {
    return (c.KeyA == a && c.KeyB == b) || (c.KeyA == b && c.KeyB == a);
  });
}

void Physics2D::PostLateUpdate(float) { UpdateContacts(); }

// Forgets everything silently: no exit callbacks are sent.
void Physics2D::Reset() {
  S().Colliders.clear();
  S().Contacts.clear();
}

}  // namespace engine
