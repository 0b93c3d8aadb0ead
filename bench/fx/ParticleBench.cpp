// Frame cost of simulating 10,000 live particles.
#include <benchmark/benchmark.h>

#include "engine/Core/Core.h"
#include "engine/Fx/ParticleSystem.h"

namespace {

using namespace engine;

constexpr int kParticles = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// Systems that keep `perSystem` particles alive: born at a steady rate, living 2 s, with
// gravity, colour and size over their lifetime (the costliest settings an effect uses).
void Populate(int systems, int perSystem) {
  Scene::Reset();
  for (int s = 0; s < systems; ++s) {
    GameObject* go = GameObject::Create("Effect");
    go->GetTransform()->SetPosition({static_cast<float>(s % 10) * 3.0f, 0, static_cast<float>(s / 10) * 3.0f});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->MaxParticles = perSystem;
    ps->StartLifetime = 2.0f;
    ps->RateOverTime = static_cast<float>(perSystem) / 2.0f;
    ps->StartSpeed = ParticleSystem::Range(2.0f, 6.0f);
    ps->StartSize = ParticleSystem::Range(0.2f, 0.5f);
    ps->GravityModifier = 0.5f;
    ps->SimulationSpace = ParticleSimulationSpace::World;
    ps->Shape = ParticleShape::Sphere;
    ps->ColorOverLifetimeEnabled = true;
    ps->ColorOverLifetime = Gradient::Between(Color(1, 0.8f, 0.2f, 1), Color(1, 0.2f, 0, 0));
    ps->SizeOverLifetimeEnabled = true;
    ps->SizeOverLifetime = AnimationCurve::EaseInOut(0, 1, 1, 0);
    // A full particle buffer from the first measured frame: fill it as the effect would.
    ps->Emit(perSystem);
  }
  for (int i = 0; i < 10; ++i) Scene::RunFrame(kFrame);
}

int LiveParticles() {
  int n = 0;
  for (Component* c : Scene::AllComponents())
    if (auto* ps = dynamic_cast<ParticleSystem*>(c)) n += ps->ParticleCount();
  return n;
}

void BM_Frame10000Particles(benchmark::State& state) {
  const int systems = static_cast<int>(state.range(0));
  Populate(systems, kParticles / systems);
  for (auto _ : state) Scene::RunFrame(kFrame);
  state.counters["particles"] = LiveParticles();
  state.counters["systems"] = systems;
  Scene::Reset();
}
// One big system, and a hundred small effects of 100 particles each.
BENCHMARK(BM_Frame10000Particles)->Arg(1)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
