#pragma once
#include <memory>

#include "engine/Core/Component.h"

namespace engine {
struct Template;
}

namespace game {

// Makes its reward effect once, the first frame its object is found on the debris layer
// "BulidDebris" (where a broken building's pieces go).
class BulidDebrisItem : public engine::Component {
 public:
  bool IsBulidDebris = false;
  bool IsMakeReward = false;
  std::shared_ptr<engine::Template> RewardVFX;

  void Update() override;
  // The reward effect at the template's own placement, parented under this object.
  void MakeRewardVFX();
};

}  // namespace game
