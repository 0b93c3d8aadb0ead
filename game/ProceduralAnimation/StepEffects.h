#pragma once
#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
struct Template;
}  // namespace engine

namespace Kestrin {

class proceduralAnimation;

// Plays a step sound and leaves a step effect where a foot of the stepping component on the
// same object lands. The effect is placed in the world on its own and has to remove itself.
class StepEffects : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> stepSVX;
  std::shared_ptr<engine::Template> stepVFX;
  // Found on the first frame, on the same object.
  engine::Ref<Kestrin::proceduralAnimation> proceduralAnimation;
  engine::Ref<engine::AudioSource> audioSource;

  void Start() override;
  // One sound drawn at random from the list (none from an empty list), then a copy of the
  // effect at the landing point, unturned, at the top of the scene.
  void ProceduralAnimation_OnStepFinished(engine::Object* sender, engine::Vector3 LegPosition);
};

}  // namespace Kestrin
