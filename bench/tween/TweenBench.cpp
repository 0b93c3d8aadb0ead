// Frame cost of the tween system with 1,000 tweens running at once.
#include <benchmark/benchmark.h>

#include "engine/Core/Core.h"
#include "engine/Render/Material.h"
#include "engine/Tween/Tween.h"

namespace {

using namespace engine;

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

std::vector<Transform*> MakeObjects(int n) {
  std::vector<Transform*> out;
  Transform* holder = GameObject::Create("Holder")->GetTransform();
  for (int i = 0; i < n; ++i) {
    Transform* t = GameObject::Create("Item", holder)->GetTransform();
    t->SetLocalPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
    out.push_back(t);
  }
  return out;
}

// Objects only: what a frame costs without tweens, to read the others against.
void BM_FrameWithoutTweens(benchmark::State& state) {
  Scene::Reset();
  MakeObjects(kTweens);
  for (auto _ : state) Scene::RunFrame(kFrame);
  Scene::Reset();
}
BENCHMARK(BM_FrameWithoutTweens);

// 1,000 endless ping-pong moves in world space.
void BM_Frame1000Moves(benchmark::State& state) {
  Scene::Reset();
  for (Transform* t : MakeObjects(kTweens))
    Tween::Move(t, t->Position() + Vector3{0, 3, 0}, 1.0f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
  for (auto _ : state) Scene::RunFrame(kFrame);
  state.counters["tweens"] = Tween::ActiveCount();
  Scene::Reset();
}
BENCHMARK(BM_Frame1000Moves);

// 1,000 of the game's kinds together: moves, scales, lobbed paths, shakes, colours and
// plain values, each looping so all stay running.
void BM_Frame1000MixedTweens(benchmark::State& state) {
  Scene::Reset();
  Random::InitState(1);
  std::vector<float> values(kTweens / 6 + 1);
  std::vector<std::shared_ptr<Material>> materials;
  int i = 0;
  for (Transform* t : MakeObjects(kTweens)) {
    const Vector3 p = t->Position();
    switch (i % 6) {
      case 0: Tween::LocalMoveY(t, 2.0f, 0.5f).SetLoops(-1, LoopType::Yoyo); break;
      case 1: Tween::Scale(t, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo); break;
      case 2: {
        const Vector3 end{p.x + 6, -12, p.z + 8};
        const Vector3 top = (p + end) * 0.5f + Vector3::Up() * (Vector3::Distance(p, end) * 0.5f);
        Tween::Path(t, {top, end}, 2.0f).SetLoops(-1);
        break;
      }
      case 3: Tween::ShakePosition(t, 5.0f, 10.0f, 10, 90.0f).SetEase(Ease::InOutQuad).SetLoops(-1); break;
      case 4: {
        materials.push_back(std::make_shared<Material>());
        Tween::Color(materials.back(), Color::Red(), 0.1f).SetLoops(-1, LoopType::Yoyo);
        break;
      }
      default: {
        float* v = &values[i / 6];
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.2f).SetLoops(-1, LoopType::Yoyo);
        break;
      }
    }
    ++i;
  }
  for (auto _ : state) Scene::RunFrame(kFrame);
  state.counters["tweens"] = Tween::ActiveCount();
  Scene::Reset();
}
BENCHMARK(BM_Frame1000MixedTweens);

// Making and finishing tweens: 1,000 short tweens made every frame, each done in a frame.
void BM_Frame1000TweensMadeAndFinished(benchmark::State& state) {
  Scene::Reset();
  std::vector<Transform*> objects = MakeObjects(kTweens);
  for (auto _ : state) {
    for (Transform* t : objects) Tween::Scale(t, 1.4f, 0.01f);
    Scene::RunFrame(kFrame);
  }
  Scene::Reset();
}
BENCHMARK(BM_Frame1000TweensMadeAndFinished);

}  // namespace

BENCHMARK_MAIN();
