#pragma once
#include <memory>

#include "engine/Audio/AudioClip.h"

namespace engine {
class Transform;
}

namespace content {

// The sounds of the screens and the bag, synthesised once: the button press, the purchase,
// the three drops (into an empty hole, a swap, a merge), the weapon going onto the robot,
// the result needle's tick and the pop-up chime.
class ScreenSounds {
 public:
  static std::shared_ptr<engine::AudioClip> ButtonPress();
  static std::shared_ptr<engine::AudioClip> Purchase();
  static std::shared_ptr<engine::AudioClip> DropIntoEmpty();
  static std::shared_ptr<engine::AudioClip> Swap();
  static std::shared_ptr<engine::AudioClip> Merge();
  static std::shared_ptr<engine::AudioClip> Wear();
  static std::shared_ptr<engine::AudioClip> NeedleTick();
  static std::shared_ptr<engine::AudioClip> PopupChime();
  // Gives the sound manager's sources of these sounds ("BtnDownAudio", "BuyDownAudio",
  // "EmptyEquipAudio", "ChangeEquipAudio", "LvUpEquipAudio", "WearEquipAudio", "ADTipAudio")
  // their clips.
  static void Attach(engine::Transform* audioManager);
};

}  // namespace content
