/*
 * Builds tracks, registers them with TweenSystem and gives back handles made of a slot and an id.
 * The factories end in Make; the chained setters then find the record through Get and change it in
 * place. Factories for scene objects also tie the tween to that object, in the track or through
 * SetTarget, while To and the getter form of Fade leave that to the caller.
 */
#include "engine/Tween/Tween.h"

#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Tween/LerpTrack.h"
#include "engine/Tween/PathTrack.h"
#include "engine/Tween/TransformTrack.h"
#include "engine/UI/Graphic.h"

namespace engine {

namespace {

using Prop = TransformTrack::Property;

Tween MakeTransform(Transform* target, Prop prop, Vector3 to, uint8_t axes, float duration) {
  return Tween::Make(std::make_unique<TransformTrack>(target, prop, to, axes), duration);
}

}  // namespace

Tween Tween::Make(std::unique_ptr<TweenTrack> track, float durationSeconds) {
  Tween t;
  // Ownership of the track moves to the system; the handle keeps only the pair that finds the
  // record again.
  auto [slot, id] = TweenSystem::Instance().Add(std::move(track), durationSeconds);
  t.slot_ = slot;
  t.id_ = id;
  return t;
}

Tween Tween::Move(Transform* target, Vector3 to, float d) {
  return MakeTransform(target, Prop::Position, to, TransformTrack::kAll, d);
}
Tween Tween::MoveX(Transform* target, float to, float d) {
  // The zeros are fillers: the kX mask makes the track keep the transform's own y and z.
  return MakeTransform(target, Prop::Position, {to, 0, 0}, TransformTrack::kX, d);
}
Tween Tween::MoveY(Transform* target, float to, float d) {
  return MakeTransform(target, Prop::Position, {0, to, 0}, TransformTrack::kY, d);
}
Tween Tween::MoveZ(Transform* target, float to, float d) {
  return MakeTransform(target, Prop::Position, {0, 0, to}, TransformTrack::kZ, d);
}
Tween Tween::LocalMove(Transform* target, Vector3 to, float d) {
  return MakeTransform(target, Prop::LocalPosition, to, TransformTrack::kAll, d);
}
Tween Tween::LocalMoveX(Transform* target, float to, float d) {
  return MakeTransform(target, Prop::LocalPosition, {to, 0, 0}, TransformTrack::kX, d);
}
Tween Tween::LocalMoveY(Transform* target, float to, float d) {
  return MakeTransform(target, Prop::LocalPosition, {0, to, 0}, TransformTrack::kY, d);
}
Tween Tween::LocalMoveZ(Transform* target, float to, float d) {
  return MakeTransform(target, Prop::LocalPosition, {0, 0, to}, TransformTrack::kZ, d);
}
Tween Tween::Scale(Transform* target, Vector3 to, float d) {
  return MakeTransform(target, Prop::LocalScale, to, TransformTrack::kAll, d);
}
Tween Tween::Scale(Transform* target, float uniformTo, float d) {
  return Scale(target, Vector3{uniformTo, uniformTo, uniformTo}, d);
}

Tween Tween::Path(Transform* target, std::vector<Vector3> waypoints, float d) {
  return Make(std::make_unique<PathTrack>(target, std::move(waypoints)), d);
}

Tween Tween::Path(Transform* target, CatmullRomPath path, float d) {
  return Make(std::make_unique<PathTrack>(target, std::move(path)), d);
}

Tween Tween::ShakePosition(Transform* target, float d, float strength, int vibrato, float randomness, bool snapping,
                           bool fadeOut) {
  ShakeSettings s;
  s.Strength = {strength, strength, strength};
  s.Vibrato = vibrato;
  s.Randomness = randomness;
  s.Snapping = snapping;
  s.FadeOut = fadeOut;
  return ShakePosition(target, d, s);
}

Tween Tween::ShakePosition(Transform* target, float d, ShakeSettings settings) {
  // The duration is needed twice: the track counts its moves from it, and the system times the
  // tween. Begin runs once per tween, so further loops replay the same offsets.
  return Make(std::make_unique<ShakeTrack>(target, d, settings), d);
}

Tween Tween::Color(MeshRenderer* renderer, engine::Color to, float d, std::string property) {
  Ref<MeshRenderer> r(renderer);
  // The material is fetched at each read and write instead of being held from the start.
  auto track = std::make_unique<LerpTrack<engine::Color>>(
      [r, property] { return r->GetMaterial()->GetColor(property); },
      [r, property](engine::Color c) { r->GetMaterial()->SetColor(property, c); }, to);
  // The system checks the target before it calls Begin or Apply, which keeps these lambdas from
  // running once the renderer is gone.
  track->SetTarget(renderer);
  return Make(std::move(track), d);
}

Tween Tween::Color(const std::shared_ptr<Material>& material, engine::Color to, float d, std::string property) {
  // The track holds the material weakly: only its guard says whether it still exists.
  Material* m = material.get();
  auto track = std::make_unique<LerpTrack<engine::Color>>([m, property] { return m->GetColor(property); },
                                                          [m, property](engine::Color c) { m->SetColor(property, c); },
                                                          to);
  // Capturing the shared_ptr in the lambdas would keep the material alive for as long as the track
  // exists; the weak guard leaves its lifetime to its owners.
  track->SetGuard(std::weak_ptr<const void>(material));
  return Make(std::move(track), d);
}

Tween Tween::Fade(MeshRenderer* renderer, float alpha, float d) {
  Ref<MeshRenderer> r(renderer);
  return Fade([r] { return r->GetMaterial()->MainColor; }, [r](engine::Color c) { r->GetMaterial()->MainColor = c; },
              alpha, d)
      .SetTarget(renderer);
}

Tween Tween::Color(Graphic* graphic, engine::Color to, float d) {
  Ref<Graphic> g(graphic);
  // SetTarget returns a reference to the temporary handle that To made; returning by value copies
  // it before that temporary is destroyed.
  return To([g] { return g->Color; }, [g](engine::Color c) { g->Color = c; }, to, d).SetTarget(graphic);
}

Tween Tween::Fade(Graphic* graphic, float alpha, float d) {
  Ref<Graphic> g(graphic);
  return Fade([g] { return g->Color; }, [g](engine::Color c) { g->Color = c; }, alpha, d).SetTarget(graphic);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
  return Make(std::make_unique<LerpTrack<float>>(std::move(getter), std::move(setter), to), d);
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float d) {
  return Make(std::make_unique<LerpTrack<Vector3>>(std::move(getter), std::move(setter), to), d);
}

Tween Tween::To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color to,
                float d) {
  return Make(std::make_unique<LerpTrack<engine::Color>>(std::move(getter), std::move(setter), to), d);
}

Tween Tween::Fade(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, float alpha,
                  float d) {
  auto get = [getter] { return getter().a; };
  // The colour is read again at each step and only its alpha replaced, so changes to the other
  // channels during the tween survive. A linear fade from 1 to 0 writes alpha 0.5 at half time,
  // with whatever red, green and blue the getter gives then.
  auto set = [getter, setter](float a) {
    engine::Color c = getter();
    c.a = a;
    setter(c);
  };
  return Make(std::make_unique<LerpTrack<float>>(get, set, alpha), d);
}

void Tween::KillAll() { TweenSystem::Instance().KillAll(); }

// A null target kills nothing and returns 0. With complete, the callbacks run inside this call,
// and tweens they make are not visited by it.
int Tween::KillTweensOf(const Object* target, bool complete) {
  return TweenSystem::Instance().KillTarget(target, complete);
}

int Tween::KillAllUnder(const Transform* root) { return TweenSystem::Instance().KillUnder(root); }

// Tweens still waiting out their delay count too.
int Tween::ActiveCount() { return TweenSystem::Instance().ActiveCount(); }

// Slots are reused, so the id decides whether the handle still fits: if slot 3 held id 7 and now
// holds id 12, the old handle gets null. Id 0 is a handle that was never given a tween. Look the
// record up for each use instead of keeping the pointer.
TweenSystem::Record* Tween::Get() const { return id_ ? TweenSystem::Instance().Find(slot_, id_) : nullptr; }

// On a running tween the new curve applies from the next step at the same progress, so the value
// can jump.
Tween& Tween::SetEase(Ease ease) {
  if (auto* r = Get()) r->EaseType = ease;
  return *this;
}

// Only read until the tween starts; a later change has no effect.
Tween& Tween::SetDelay(float seconds) {
  if (auto* r = Get()) r->DelaySeconds = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* r = Get()) {
    // A Yoyo tween with an even count ends where it began: 2 loops go out and back, so the final
    // value is the start value. An endless one completed through Kill lands on the end value.
    r->Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    r->Loop = type;
  }
  return *this;
}

// A tween holds one callback, so a second call replaces the first. Killing without complete drops
// it unrun.
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* r = Get()) r->Complete = std::move(callback);
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (auto* r = Get()) r->Unscaled = unscaled;
  return *this;
}

// Replaces a target set by the factory, and with it the object by which KillTweensOf and
// KillAllUnder find this tween.
Tween& Tween::SetTarget(Object* target) {
  if (auto* r = Get()) r->Track->SetTarget(target);
  return *this;
}

// Completing a tween that has not started runs Begin first, so the track has its start value
// before the final one is applied. If the target is gone, complete is ignored: no value is set and
// no callback runs.
void Tween::Kill(bool complete) {
  if (auto* r = Get()) TweenSystem::Instance().Kill(*r, complete);
}

// Already false inside the tween's own completion callback, since the record is marked inactive
// before the callback runs.
bool Tween::IsActive() const { return Get() != nullptr; }

}  // namespace engine
