// The bag window at its busiest: a grid of holes with trigger areas, an item view per hole
// (one of them dragged by a finger every frame) and a row of buttons with labels. The count
// argument is the number of holes (16 is the game's bag); larger grids are finer.
//
//   BM_DragFrame     one whole frame: the pointer move, the drag, the contacts, the looks
//   BM_Raycast       the topmost target under a point
//   BM_Contacts      finding the 2D trigger contacts
//   BM_DrawList      what the front end reads to draw the UI
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Render/Camera.h"
#include "engine/UI/UI.h"

using namespace engine;

namespace {

class FollowPointer : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  explicit FollowPointer(Camera* cam) : cam_(cam) {}
  void OnPointerDown(PointerEventData&) override {}
  void OnPointerUp(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override {
    const Vector3 w = cam_->ScreenToWorldPoint({e.Position.x, e.Position.y, 100});
    GetTransform()->SetPosition({w.x, w.y, 0});
  }

 private:
  Camera* cam_;
};

struct Screen1 {
  Camera* Cam = nullptr;
  Canvas* Root = nullptr;
  GameObject* Dragged = nullptr;
};

GameObject* Element(const std::string& name, Transform* parent, RectTransform::Layout layout) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->SetLayout(layout);
  return go;
}

Screen1 Build(int holes) {
  Scene::Reset();
  Screen::SetSize(540, 960);
  Screen1 s;
  GameObject* camGo = GameObject::Create("UICamera");
  s.Cam = camGo->AddComponent<Camera>();
  s.Cam->Orthographic = true;
  s.Cam->OrthographicSize = 9.6f;
  camGo->GetTransform()->SetPosition({0, 0, -100});
  GameObject* canvasGo = GameObject::Create("Canvas");
  s.Root = canvasGo->AddComponent<Canvas>();
  s.Root->WorldCamera = s.Cam;
  s.Root->UpdateLayout();
  Transform* root = canvasGo->GetTransform();

  GameObject* bag = Element("Bag", root, {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}});
  // A square grid filling the canvas width: 4 × 4 for the game's bag, finer for more holes.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(holes))));
  const float cell = 1080.0f / static_cast<float>(columns);
  for (int i = 0; i < holes; ++i) {
    const float x = -540.0f + cell * (0.5f + static_cast<float>(i % columns));
    const float y = 700.0f - cell * static_cast<float>(i / columns);
    GameObject* hole = Element("Hole" + std::to_string(i), bag->GetTransform(),
                               {.AnchoredPosition = {x, y}, .SizeDelta = {cell * 0.7f, cell * 0.7f}});
    hole->AddComponent<Image>();
    hole->AddComponent<CircleCollider2D>()->Radius = cell * 0.35f;
    GameObject* item = Element("Equip", hole->GetTransform(), {.SizeDelta = {cell * 0.55f, cell * 0.55f}});
    item->AddComponent<Image>();
    item->AddComponent<BoxCollider2D>()->Size = {cell * 0.55f, cell * 0.55f};
    item->AddComponent<Rigidbody2D>();
    item->AddComponent<FollowPointer>(s.Cam);
    GameObject* level = Element("Level", item->GetTransform(), {.AnchoredPosition = {cell * 0.2f, -cell * 0.2f},
                                                                 .SizeDelta = {cell * 0.15f, cell * 0.15f}});
    level->AddComponent<Image>();
    if (i == 0) s.Dragged = item;
  }
  for (int i = 0; i < 6; ++i) {
    GameObject* b = Element("Btn" + std::to_string(i), root,
                            {.AnchoredPosition = {-400.0f + 160 * i, -800}, .SizeDelta = {140, 120}});
    b->AddComponent<Image>();
    b->AddComponent<Button>()->OnClick.AddListener([] {});
    GameObject* label = Element("Label", b->GetTransform(), {.AnchorMin = {0, 0}, .AnchorMax = {1, 1}, .SizeDelta = {0, 0}});
    label->AddComponent<Text>()->SetText("Go");
  }
  HeadlessHost(1.0f / 60.0f).Step();
  return s;
}

Vector2 PathPoint(int64_t frame) {
  const float t = static_cast<float>(frame % 240) / 240.0f;
  return {75 + 390 * t, 780 - 600 * t};
}

void BM_DragFrame(benchmark::State& state) {
  Build(static_cast<int>(state.range(0)));
  HeadlessHost host(1.0f / 60.0f);
  UIInput::PointerDown(0, {75, 780});
  host.Step();
  int64_t frame = 0;
  for (auto _ : state) {
    UIInput::PointerMove(0, PathPoint(++frame));
    host.Step();
  }
  Scene::Reset();
}
BENCHMARK(BM_DragFrame)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Build(static_cast<int>(state.range(0)));
  int64_t frame = 0;
  for (auto _ : state) benchmark::DoNotOptimize(UIInput::Raycast(PathPoint(++frame)).Object);
  Scene::Reset();
}
BENCHMARK(BM_Raycast)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_Contacts(benchmark::State& state) {
  Screen1 s = Build(static_cast<int>(state.range(0)));
  const Camera* cam = s.Cam;
  int64_t frame = 0;
  for (auto _ : state) {
    const Vector2 p = PathPoint(++frame);
    const Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 100});
    s.Dragged->GetTransform()->SetPosition({w.x, w.y, 0});
    Physics2D::UpdateContacts();
  }
  Scene::Reset();
}
BENCHMARK(BM_Contacts)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_DrawList(benchmark::State& state) {
  Build(static_cast<int>(state.range(0)));
  std::vector<UIDrawItem> items;
  for (auto _ : state) {
    UIDrawList::Collect(items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = static_cast<double>(items.size());
  Scene::Reset();
}
BENCHMARK(BM_DrawList)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
