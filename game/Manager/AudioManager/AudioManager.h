#pragma once
#include "engine/Core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

// The named sound sources that screens and pop-ups play, each the source of the child of
// the same name. The first sound manager stays the singleton; a later one removes itself.
class AudioManager : public engine::Component {
 public:
  static inline engine::Ref<AudioManager> Instance;

  engine::Ref<engine::AudioSource> BtnDownAudio;
  engine::Ref<engine::AudioSource> BuyDownAudio;
  engine::Ref<engine::AudioSource> EmptyEquipAudio;
  engine::Ref<engine::AudioSource> ChangeEquipAudio;
  engine::Ref<engine::AudioSource> LvUpEquipAudio;
  engine::Ref<engine::AudioSource> WearEquipAudio;
  engine::Ref<engine::AudioSource> ADTipAudio;
  engine::Ref<engine::AudioSource> TimeEndADTipAudio;
  engine::Ref<engine::AudioSource> FiveTimeDownAudio;

  void Awake() override;
};

}  // namespace game
