#include "UIFixture.h"

namespace uitest {
namespace {

// An item view as the bag has it: on press it is lifted into the container so it draws
// above every hole, and while dragged it stands under the pointer on the canvas plane.
class DraggedItem : public EventProbe {
 public:
  DraggedItem(std::vector<std::string>* journal, Transform* container, Camera* cam)
      : EventProbe(journal, "Item"), container_(container), cam_(cam) {}
  void OnPointerDown(PointerEventData& e) override {
    EventProbe::OnPointerDown(e);
    GetTransform()->SetParent(container_, true);
  }
  void OnDrag(PointerEventData& e) override {
    EventProbe::OnDrag(e);
    LastDelta = e.Delta;
    PressedAt = e.PressPosition;
    const float depth = Vector3::Dot(GetTransform()->Position() - cam_->GetTransform()->Position(),
                                     cam_->GetTransform()->Forward());
    const Vector3 w = cam_->ScreenToWorldPoint({e.Position.x, e.Position.y, depth});
    GetTransform()->SetPosition({w.x, w.y, 0});
  }

 Vector2 LastDelta, PressedAt;

 private:
  Transform* container_;
  Camera* cam_;
};

class DragTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Three holes in a row whose areas overlap their neighbours'.
    Bag = Element("Bag", {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}});
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Hole" + std::to_string(i + 1);
      GameObject* hole = Box(name, {-250.0f + 250.0f * i, 0}, {200, 200}, Bag);
      hole->AddComponent<CircleCollider2D>()->Radius = 130;
      hole->AddComponent<EventProbe>(&Journal, name);
    }
    ItemView = Box("Item", {-500, 0}, {60, 60}, Bag->GetTransform()->GetChild(0)->GetGameObject());
    ItemView->GetTransform()->SetPosition(WorldAt({-500, 0}));
    ItemView->AddComponent<BoxCollider2D>()->Size = {60, 60};
    ItemView->AddComponent<Rigidbody2D>();
    ItemView->AddComponent<DraggedItem>(&Journal, Bag->GetTransform(), UICamera);
    host.Step();
  }

  // World point on the canvas plane under a canvas point given from the centre.
  Vector3 WorldAt(Vector2 fromCentre) {
    const Vector2 s = ScreenAt(fromCentre);
    Vector3 w = UICamera->ScreenToWorldPoint({s.x, s.y, 100});
    return {w.x, w.y, 0};
  }

  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : Journal)
      if (e.find(prefix) != std::string::npos) out.push_back(e);
    return out;
  }

  Vector2 ItemScreen() const {
    return RectTransformUtility::WorldToScreenPoint(UICamera, ItemView->GetTransform()->Position());
  }

  GameObject* Bag = nullptr;
  GameObject* ItemView = nullptr;
  std::vector<std::string> Journal;
};

TEST_F(DragTest, DragFollowsThePointerAndEndsWithOneUp) {
  UIInput::PointerDown(0, ScreenAt({-500, 0}));
  host.Step();
  EXPECT_EQ(ItemView->GetTransform()->Parent(), Bag->GetTransform());
  // Steps of 10 pixels keep the pointer over the item it drags.
  for (float x = -480; x <= 500; x += 20) {
    UIInput::PointerMove(0, ScreenAt({x, 10}));
    host.Step();
    ASSERT_TRUE(Near(ItemScreen(), ScreenAt({x, 10}))) << "at x " << x;
  }
  const auto* item = ItemView->GetComponent<DraggedItem>();
  EXPECT_TRUE(Near(item->LastDelta, {10, 0}));
  EXPECT_TRUE(Near(item->PressedAt, ScreenAt({-500, 0})));
  UIInput::PointerUp(0, ScreenAt({500, 10}));
  host.Step();

  const auto pointer = [&] {
    std::vector<std::string> out;
    for (const std::string& e : Only("Item:"))
      if (e.find("Trigger") == std::string::npos && e != "Item:Drag") out.push_back(e);
    return out;
  }();
  // The holes under the path get enter and exit, never the drag; the item alone gets it.
  // The item stays under the pointer, so the drop lands on it, between its up and its drag's end.
  EXPECT_EQ(pointer, (std::vector<std::string>{"Item:Enter", "Item:Down", "Item:BeginDrag", "Item:Up",
                                               "Item:Drop", "Item:EndDrag", "Item:Exit"}));
  EXPECT_EQ(Only(":Drag"), std::vector<std::string>(50, "Item:Drag"));
}

TEST_F(DragTest, SmallWobbleIsNotADrag) {
  UIInput::PointerDown(0, ScreenAt({-500, 0}));
  UIInput::PointerMove(0, ScreenAt({-500, 8}));  // 4 pixels
  UIInput::PointerUp(0, ScreenAt({-500, 8}));
  host.Step();
  EXPECT_TRUE(Only("Drag").empty());
  EXPECT_EQ(Only("Item:Click").size(), 1u);
}

TEST_F(DragTest, DraggedItemEntersAndLeavesHolesInPathOrder) {
  UIInput::PointerDown(0, ScreenAt({-500, 0}));
  host.Step();
  for (float x = -450; x <= 500; x += 50) {
    UIInput::PointerMove(0, ScreenAt({x, 0}));
    host.Step();
  }
  UIInput::PointerUp(0, ScreenAt({500, 0}));
  host.Step();
  // Holes side by side never report each other; within a pair the hole (enabled first) hears first.
  EXPECT_EQ(Only("Trigger"), (std::vector<std::string>{
                                 "Hole1:TriggerEnter Item", "Item:TriggerEnter Hole1",
                                 "Hole2:TriggerEnter Item", "Item:TriggerEnter Hole2",
                                 "Hole1:TriggerExit Item", "Item:TriggerExit Hole1",
                                 "Hole3:TriggerEnter Item", "Item:TriggerEnter Hole3",
                                 "Hole2:TriggerExit Item", "Item:TriggerExit Hole2",
                                 "Hole3:TriggerExit Item", "Item:TriggerExit Hole3",
                             }));
}

TEST_F(DragTest, HidingOrDestroyingAnItemInAHoleSendsNoExit) {
  ItemView->GetTransform()->SetPosition(WorldAt({-250, 0}));
  host.Step();
  ASSERT_EQ(Only("Trigger").size(), 2u);

  ItemView->SetActive(false);
  host.Step();
  EXPECT_EQ(Only("Trigger").size(), 2u);

  // Shown again inside the hole: a fresh entry, as a hole registers an item shown in it.
  ItemView->SetActive(true);
  host.Step();
  EXPECT_EQ(Only("Trigger").size(), 4u);
  EXPECT_EQ(Only("Trigger").back(), "Item:TriggerEnter Hole1");

  Destroy(ItemView);
  host.Step();
  host.Step();
  EXPECT_EQ(Only("Trigger").size(), 4u);
}

TEST_F(DragTest, PointerOverAndOffAnElementEntersAndExits) {
  UIInput::PointerMove(UIInput::kMousePointerId, ScreenAt({-250, 50}));
  UIInput::PointerMove(UIInput::kMousePointerId, ScreenAt({0, 50}));
  UIInput::PointerMove(UIInput::kMousePointerId, ScreenAt({0, 600}));
  host.Step();
  EXPECT_EQ(Only("Hole"), (std::vector<std::string>{"Hole1:Enter", "Hole1:Exit", "Hole2:Enter", "Hole2:Exit"}));
}

}  // namespace
}  // namespace uitest
