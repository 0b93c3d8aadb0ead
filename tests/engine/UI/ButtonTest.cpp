#include "UIFixture.h"

namespace uitest {
namespace {

using ButtonTest = UITest;

// Two buttons overlap at the canvas centre; "Top" is drawn after "Bottom" unless a row
// says otherwise. Each row changes one thing and names who must get the tap.
TEST_F(ButtonTest, TapReachesOnlyTheTopmostButtonThatTakesIt) {
  struct Row {
    const char* Case;
    void (*Arrange)(Button* bottom, Button* top);
    std::vector<std::string> Expected;
  };
  const Row rows[] = {
      {"top drawn last", [](Button*, Button*) {}, {"Top"}},
      {"bottom moved to last sibling", [](Button* b, Button*) { b->GetTransform()->SetAsLastSibling(); }, {"Bottom"}},
      {"top hidden", [](Button*, Button* t) { t->GetGameObject()->SetActive(false); }, {"Bottom"}},
      {"top image not a raycast target",
       [](Button*, Button* t) { t->GetComponent<Image>()->RaycastTarget = false; }, {"Bottom"}},
      {"top under a group letting pointers through",
       [](Button*, Button* t) { t->GetGameObject()->AddComponent<CanvasGroup>()->BlocksRaycasts = false; }, {"Bottom"}},
      {"top not interactable still covers the bottom", [](Button*, Button* t) { t->Interactable = false; }, {}},
      {"top under a non-interactable group", [](Button*, Button* t) {
         t->GetGameObject()->AddComponent<CanvasGroup>()->Interactable = false;
       }, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Case);
    SetUp();
    Clicks.clear();
    Button* bottom = MakeButton("Bottom", {0, 0}, {400, 200});
    Button* top = MakeButton("Top", {50, 0}, {400, 200});
    row.Arrange(bottom, top);
    Tap(ScreenAt({20, 10}));
    EXPECT_EQ(Clicks, row.Expected);
  }
}

TEST_F(ButtonTest, TapOnAChildLabelBubblesToTheButton) {
  Button* b = MakeButton("Buy", {0, 0}, {400, 200});
  GameObject* label = Element("Label", {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}}, b->GetGameObject());
  label->AddComponent<Text>()->SetText("100");
  EXPECT_EQ(UIInput::Raycast(ScreenAt({0, 0})).Object, label);
  Tap(ScreenAt({0, 0}));
  EXPECT_EQ(Clicks, std::vector<std::string>{"Buy"});
}

TEST_F(ButtonTest, ClickNeedsTheReleaseOverTheSameButton) {
  MakeButton("Go", {0, 0}, {400, 200});
  UIInput::PointerDown(0, ScreenAt({0, 0}));
  UIInput::PointerMove(0, ScreenAt({0, 500}));
  UIInput::PointerUp(0, ScreenAt({0, 500}));
  host.Step();
  EXPECT_TRUE(Clicks.empty());

  // Sliding off and back on before lifting still clicks.
  UIInput::PointerDown(0, ScreenAt({0, 0}));
  UIInput::PointerMove(0, ScreenAt({0, 500}));
  UIInput::PointerUp(0, ScreenAt({10, 0}));
  host.Step();
  EXPECT_EQ(Clicks, std::vector<std::string>{"Go"});
}

TEST_F(ButtonTest, DisabledButtonIgnoresPressesUntilEnabledAgain) {
  Button* b = MakeButton("Play", {0, 0}, {400, 200});
  b->Interactable = false;
  Tap(ScreenAt({0, 0}));
  b->Press();
  EXPECT_TRUE(Clicks.empty());

  // A press that began while enabled does not click if the button is disabled before release.
  b->Interactable = true;
  UIInput::PointerDown(0, ScreenAt({0, 0}));
  host.Step();
  b->Interactable = false;
  UIInput::PointerUp(0, ScreenAt({0, 0}));
  host.Step();
  EXPECT_TRUE(Clicks.empty());

  b->Interactable = true;
  Tap(ScreenAt({0, 0}));
  EXPECT_EQ(Clicks, std::vector<std::string>{"Play"});
}

TEST_F(ButtonTest, ListenersRunInTheOrderAdded) {
  Button* b = MakeButton("Buy", {0, 0}, {400, 200});
  b->OnClick.RemoveAllListeners();
  std::vector<int> order;
  for (int i = 1; i <= 3; ++i) b->OnClick.AddListener([&order, i] { order.push_back(i); });
  // One added while the click runs waits for the next click.
  b->OnClick.AddListener([&order, b] { b->OnClick.AddListener([&order] { order.push_back(5); }); order.push_back(4); });
  Tap(ScreenAt({0, 0}));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));

  b->OnClick.RemoveAllListeners();
  Tap(ScreenAt({0, 0}));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

// The tint the front end draws follows the button's state.
TEST_F(ButtonTest, LookFollowsPressAndInteractable) {
  Button* b = MakeButton("Go", {0, 0}, {400, 200});
  b->GetComponent<Image>()->Color = Color(1, 0.5f, 0, 1);
  auto drawnColour = [] {
    std::vector<UIDrawItem> items;
    UIDrawList::Collect(items);
    return items.at(0).Color;
  };
  host.Step();
  EXPECT_EQ(drawnColour(), Color(1, 0.5f, 0, 1));

  UIInput::PointerDown(0, ScreenAt({0, 0}));
  host.Step();
  EXPECT_EQ(drawnColour(), Color(1, 0.5f, 0, 1) * b->Colors.Pressed);

  UIInput::PointerUp(0, ScreenAt({0, 0}));
  host.Step();
  EXPECT_EQ(drawnColour(), Color(1, 0.5f, 0, 1));

  b->Interactable = false;
  host.Step();
  EXPECT_EQ(drawnColour(), Color(1, 0.5f, 0, 1) * b->Colors.Disabled);
}

// A pop-up that counts the clicks bound to it; the method lives in a base class, as a
// handler a pop-up inherits would.
class ClickCounter : public Component {
 public:
  explicit ClickCounter(int* calls) : calls_(calls) {}
  void Count() { ++*calls_; }

 private:
  int* calls_;
};
class CountingPopup : public ClickCounter {
 public:
  using ClickCounter::ClickCounter;
};

// The button lives on after the component it was bound to: a click then calls nothing
// (and touches nothing freed, which the sanitizer build would report).
TEST_F(ButtonTest, ABoundClickReachesItsComponentOnlyWhileTheComponentLives) {
  struct Row {
    const char* Case;
    void (*Remove)(GameObject* holder, Component* target);
    int Calls;
  };
  const Row rows[] = {
      {"alive", [](GameObject*, Component*) {}, 1},
      {"its object destroyed", [](GameObject* holder, Component*) { Destroy(holder); }, 0},
      {"the component alone destroyed", [](GameObject*, Component* target) { Destroy(target); }, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Case);
    SetUp();
    Clicks.clear();
    Button* b = MakeButton("Close", {0, 0}, {400, 200});
    int calls = 0;
    GameObject* holder = GameObject::Create("Popup");
    auto* popup = holder->AddComponent<CountingPopup>(&calls);
    BindClick(b, popup, &ClickCounter::Count);
    BindClick(static_cast<Button*>(nullptr), popup, &ClickCounter::Count);  // no button: nothing bound
    row.Remove(holder, popup);
    host.Step();
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(calls, row.Calls);
    b->OnClick.Invoke();
    EXPECT_EQ(calls, 2 * row.Calls);
    EXPECT_EQ(Clicks, (std::vector<std::string>{"Close", "Close"}));
  }
}

TEST_F(ButtonTest, TwoFingersPressTwoButtonsAtOnce) {
  MakeButton("Left", {-300, 0}, {200, 200});
  MakeButton("Right", {300, 0}, {200, 200});
  UIInput::PointerDown(0, ScreenAt({-300, 0}));
  UIInput::PointerDown(1, ScreenAt({300, 0}));
  UIInput::PointerUp(1, ScreenAt({300, 0}));
  UIInput::PointerUp(0, ScreenAt({-300, 0}));
  host.Step();
  EXPECT_EQ(Clicks, (std::vector<std::string>{"Right", "Left"}));
}

}  // namespace
}  // namespace uitest
