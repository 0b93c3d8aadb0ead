/*
 * Subscribes to the stepping component's landing event at the start and answers each landing with
 * a sound and an effect. The two are independent: a missing audio source, an empty sound list or
 * an unset effect skips only its own part.
 */
#include "game/ProceduralAnimation/StepEffects.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Template.h"
#include "engine/Math/Quaternion.h"
#include "game/ProceduralAnimation/proceduralAnimation.h"

namespace Kestrin {

using namespace engine;

void StepEffects::Start() {
  audioSource = GetComponent<AudioSource>();
  proceduralAnimation = GetComponent<Kestrin::proceduralAnimation>();
  // Without the stepping component there is no landing event to subscribe to.
  if (!proceduralAnimation) {
    Log::Error("procedural animation script required on " + GetGameObject()->Name);
    return;
  }
  // The stepping component may outlive this one; a handler of a removed component does nothing.
  Ref<StepEffects> self(this);
  proceduralAnimation->OnStepFinished.AddListener([self](Object* sender, Vector3 legPosition) {
    if (StepEffects* effects = self.Get()) effects->ProceduralAnimation_OnStepFinished(sender, legPosition);
  });
}

void StepEffects::ProceduralAnimation_OnStepFinished(Object*, Vector3 LegPosition) {
  // The list is checked before the draw, since an empty one has no index to pick.
  if (AudioSource* source = audioSource.Get(); source && !stepSVX.empty())
    source->PlayOneShot(stepSVX[Random::Range(0, static_cast<int>(stepSVX.size()))]);
  if (stepVFX) Instantiate(*stepVFX, LegPosition, Quaternion::Identity());
}

}  // namespace Kestrin
