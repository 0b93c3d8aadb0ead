/*
 * Pays out a gold ore once and then animates it away. GoldTriggerItem raises OpenNum and calls
 * UpdataGoldItem, which pays when the count reaches TriggerNum and may set isDie. Update idles
 * until isDie is set, then runs the rise, the spin and the flight by StartTime.
 */
#include "game/View/Ground/GoldItem.h"

#include <algorithm>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/View/FillReward/GoldCounter.h"

namespace game {

using namespace engine;

void GoldItem::Awake() {
  TriggerList = GetTransform()->Find("TriggerList");
  TriggerAudio = GetComponent<AudioSource>();
  OpenNum = 0;
  ApplyTriggerNum();
}

void GoldItem::ApplyTriggerNum() {
  if (!TriggerList) return;
  // With TriggerNum 3, children 0 to 2 are shown and 3 to 7 hidden.
  for (int i = 0; i < kTriggerPoints && i < TriggerList->ChildCount(); ++i)
    TriggerList->GetChild(i)->GetGameObject()->SetActive(i < TriggerNum);
}

void GoldItem::UpdataGoldItem() {
  if (OpenNum < TriggerNum || paid_) return;
  // Set before the rewards, so a call arriving while they are handed out cannot pay again.
  paid_ = true;
  if (TriggerAudio) TriggerAudio->Play();
  MakeHaveAtVFX();
  GameModel::Instance()->DestroyNum += DestroyScore;
  if (GameManager* gm = GameManager::Instance.Get()) gm->AddGold(Gold, 1);
  if (EndDestroy) isDie = true;
}

void GoldItem::MakeHaveAtVFX() {
  if (!HaveAtVFX) return;
  Instantiate(*HaveAtVFX, GetTransform())->SetActive(true);
}

void GoldItem::Bomb() {
  if (EndDestroy) isDie = true;
}

void GoldItem::Update() {
  if (!isDie) return;
  // Two seconds after the payout the ore goes at the end of this frame, whether or not it has
  // reached the counter; this frame it still flies, and may still arrive.
  if (StartTime >= 2) Destroy(GetGameObject());
  const float dt = Time::DeltaTime();
  Transform* self = GetTransform();
  StartTime += dt;
  // The flight starts after one second, on top of the rise and spin; at kFlySpeed it covers about
  // 40 units before the time limit.
  if (StartTime >= 1) {
    const Vector3 counter = GoldCounter::Point();
    self->SetPosition(Vector3::MoveTowards(self->Position(), counter, kFlySpeed * dt));
    if (Vector3::Distance(self->Position(), counter) <= 1) {
      GoldCounter::PlayArrival();
      Destroy(GetGameObject());
      return;
    }
  }
  floatSpeed += acceleration * dt;
  self->Translate(self->Up() * (floatSpeed * dt), Space::World);
  // Closes a fraction dt of the gap to top speed each frame: with dt 0.02 the spin goes from 0 to
  // 14.4, then to about 28.5. The cap of 1 keeps a long frame from overshooting.
  rotateSpeed += (kTopSpinDegreesPerSecond - rotateSpeed) * std::min(dt, 1.0f);
  self->Rotate(Vector3::Up(), rotateSpeed * dt, Space::Self);
}

}  // namespace game
