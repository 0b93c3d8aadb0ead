/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks on components. Sweep
 * compares the pairs touching now with the Pairs map left by the previous sweep and queues events;
 * Dispatch then passes each event to Deliver once per side. Contact points of new collisions lie
 * in the shared EventContacts array, which events address by start and count, so Dispatch has to
 * run before the next Sweep clears it.
 */
#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/detail/BulletConvert.h"
#include "engine/Physics/detail/WorldImpl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::ContactEvent;
using namespace detail::bullet;

// ---------------------------------------------------------------------------------------
// Impl: contacts

ColliderEntry* PhysicsWorld::Impl::Resolve(const btCollisionObject* o, int childIndex) const {
  // A standalone object points straight at its ColliderEntry; a body points at its BodyEntry, and
  // the index picks the collider from Children.
  if (o->getUserIndex() == detail::kColliderObject) return static_cast<ColliderEntry*>(o->getUserPointer());
  if (o->getUserIndex() != detail::kBodyObject) return nullptr;
  auto* b = static_cast<BodyEntry*>(o->getUserPointer());
  if (b->Children.empty()) return nullptr;
  if (childIndex >= 0 && static_cast<size_t>(childIndex) < b->Children.size())
    return b->Children[static_cast<size_t>(childIndex)];
  // A negative or too large index falls back to the first child, which is the only one when the
  // body uses its shape without a compound.
  return b->Children.front();
}

void PhysicsWorld::Impl::Sweep() {
  // Pairs found in this sweep get the new stamp; those left with an older one have separated and
  // are ended after the loop.
  ++Stamp;
  Events.clear();
  EventContacts.clear();
  const int n = Dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = Dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    // Bullet keeps a manifold while two boxes overlap, even if the shapes do not touch.
    if (points == 0) continue;
    const btManifoldPoint& first = m->getContactPoint(0);
    ColliderEntry* a = Resolve(m->getBody0(), first.m_index0);
    ColliderEntry* b = Resolve(m->getBody1(), first.m_index1);
    if (!a || !b || a == b || a->Dead || b->Dead) continue;
    const bool trigger = a->Trigger || b->Trigger;
    if (!trigger) {
      // A solid contact counts only when at least one side has a non-kinematic body; triggers skip
      // this test.
      const bool dynA = a->Body && !a->Body->Kinematic;
      const bool dynB = b->Body && !b->Body->Kinematic;
      if (!dynA && !dynB) continue;
    }
    // Children on other layers than their body's object: the body pairs by its own layer.
    if (Ignored(a->Comp->GetGameObject()->Layer, b->Comp->GetGameObject()->Layer)) continue;
    // Ordering by address gives a pair one key whichever way round Bullet reports it. The event
    // itself keeps the reported order, on which the direction of the normals depends.
    const bool swap = b < a;
    detail::PairKey key{swap ? b : a, swap ? a : b};
    auto [it, inserted] = Pairs.try_emplace(key);
    if (!inserted && it->second.Stamp == Stamp) continue;
    const bool wasNew = inserted;
    it->second.Stamp = Stamp;
    // The kind is fixed on entry, so the exit event matches the enter event even if a collider's
    // trigger setting changes in between.
    if (wasNew) it->second.Trigger = trigger;
    ContactEvent ev{ContactEvent::TriggerStay, a, b};
    if (it->second.Trigger) {
      ev.Type = wasNew ? ContactEvent::TriggerEnter : ContactEvent::TriggerStay;
    } else {
      if (!wasNew) continue;
      ev.Type = ContactEvent::CollisionEnter;
      // With 4 points already stored and 3 in this manifold, the event gets start 4 and count 3,
      // covering entries 4 to 6.
      ev.FirstContact = static_cast<int>(EventContacts.size());
      for (int k = 0; k < points; ++k) {
        const btManifoldPoint& p = m->getContactPoint(k);
        // Bullet's normal points from body1 toward body0, i.e. toward A.
        EventContacts.push_back({FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                 FromBt(p.m_normalWorldOnB), p.getDistance()});
      }
      ev.ContactCount = points;
    }
    Events.push_back(ev);
  }
  for (auto it = Pairs.begin(); it != Pairs.end();) {
    if (it->second.Stamp == Stamp) {
      ++it;
      continue;
    }
    // A pair with a dead collider is dropped without an exit event.
    if (!it->first.A->Dead && !it->first.B->Dead)
      Events.push_back({it->second.Trigger ? ContactEvent::TriggerExit : ContactEvent::CollisionExit, it->first.A,
                        it->first.B});
    it = Pairs.erase(it);
  }
}

void PhysicsWorld::Impl::Deliver(const ContactEvent& ev, bool forA) {
  ColliderEntry* self = forA ? ev.A : ev.B;
  ColliderEntry* other = forA ? ev.B : ev.A;
  Collider* otherComp = other->Comp;
  const bool collision = ev.Type == ContactEvent::CollisionEnter || ev.Type == ContactEvent::CollisionExit;
  if (collision) {
    Scratch.Other = otherComp;
    Scratch.OtherBody = other->Body ? other->Body->Comp : nullptr;
    Scratch.Contacts.clear();
    for (int k = 0; k < ev.ContactCount; ++k) {
      ContactPoint p = EventContacts[static_cast<size_t>(ev.FirstContact + k)];
      // Stored normals point toward A; flipping them for B makes each side's normal point toward
      // itself.
      if (!forA) p.Normal = p.Normal * -1.0f;
      Scratch.Contacts.push_back(p);
    }
    // Uses the velocity saved before the step, because the solver has already changed the current
    // one. A side without a body counts as still: falling at (0, -5, 0) onto a static floor gives
    // (0, 5, 0).
    auto vel = [](ColliderEntry* e) {
      return e->Body && e->Body->InWorld ? e->Body->VelocityBefore : Vector3{};
    };
    Scratch.RelativeVelocity = vel(other) - vel(self);
  }
  GameObject* targets[2] = {self->Comp->GetGameObject(), nullptr};
  // A collider on a child object also reports to the object holding the body; if both are the same
  // object, the slot stays null and nothing is called twice.
  if (self->Body && self->Body->Comp->GetGameObject() != targets[0]) targets[1] = self->Body->Comp->GetGameObject();
  for (GameObject* go : targets) {
    if (!go) continue;
    // Components added by a callback join in; none are removed before the end of the frame.
    for (size_t i = 0; i < go->Components().size(); ++i) {
      Component* c = go->Components()[i].get();
      switch (ev.Type) {
        case ContactEvent::TriggerEnter: c->OnTriggerEnter(otherComp); break;
        case ContactEvent::TriggerStay: c->OnTriggerStay(otherComp); break;
        case ContactEvent::TriggerExit: c->OnTriggerExit(otherComp); break;
        case ContactEvent::CollisionEnter: c->OnCollisionEnter(Scratch); break;
        case ContactEvent::CollisionExit: c->OnCollisionExit(Scratch); break;
      }
    }
  }
}

void PhysicsWorld::Impl::Dispatch() {
  if (Events.empty()) return;
  // Blocks Flush, so an entry killed by a callback stays allocated and the remaining events keep
  // valid pointers.
  Dispatching = true;
  for (size_t i = 0; i < Events.size(); ++i) {
    const ContactEvent ev = Events[i];
    // A contact reaches both sides when both were in play as its delivery began; a callback
    // that takes either out of play stops the contacts after it.
    if (ev.A->Dead || ev.B->Dead) continue;
    Deliver(ev, true);
    Deliver(ev, false);
  }
  Dispatching = false;
  Events.clear();
}

}  // namespace engine
