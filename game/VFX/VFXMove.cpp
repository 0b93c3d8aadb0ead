/*
 * Reads the particles out of the system, moves them towards the gold counter and writes them back,
 * in LateUpdate. Without a main view they are left as they are.
 */
#include "game/VFX/VFXMove.h"

#include "engine/Core/Time.h"
#include "engine/Fx/ParticleSystem.h"
#include "game/Controller/MainGameController.h"
#include "game/GameManager.h"
#include "game/View/UIView/MainGameView.h"

namespace game {

using namespace engine;

void VFXMove::Start() {
  _ps = GetComponent<ParticleSystem>();
  if (_ps) _particles.resize(static_cast<size_t>(_ps->MaxParticles));
}

void VFXMove::LateUpdate() {
  const float dt = Time::DeltaTime();
  StartTime += dt;
  if (StartTime < kHoldSeconds || !_ps) return;
  MainGameController* main = GameManager::Instance ? GameManager::Instance->MainGameView() : nullptr;
  if (!main || !main->m_View) return;
  // Only the first n entries hold live particles; the rest of the buffer is stale and is not
  // written back.
  const int n = _ps->GetParticles(_particles);
  for (int i = 0; i < n; ++i) {
    // The counter's point is asked for anew for every particle: it follows the camera.
    const Vector3 point = main->m_View->GetGoldPoint();
    // A frame of 0.02 s moves a particle up to 1.4 units, without overshooting the point.
    _particles[i].Position = Vector3::MoveTowards(_particles[i].Position, point, kSpeed * dt);
  }
  _ps->SetParticles(std::span<const Particle>(_particles.data(), static_cast<size_t>(n)));
}

}  // namespace game
