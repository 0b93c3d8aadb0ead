#include "game/View/FillReward/FillRewardItem.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Saturating.h"
#include "engine/Physics/Rigidbody.h"
#include "game/GameManager.h"
#include "game/Model/GameModel.h"
#include "game/View/FillReward/GoldCounter.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

namespace {
Player* Robot() {
  GameManager* gm = GameManager::Instance.Get();
  return gm && gm->MainScenes ? gm->MainScenes->Player() : nullptr;
}
}  // namespace

void FillRewardItem::Awake() { rb = GetComponent<Rigidbody>(); }

void FillRewardItem::Start() { IsFillUp = false; }

void FillRewardItem::InitAt(int num) {
  if (rb) {
    const float x = FillType == kGold ? -kPopImpulse : kPopImpulse;
    rb->AddForce({x, kPopImpulse, 0}, ForceMode::Impulse);
  }
  RewardNum = num;
}

void FillRewardItem::FillUpAt() {
  if (IsFillUp) return;
  IsFillUp = true;
  if (PickUpVFX) PickUpVFX->SetActive(true);
  // From here the pickup flies in a straight line: physics lets go of it.
  if (rb) rb->SetIsKinematic(true);
  if (FillType == kEnergy) {
    Player* robot = Robot();
    if (robot && !robot->IsDie) robot->AddEnergyHP(RewardNum);
  } else if (FillType == kGold) {
    GameModel* model = GameModel::Instance();
    model->NowMoney = Saturating::Add(model->NowMoney, RewardNum);
  }
}

void FillRewardItem::Update() {
  const float dt = Time::DeltaTime();
  if (Model) Model->GetTransform()->Rotate(Vector3::Up(), kSpinDegreesPerSecond * dt, Space::Self);
  // Only a collected pickup flies and arrives: one that merely lies near the robot (an energy
  // drop beside it) stays until the pick-up range has paid it.
  if (!IsFillUp) return;
  Vector3 target;
  float speed;
  if (FillType == kGold) {
    target = GoldCounter::Point();
    speed = kGoldFlightSpeed;
  } else {
    Player* robot = Robot();
    target = robot ? robot->GetTransform()->Position() : GetTransform()->Position();
    speed = kEnergyFlightSpeed;
  }
  Transform* self = GetTransform();
  self->SetPosition(Vector3::MoveTowards(self->Position(), target, speed * dt));
  if (Vector3::Distance(self->Position(), target) <= kArrivalDistance) {
    if (FillType == kGold) GoldCounter::PlayArrival();
    Destroy(GetGameObject());
  }
}

}  // namespace game
