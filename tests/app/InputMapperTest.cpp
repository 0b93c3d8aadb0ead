/*
 * Feeds hand-made SDL events to InputMapper and checks what the engine's input, buttons and
 * joysticks make of them. The usual path is Handle, then a scene frame, then a question to the
 * engine; the tests that push joysticks with keys also call BeginFrame before the frame. The base
 * fixture gives each test a fresh mapper and an emptied scene, and the fixture built on it adds a
 * canvas with a button and a stick. Events never pass through SDL's own queue.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "app/Desktop/InputMapper.h"
#include "engine/Core/Core.h"
#include "engine/UI/UI.h"

namespace {

// Only the type and the scancode are filled in; the empty braces leave the rest zero. Keys are
// therefore told apart by their place on the keyboard, not by the letter they type.
SDL_Event KeyEvent(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}

// Coordinates are window units counted from the top left, as SDL reports them. The last argument
// names the device, and its default of 0 stands for an ordinary mouse.
SDL_Event MouseButton(int x, int y, bool down, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class InputMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Scene::Reset();
    // A 540 × 960 window on a screen with two pixels per window unit.
    mapper_.SetScale(540, 960, 1080, 1920);
    engine::Screen::SetSize(1080, 1920);
  }
  void TearDown() override { engine::Scene::Reset(); }
  void Frame() { engine::Scene::RunFrame(1.0f / 60.0f); }
  desktop::InputMapper mapper_;
};

TEST_F(InputMapperTest, KeysReachTheEngine) {
  struct Row {
    SDL_Scancode Code;
    engine::KeyCode Key;
  };
  const Row rows[] = {{SDL_SCANCODE_SPACE, engine::KeyCode::Space}, {SDL_SCANCODE_W, engine::KeyCode::W},
                      {SDL_SCANCODE_A, engine::KeyCode::A},         {SDL_SCANCODE_S, engine::KeyCode::S},
                      {SDL_SCANCODE_D, engine::KeyCode::D},         {SDL_SCANCODE_UP, engine::KeyCode::Up},
                      {SDL_SCANCODE_LEFT, engine::KeyCode::Left},   {SDL_SCANCODE_RIGHT, engine::KeyCode::Right},
                      {SDL_SCANCODE_DOWN, engine::KeyCode::Down}};
  for (const Row& r : rows) {
    mapper_.Handle(KeyEvent(r.Code, true));
    // A key event is seen by the engine's per-frame state, so a frame has to run between handling
    // it and asking about it.
    Frame();
    EXPECT_TRUE(engine::Input::GetKeyDown(r.Key)) << SDL_GetScancodeName(r.Code);
    mapper_.Handle(KeyEvent(r.Code, false));
    Frame();
    EXPECT_FALSE(engine::Input::GetKey(r.Key)) << SDL_GetScancodeName(r.Code);
  }
  EXPECT_FALSE(mapper_.QuitRequested());
}

TEST_F(InputMapperTest, EscapeAndClosingTheWindowQuit) {
  mapper_.Handle(KeyEvent(SDL_SCANCODE_ESCAPE, true));
  EXPECT_TRUE(mapper_.QuitRequested());

  // A second mapper is needed because the first has already been asked to quit and would pass the
  // check whatever the close event did.
  desktop::InputMapper other;
  SDL_Event close{};
  close.type = SDL_QUIT;
  other.Handle(close);
  EXPECT_TRUE(other.QuitRequested());
}

TEST_F(InputMapperTest, TheMouseIsAPointerInPixelsFromTheBottomLeft) {
  mapper_.Handle(MouseButton(10, 20, true));
  Frame();
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  // Window point (10, 20) is pixel (20, 40) from the top left at two pixels per unit. The engine
  // counts y from the bottom, which gives 1920 - 40 = 1880.
  EXPECT_EQ(engine::Input::MousePosition(), engine::Vector2(20, 1920 - 40));
  mapper_.Handle(MouseButton(10, 20, false));
  Frame();
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST_F(InputMapperTest, MouseCopiesOfTouchesAreIgnored) {
  // SDL can send a mouse event alongside a touch and marks it with this device id. Taking both
  // would count one touch twice.
  mapper_.Handle(MouseButton(100, 100, true, SDL_TOUCH_MOUSEID));
  Frame();
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST_F(InputMapperTest, TheFirstFingerIsThePointerUntilItLifts) {
  // Finger positions are fractions of the window from its top left, unlike the mouse's window
  // units, so the window scale plays no part in them.
  auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  };
  mapper_.Handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
  mapper_.Handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f));  // a second thumb does not steal it
  mapper_.Handle(finger(SDL_FINGERMOTION, 8, 0.8f, 0.1f));
  Frame();
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  // Finger 7 went down at (0.25, 0.75): 0.25 × 1080 = 270 across, and (1 - 0.75) × 1920 = 480 up
  // from the bottom. Finger 8 has moved neither value.
  EXPECT_EQ(engine::Input::MousePosition(), engine::Vector2(270, 480));
  mapper_.Handle(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  Frame();
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  // The lift carries a position of its own, (0.5, 0.5), and the pointer ends there, at the middle
  // of the screen.
  EXPECT_EQ(engine::Input::MousePosition(), engine::Vector2(540, 960));
}

// An overlay canvas over the whole 1080 × 1920 screen with a button in the middle and a
// joystick at the bottom left.
class InputMapperUiTest : public InputMapperTest {
 protected:
  void SetUp() override {
    InputMapperTest::SetUp();
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->RenderMode = engine::CanvasRenderMode::ScreenSpaceOverlay;
    canvas->UpdateLayout();
    engine::GameObject* buttonGo = engine::GameObject::Create("Button", canvasGo->GetTransform());
    engine::RectTransform::Of(buttonGo)->SetLayout({.SizeDelta = {300, 150}});
    buttonGo->AddComponent<engine::Image>();
    buttonGo->AddComponent<engine::Button>()->OnClick.AddListener([this] { ++Clicks; });
    engine::GameObject* area = engine::GameObject::Create("Stick", canvasGo->GetTransform());
    // Anchors and pivot at zero put the area's lower left corner on the canvas's own, so it spans
    // 400 × 400 units from there.
    engine::RectTransform::Of(area)->SetLayout(
        {.AnchorMin = {0, 0}, .AnchorMax = {0, 0}, .Pivot = {0, 0}, .SizeDelta = {400, 400}});
    area->AddComponent<engine::Image>()->Color = engine::Color::Clear();
    engine::GameObject* ring = engine::GameObject::Create("Ring", area->GetTransform());
    engine::RectTransform::Of(ring)->SetLayout({.SizeDelta = {300, 300}});
    engine::GameObject* knob = engine::GameObject::Create("Knob", ring->GetTransform());
    engine::RectTransform::Of(knob)->SetLayout({.SizeDelta = {100, 100}});
    Stick = area->AddComponent<engine::Joystick>();
    Stick->Background = engine::RectTransform::Of(ring);
    Stick->Handle = engine::RectTransform::Of(knob);
    // The new objects go through one frame before a test sends its first input.
    Frame();
  }
  int Clicks = 0;
  engine::Joystick* Stick = nullptr;
};

TEST_F(InputMapperUiTest, AClickOnAButtonPressesIt) {
  // The window centre is the screen centre, where the button is.
  mapper_.Handle(MouseButton(270, 480, true));
  Frame();
  // Press and release are handled in separate frames, and the click is counted once for the pair.
  mapper_.Handle(MouseButton(270, 480, false));
  Frame();
  EXPECT_EQ(Clicks, 1);
}

TEST_F(InputMapperUiTest, ATapOnAButtonPressesIt) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 3;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  mapper_.Handle(e);
  Frame();
  e.type = SDL_FINGERUP;
  mapper_.Handle(e);
  Frame();
  EXPECT_EQ(Clicks, 1);
}

TEST_F(InputMapperTest, LettingGoOfOneOfTwoKeysForADirectionKeepsThePush) {
  mapper_.Handle(KeyEvent(SDL_SCANCODE_W, true));
  mapper_.Handle(KeyEvent(SDL_SCANCODE_UP, true));
  mapper_.Handle(KeyEvent(SDL_SCANCODE_UP, false));
  // W and Up both mean forward. Releasing Up must not cancel the push while W is still down, so
  // the direction cannot simply be cleared on any key release.
  EXPECT_EQ(mapper_.KeyStick(), engine::Vector2(0, 1));
  mapper_.Handle(KeyEvent(SDL_SCANCODE_W, false));
  EXPECT_EQ(mapper_.KeyStick(), engine::Vector2(0, 0));
}

TEST_F(InputMapperUiTest, MovementKeysPushTheJoystick) {
  struct Row {
    std::vector<SDL_Scancode> Held;
    float AngleDegrees;
  };
  // Angles run clockwise from straight up, so D is 90 and Left is 270. S with A lies halfway
  // between 180 and 270, at 225.
  const Row rows[] = {{{SDL_SCANCODE_W}, 0},
                      {{SDL_SCANCODE_D}, 90},
                      {{SDL_SCANCODE_DOWN}, 180},
                      {{SDL_SCANCODE_LEFT}, 270},
                      {{SDL_SCANCODE_W, SDL_SCANCODE_D}, 45},
                      {{SDL_SCANCODE_S, SDL_SCANCODE_A}, 225}};
  for (const Row& r : rows) {
    for (SDL_Scancode k : r.Held) mapper_.Handle(KeyEvent(k, true));
    mapper_.BeginFrame();
    Frame();
    EXPECT_TRUE(Stick->IsHeld());
    EXPECT_NEAR(Stick->AngleDegrees(), r.AngleDegrees, 0.01f);
    // A diagonal is no stronger than a single key: W with D gives a length of 1, not the 1.41 of
    // the two pushes added up.
    EXPECT_NEAR(Stick->Direction().Magnitude(), 1.0f, 1e-4f);
    for (SDL_Scancode k : r.Held) mapper_.Handle(KeyEvent(k, false));
    // The release takes the same path as the push, and it leaves the stick free for the next row.
    mapper_.BeginFrame();
    Frame();
    EXPECT_FALSE(Stick->IsHeld());
  }
}

// The held keys reach every stick there is, one made while a key is held included, and
// none that is gone: a removed stick is never touched again (the sanitizer build would
// report it), a hidden one is left alone, and letting go reaches those that are left.
TEST_F(InputMapperUiTest, HeldKeysPushEveryStickThereIsAndNoneThatIsGone) {
  mapper_.Handle(KeyEvent(SDL_SCANCODE_D, true));
  mapper_.BeginFrame();
  Frame();
  ASSERT_TRUE(Stick->IsHeld());

  engine::GameObject* other = engine::GameObject::Create("Other", Stick->GetTransform()->Parent());
  // This stick is made while D is already down and no further key event follows, so the next
  // BeginFrame has to find it by itself.
  auto* later = other->AddComponent<engine::Joystick>();
  engine::GameObject* hiddenArea = engine::GameObject::Create("Hidden", Stick->GetTransform()->Parent());
  auto* hidden = hiddenArea->AddComponent<engine::Joystick>();
  hiddenArea->SetActive(false);
  mapper_.BeginFrame();
  Frame();
  EXPECT_TRUE(later->IsHeld());
  EXPECT_NEAR(later->AngleDegrees(), 90, 0.01f);

  engine::Destroy(Stick->GetGameObject());
  // A frame runs after the destroy request, so the stick is gone before the held key is passed on
  // again.
  Frame();
  mapper_.BeginFrame();
  Frame();
  EXPECT_TRUE(later->IsHeld());

  mapper_.Handle(KeyEvent(SDL_SCANCODE_D, false));
  mapper_.BeginFrame();
  Frame();
  EXPECT_FALSE(later->IsHeld());
  // Shown again, the hidden stick was never pushed.
  hiddenArea->SetActive(true);
  EXPECT_FALSE(hidden->IsHeld());
}

}  // namespace
