#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Render/Camera.h"
#include "engine/UI/UI.h"

namespace uitest {

using namespace engine;

// A portrait window at half the reference size (so one screen pixel is two canvas units),
// an orthographic UI camera with its canvas on the plane z = 0, and a perspective main
// camera looking down at the world as the battle camera does.
class UITest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    Scene::Reset();
    Log::SetEcho(false);
    Screen::SetSize(kWidth, kHeight);
    UIInput::SetDragThreshold(10);

    GameObject* uiCam = GameObject::Create("UICamera");
    UICamera = uiCam->AddComponent<Camera>();
    UICamera->Orthographic = true;
    UICamera->OrthographicSize = 9.6f;
    uiCam->GetTransform()->SetPosition({0, 0, -100});

    GameObject* mainCam = GameObject::Create("MainCamera");
    mainCam->Tag = "MainCamera";
    MainCamera = mainCam->AddComponent<Camera>();
    mainCam->GetTransform()->SetPosition({3, 25, -18});
    mainCam->GetTransform()->SetRotation(Quaternion::Euler(60, 10, 0));

    GameObject* canvasGo = GameObject::Create("Canvas");
    UICanvas = canvasGo->AddComponent<Canvas>();
    UICanvas->WorldCamera = UICamera;
    UICanvas->PlaneDistance = 100;
    UICanvas->UpdateLayout();
  }

  void TearDown() override {
    Scene::Reset();
    Log::SetEcho(true);
  }

  // An element under `parent` (the canvas when null) laid out as given.
  GameObject* Element(const std::string& name, const RectTransform::Layout& layout, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, (parent ? parent : UICanvas->GetGameObject())->GetTransform());
    RectTransform::Of(go)->SetLayout(layout);
    return go;
  }

  // A centred box of the given size at a canvas offset from the centre, with an image.
  GameObject* Box(const std::string& name, Vector2 centreOffset, Vector2 size, GameObject* parent = nullptr) {
    GameObject* go = Element(name, {.AnchoredPosition = centreOffset, .SizeDelta = size}, parent);
    go->AddComponent<Image>();
    return go;
  }

  Button* MakeButton(const std::string& name, Vector2 centreOffset, Vector2 size) {
    GameObject* go = Box(name, centreOffset, size);
    auto* b = go->AddComponent<Button>();
    b->OnClick.AddListener([this, name] { Clicks.push_back(name); });
    return b;
  }

  // Screen pixel of a canvas point given from the canvas centre (the window is half scale).
  static Vector2 ScreenAt(Vector2 fromCentre) {
    return {kWidth * 0.5f + fromCentre.x * 0.5f, kHeight * 0.5f + fromCentre.y * 0.5f};
  }

  void Tap(Vector2 screen, int id = 0) {
    UIInput::PointerDown(id, screen);
    UIInput::PointerUp(id, screen);
    host.Step();
  }

  HeadlessHost host{1.0f / 60.0f};
  Camera* UICamera = nullptr;
  Camera* MainCamera = nullptr;
  Canvas* UICanvas = nullptr;
  std::vector<std::string> Clicks;
};

// Screen points agree to a thousandth of a pixel.
inline ::testing::AssertionResult Near(Vector2 a, Vector2 b, float tolerance = 1e-3f) {
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

// Writes every pointer and trigger event it receives into a journal as "name:Event".
class EventProbe : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDropHandler {
 public:
  EventProbe(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  void OnDrop(PointerEventData&) override { Note("Drop"); }
  void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter " + other->GetGameObject()->Name); }
  void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit " + other->GetGameObject()->Name); }

  void Note(const std::string& what) { journal_->push_back(name_ + ":" + what); }

 private:
  std::vector<std::string>* journal_;
  std::string name_;
};

}  // namespace uitest
