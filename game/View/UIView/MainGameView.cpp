/*
 * Drives the screen shared by the battle HUD and the bag window. Awake finds the elements by their
 * path under this object and binds the buttons; OpenBag and GoBtnDown then switch between the two
 * modes by showing one set of elements and hiding the other. Gold and purchase counts live in the
 * game model: the handlers change them there, and Update and FixedUpdate write the texts from it,
 * so no handler has to refresh a text.
 */
#include "game/View/UIView/MainGameView.h"

#include <string>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Saturating.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Button.h"
#include "engine/UI/Joystick.h"
#include "engine/UI/Text.h"
#include "game/GameManager.h"
#include "game/Manager/AudioManager/AudioManager.h"
#include "game/Manager/TipManager/Tip/DrawTip.h"
#include "game/Manager/TipManager/TipManager.h"
#include "game/Model/GameModel.h"
#include "game/View/Bag/BagItem.h"
#include "game/View/Player/Player.h"
#include "game/View/UIView/MainGameScenes.h"

namespace game {

using namespace engine;

namespace {

// The bag screen cannot do without its elements: one that is missing is logged under the
// screen's name.
constexpr std::string_view kScreen = "MainGameView";

// Takes a pointer to a member of AudioManager, so one helper serves each of its sounds; without a
// manager or a source nothing is played.
void Play(Ref<AudioSource> AudioManager::*source) {
  if (AudioManager::Instance && (AudioManager::Instance.Get()->*source))
    (AudioManager::Instance.Get()->*source)->Play();
}

void SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// The gold panels are reached as the parents of their texts, so moving a text under another object
// changes what OpenBag and GoBtnDown show and hide.
GameObject* PanelOf(const Ref<Text>& text) {
  if (!text) return nullptr;
  Transform* parent = text->GetTransform()->Parent();
  return parent ? parent->GetGameObject() : nullptr;
}

Player* Robot() {
  GameManager* gm = GameManager::Instance.Get();
  return gm && gm->MainScenes ? gm->MainScenes->Player() : nullptr;
}

// The first day of a check-in track whose reward can be claimed.
bool HasClaimableDay(const IntMap& track) {
  // The size serves as the last day number, so days must be numbered from 1 without gaps: a track
  // with days 1, 2 and 4 has size 3, and day 4 would not be looked at.
  const int days = static_cast<int>(track.size());
  for (int day = 1; day <= days; ++day)
    if (const int* state = track.Find(day); state && *state == 2) return true;
  return false;
}

}  // namespace

void MainGameView::Awake() {
  Transform* self = GetTransform();
  BagWin = self->FindObject("BagWin", kScreen);
  Bag = self->Find("BagWin/Bag");
  if (GameObject* go = self->FindObject("BagPoint1", kScreen)) BagPoint1 = go->GetTransform();
  if (GameObject* go = self->FindObject("BagPoint2", kScreen)) BagPoint2 = go->GetTransform();
  BuyEquipBtn = self->FindComponent<Button>("BagWin/BuyEquipBtn", kScreen);
  BuyEquipBtnText = self->FindComponent<Text>("BagWin/BuyEquipBtn/BuyEquipBtnText", kScreen);
  ClockInBtn = self->FindComponent<Button>("BagWin/ClockInBtn", kScreen);
  ClockInBtnRedPoint = self->FindObject("BagWin/ClockInBtn/RedPoint", kScreen);
  DrawBtn = self->FindComponent<Button>("BagWin/DrawBtn", kScreen);
  DrawBtnRedPoint = self->FindObject("BagWin/DrawBtn/RedPoint", kScreen);
  GoBtn = self->FindComponent<Button>("BagWin/GoBtn", kScreen);
  MoveJoystick = self->FindComponent<Joystick>("MoveJoystick", kScreen);
  LevelText = self->FindComponent<Text>("Level/LevelText", kScreen);
  MoneyText = self->FindComponent<Text>("Money/MoneyText", kScreen);
  NowMoneyText = self->FindComponent<Text>("NowMoney/NowMoneyText", kScreen);
  AddGoldVFX = self->FindObject("AddGoldVFX", kScreen);
  // Hidden from the start; it only lends its position and rotation to the copies made in
  // DelayedAddGoldVFX.
  SetShown(AddGoldVFX, false);
  MoveGuide1 = self->FindObject("MoveJoystick/MoveGuide1", kScreen);
  BagGuide1 = self->FindObject("BagWin/BagGuide1", kScreen);
  BagGuide2 = self->FindObject("BagWin/BagGuide2", kScreen);
  BagGuide3 = self->FindObject("BagWin/BagGuide3", kScreen);

  BindClick(BuyEquipBtn, this, &MainGameView::BuyEquipBtnDown);
  BindClick(ClockInBtn, this, &MainGameView::ClockInBtnDown);
  BindClick(DrawBtn, this, &MainGameView::DrawBtnDown);
  BindClick(GoBtn, this, &MainGameView::GoBtnDown);
  OpenBoxID = 0;
  gameModel = GameModel::Instance();
}

void MainGameView::Start() {
  GM = GameManager::Instance;
  gameModel = GameModel::Instance();
  SetShown(MoveGuide1, gameModel->IsHaveMoveGuide);
}

void MainGameView::Update() {
  // The first hold of the joystick ends the movement guide, and the cleared flag keeps Start from
  // showing it again. The robot is moved on each frame the joystick is held.
  if (MoveJoystick && MoveJoystick->IsHeld()) {
    SetShown(MoveGuide1, false);
    gameModel->IsHaveMoveGuide = false;
    if (Player* robot = Robot()) robot->MoveAt(*MoveJoystick);
  }
  if (LevelText) LevelText->SetText("lv." + std::to_string(gameModel->DiffLevel));
  if (NowMoneyText) NowMoneyText->SetText(std::to_string(gameModel->NowMoney));
  if (MoneyText) MoneyText->SetText(std::to_string(gameModel->Money));
}

void MainGameView::FixedUpdate() {
  // The button follows BuyCount here, so it shows the raised price soon after a purchase.
  if (BuyEquipBtnText) BuyEquipBtnText->SetText(std::to_string(Price()));
  if (gameModel->IsLogDestoryNum && MoveJoystick) Log::Info(std::to_string(gameModel->DestroyNum));
}

// No earlier purchase gives 100, and 3 give 100 + 10 * 3 = 130. The saturating steps keep a very
// large count from wrapping round to a negative price.
int MainGameView::Price() const { return Saturating::Add(100, Saturating::Mul(10, gameModel->BuyCount)); }

void MainGameView::OpenBag() {
  gameModel->GameStage = GameModel::GameStageType::GameWaiting;
  if (MoveJoystick) MoveJoystick->GetGameObject()->SetActive(false);
  SetShown(BagWin, true);
  if (Player* robot = Robot()) {
    if (robot->InfoUI) robot->InfoUI->GetGameObject()->SetActive(false);
    SetShown(robot->NightLight, false);
  }
  // The bag guide has three steps: the first shows here, BuyEquipBtnDown swaps it for the second,
  // and GoBtnDown hides the third and ends the guide.
  if (gameModel->IsHaveBagGuide) SetShown(BagGuide1, true);
  if (GameObject* panel = PanelOf(NowMoneyText)) panel->SetActive(false);
  if (GameObject* panel = PanelOf(MoneyText)) panel->SetActive(true);
  RefreshRedPoint();
}

// Either check-in track is enough to light its dot; the wheel's dot stays off while there is no
// tip manager or draw tip to ask.
void MainGameView::RefreshRedPoint() {
  SetShown(ClockInBtnRedPoint,
           HasClaimableDay(gameModel->CommonClockInDic) || HasClaimableDay(gameModel->AdClockInDic));
  TipManager* tips = TipManager::Instance.Get();
  SetShown(DrawBtnRedPoint, tips && tips->DrawTip && tips->DrawTip->RedPoint());
}

void MainGameView::GoBtnDown() {
  Play(&AudioManager::BtnDownAudio);
  if (gameModel->IsHaveBagGuide) {
    SetShown(BagGuide3, false);
    gameModel->IsHaveBagGuide = false;
  }
  if (MoveJoystick) MoveJoystick->GetGameObject()->SetActive(true);
  SetShown(BagWin, false);
  if (GameManager::Instance) GameManager::Instance->OpenLevelChooseView();
  if (Player* robot = Robot(); robot && robot->InfoUI) robot->InfoUI->GetGameObject()->SetActive(true);
  if (GameObject* panel = PanelOf(NowMoneyText)) panel->SetActive(true);
  if (GameObject* panel = PanelOf(MoneyText)) panel->SetActive(false);
  // The next run collects from zero, so whatever the last one earned must have been banked before
  // this point.
  gameModel->NowMoney = 0;
}

void MainGameView::BuyEquipBtnDown() {
  if (gameModel->IsHaveBagGuide) {
    SetShown(BagGuide1, false);
    SetShown(BagGuide2, true);
  }
  // Read before BuyCount goes up, so the player pays the price that belongs to this purchase.
  const int price = Price();
  if (gameModel->Money < price) return;
  GameManager* gm = GameManager::Instance.Get();
  // A sold item the table lacks would be paid for and never given.
  if (!gm->CanAddEquip(1101, "Purchase")) return;
  // Hole ids start at 1, which leaves 0 to mean that none was found.
  const int hole = gm->GetNullHoleID();
  if (hole != 0) {
    Play(&AudioManager::BuyDownAudio);
    gameModel->Money = Saturating::Sub(gameModel->Money, price);
    gameModel->BuyCount = Saturating::Add(gameModel->BuyCount, 1);
    BagItem* bag = GetBagItem(hole);
    bag->OpenBuyVFX();
    gm->AddEquip(bag, 1101);
    // Saved after the payment, the count and the new item are all in place, so that a save does
    // not catch the purchase half done.
    gm->SaveGame();
    return;
  }
  // No free storage hole: nothing is paid; a locked one may be opened by an ad.
  TipManager* tips = TipManager::Instance.Get();
  if (tips) tips->AddSystemTip(1);
  // With a locked hole at hand the player is offered that one; with none left, the system tip is
  // the only answer.
  const int locked = gm->GetLockHoleID();
  if (locked != 0 && tips) tips->OpenUnLockHoleTip(GetBagItem(locked));
}

void MainGameView::ClockInBtnDown() {
  if (TipManager::Instance) TipManager::Instance->OpenClockInTip();
}

void MainGameView::DrawBtnDown() {
  if (TipManager::Instance) TipManager::Instance->OpenDrawTip();
}

// Goes from the UI camera's world to the screen and from there into the main camera's world, since
// the counter and the gold are seen by different cameras. If the counter or a camera is missing,
// the result is the zero vector.
Vector3 MainGameView::GetGoldPoint() const {
  GameManager* gm = GameManager::Instance.Get();
  Camera* ui = gm ? gm->UICamera.Get() : nullptr;
  Camera* main = Camera::Main();
  if (!MoneyText || !ui || !main) return Vector3::Zero();
  Vector3 screen = ui->WorldToScreenPoint(MoneyText->GetTransform()->Position());
  // The depth from the UI camera means nothing to the main camera, so it is replaced before the
  // way back.
  screen.z = 10;
  return main->ScreenToWorldPoint(screen);
}

Routine MainGameView::DelayedAddGoldVFX(int Time) {
  co_await WaitForSeconds(static_cast<float>(Time));
  // Tested after the wait, because the objects may have gone while the routine slept.
  if (!AddGoldVFX || !AddGoldVFXPrefab || !MoneyText) co_return;
  Transform* at = AddGoldVFX->GetTransform();
  GameObject* copy = Instantiate(*AddGoldVFXPrefab, at->Position(), at->Rotation());
  copy->GetTransform()->SetParent(MoneyText->GetTransform(), true);
  copy->SetActive(true);
}

void MainGameView::OpenAddGoldVFX(int AddType) { StartCoroutine(DelayedAddGoldVFX(AddType == 1 ? 0 : 1)); }

BagItem* MainGameView::GetBagItem(int holeID) const {
  // Ids outside 1 to 16 give null, as does a hole without a BagItem. Id 16 is child 15.
  if (!Bag || holeID < 1 || holeID > 16) return nullptr;
  Transform* hole = Bag->GetChild(holeID - 1);
  return hole ? hole->GetGameObject()->GetComponent<BagItem>() : nullptr;
}

void MainGameView::UpdateView(Model<>&) {}

}  // namespace game
