/*
 * Runs the result screen from its opening until the bag returns. While IsStop is false, Update
 * moves the needle and multiplies the run's gold by OverMultiple in the game model, which
 * PointerTrigger sets. The buttons lead to two ways into the bank: OnReward adds OverMoney,
 * GiveUpBtnDown adds plain NowMoney, and both empty NowMoney and end in CloseView. OpenView must
 * run before either can bank, because closed_ starts true and makes both return at once.
 */
#include "game/View/UIView/GameOver/GameOverView.h"

#include <cmath>
#include <string>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Saturating.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/GoogleManager/GoogleManager.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"

namespace game {

using namespace engine;

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.4f;
}  // namespace

void GameOverView::Awake() {
  gameModel = GameModel::Instance();
  BindClick(GiveUpBtn, this, &GameOverView::GiveUpBtnDown);
  BindClick(AdBtn, this, &GameOverView::AdBtnDown);
}

void GameOverView::OpenView() {
  gameModel = GameModel::Instance();
  ++opening_;
  closed_ = false;
  adShowing_ = false;
  pulse_ = Tween();
  // Until the needle enters a zone, the amount is the plain run gold, whatever multiplier the last
  // opening ended on.
  gameModel->OverMultiple = 1;
  TmpMoney = static_cast<float>(gameModel->NowMoney);
  if (GiveUpBtn) GiveUpBtn->GetGameObject()->SetActive(false);
  tmpTime = 0;
  OverMoney = gameModel->NowMoney;
  const auto* day = gameModel->DifficultyLevelConfigDic.Find(1);
  const int dayLevels = day ? static_cast<int>(day->size()) : 0;
  // DiffLevel counts on from the day scene into the night scene, so with 10 day levels a run that
  // ends at level 10 or above unlocks the night.
  if (gameModel->DiffLevel >= dayLevels) gameModel->IsLockNight = false;
  if (gameModel->MaxDiffLevel < gameModel->DiffLevel) gameModel->MaxDiffLevel = gameModel->DiffLevel;
  if (GameManager::Instance) GameManager::Instance->AddFireBasePoint("overview_show", "view_name", "overview");
  IsStop = false;
  if (AdBtn) AdBtn->GetGameObject()->SetActive(true);
}

void GameOverView::Update() {
  if (!IsStop) {
    // A triangle wave with a period of 2 s: t = 0 gives p = 0, t = 1 gives 1, t = 1.5 gives 0.5
    // and t = 2 gives 0 again. The needle so travels from Point1 to Point2 and back at an even
    // speed.
    const float t = static_cast<float>(Time::TimeSinceStart());
    const float wrapped = t - 2.0f * std::floor(t / 2.0f);
    const float p = 1.0f - std::fabs(wrapped - 1.0f);
    if (Pointer && Point1 && Point2) {
      const Vector3 a = Point1->Position();
      const Vector3 b = Point2->Position();
      Pointer->SetPosition(a + (b - a) * p);
    }
    const int amount = Saturating::Truncate<int>(gameModel->OverMultiple * static_cast<float>(gameModel->NowMoney));
    if (MoneyText) MoneyText->SetText(std::to_string(amount));
    // Kept for OnReward: once IsStop is set this branch no longer runs, so 50 gold at ×3 stays 150
    // through the whole ad.
    OverMoney = amount;
  }
  tmpTime += Time::DeltaTime();
  if (tmpTime >= kGiveUpDelaySeconds && GiveUpBtn) GiveUpBtn->GetGameObject()->SetActive(true);
}

void GameOverView::AdBtnDown() {
  if (!gameModel->RewardedADIsLoad && !gameModel->RewardedInterstitialADIsLoad) {
    if (TipManager::Instance) TipManager::Instance->AddSystemTip(2);
    return;
  }
  if (GameManager::Instance) GameManager::Instance->AddFireBasePoint("overview_ad_onclick", "ad_state", "onclick");
  IsStop = true;
  if (AdBtn) AdBtn->GetGameObject()->SetActive(false);
  if (AudioManager::Instance && AudioManager::Instance->BtnDownAudio) AudioManager::Instance->BtnDownAudio->Play();
  if (!Multiple) {
    AskForRewardAd(opening_);
    return;
  }
  Ref<GameOverView> view(this);
  const int opening = opening_;
  pulse_ = Tween::Scale(Multiple.Get(), kPulseScale, kPulseSeconds).OnComplete([view, opening] {
    if (!view || !view->Multiple) return;
    // Storing the way back in pulse_ keeps IsWaitingForAd true over both halves, so the ad is
    // asked for about 0.8 s after the press.
    view->pulse_ = Tween::Scale(view->Multiple.Get(), 1.0f, kPulseSeconds).OnComplete([view, opening] {
      if (view) view->AskForRewardAd(opening);
    });
  });
}

void GameOverView::AskForRewardAd(int opening) {
  if (closed_ || opening != opening_) return;
  pulse_ = Tween();
  GoogleManager* ads = GoogleManager::Instance.Get();
  if (!ads) return;  // no ad can be shown: give-up is taken again
  // Set before the call, so that a callback run inside ShowRewardAd can still clear it; set
  // afterwards, it would stay true and block give-up.
  adShowing_ = true;
  Ref<GameOverView> view(this);
  ads->ShowRewardAd(
      [view, opening] {
        if (view) view->OnReward(opening);
      },
      [view, opening] {
        if (view && opening == view->opening_) view->adShowing_ = false;
      });
}

void GameOverView::OnReward(int opening) {
  // CloseView sets closed_, so a second reward for the same opening ends here and banks nothing.
  if (closed_ || opening != opening_) return;
  adShowing_ = false;
  GameManager* gm = GameManager::Instance.Get();
  if (gm) gm->AddFireBasePoint("overview_ad_succeed", "ad_state", "succeed");
  gameModel->Money = Saturating::Add(gameModel->Money, OverMoney);
  gameModel->NowMoney = 0;
  if (gm) gm->SaveGame();
  CloseView();
}

bool GameOverView::IsWaitingForAd() const { return IsStop && (pulse_.IsActive() || adShowing_); }

void GameOverView::GiveUpBtnDown() {
  if (closed_ || IsWaitingForAd()) return;
  gameModel->Money = Saturating::Add(gameModel->Money, gameModel->NowMoney);
  gameModel->NowMoney = 0;
  CloseView();
  if (GameManager::Instance) GameManager::Instance->AddFireBasePoint("overview_ad_giveup", "ad_state", "giveup");
}

void GameOverView::CloseView() {
  // Set first, so that a reward or pulse callback arriving during the calls below is dropped.
  closed_ = true;
  pulse_.Kill();
  adShowing_ = false;
  GetGameObject()->SetActive(false);
  if (GoogleManager::Instance) GoogleManager::Instance->ShowInterstitialAd();
  if (GameManager::Instance) GameManager::Instance->OpenBag();
}

void GameOverView::UpdateView(Model<>&) {}

}  // namespace game
