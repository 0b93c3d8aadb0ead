/*
 * Checks four small helper components: a wreck that drops its pieces on a key press and is removed
 * later, a timed rebuild of a broken body, a scene marker and a recorder that holds settings. The
 * tests drive them through the host, by simulated key presses and by frames of known length, then
 * read component state. Removal is watched through a Ref, which turns false once its object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Input.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Fx/Destructible.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "game/BoomTest.h"
#include "game/PhysicsRecorder.h"
#include "game/SceneLabelGizmo.h"
#include "game/View/BuildTest.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;

namespace {

// A piece of a prepared wreck: not solid and not falling until the key is pressed.
GameObject* Piece(const char* name, Transform* parent, bool box, bool body) {
  // With a null parent the piece is a root object. The box starts disabled and the body starts
  // without gravity, so a later change in either can only come from the component under test.
  GameObject* go = GameObject::Create(name, parent);
  if (box) go->AddComponent<BoxCollider>()->SetEnabled(false);
  if (body) go->AddComponent<Rigidbody>(RigidbodyDef{.UseGravity = false});
  return go;
}

}  // namespace

class DevToolsTest : public GameTest {
 protected:
  // Takes two frames, one with the key down and one with it up. The release lets the next Press
  // count as a new one, and both frames add to the time that has passed.
  void Press() {
    Input::SetKey(KeyCode::Space, true);
    Host.Step();
    Input::SetKey(KeyCode::Space, false);
    Host.Step();
  }
};

TEST_F(DevToolsTest, TheSpaceKeyDropsEveryPreparedPieceBelowAndRemovesTheWreckLater) {
  // The tree holds a direct child, grandchildren under a bare Frame, a piece with only a body and
  // one with only a box. This shows that the search goes through all levels and copes with missing
  // components.
  GameObject* wreck = Piece("Wreck", nullptr, true, true);
  auto* boom = wreck->AddComponent<game::ToggleAndDestroyParent>();
  Transform* w = wreck->GetTransform();
  GameObject* plank = Piece("Plank", w, true, true);
  GameObject* frame = Piece("Frame", w, false, false);
  GameObject* bolt = Piece("Bolt", frame->GetTransform(), true, true);
  GameObject* weight = Piece("Weight", frame->GetTransform(), false, true);
  GameObject* shell = Piece("Shell", w, true, false);
  // The raw pointer can't tell whether the wreck still exists, so removal is read from this Ref.
  Ref<GameObject> kept(wreck);
  Host.Step();
  EXPECT_FALSE(plank->GetComponent<BoxCollider>()->Enabled());

  Press();
  for (GameObject* solid : {plank, bolt, shell}) EXPECT_TRUE(solid->GetComponent<BoxCollider>()->Enabled()) << solid->Name;
  for (GameObject* falling : {plank, bolt, weight})
    EXPECT_TRUE(falling->GetComponent<Rigidbody>()->UseGravity()) << falling->Name;
  // The wreck's own components are left as they were.
  EXPECT_FALSE(wreck->GetComponent<BoxCollider>()->Enabled());
  EXPECT_FALSE(wreck->GetComponent<Rigidbody>()->UseGravity());
  EXPECT_TRUE(boom->isDestroying);

  // A second press changes nothing and does not put the removal off.
  plank->GetComponent<Rigidbody>()->SetUseGravity(false);
  // Gravity was just switched off on the plank by hand; were the second press to act again, it
  // would come back on.
  Host.RunSeconds(1.5);
  Press();
  EXPECT_FALSE(plank->GetComponent<Rigidbody>()->UseGravity());
  Host.RunSeconds(1.3);
  // About 2.8 seconds and a few frames after the first press the wreck still stands, and 0.2
  // seconds later it is gone. Had the second press restarted the wait, it would outlast the test.
  ASSERT_TRUE(kept);
  Host.RunSeconds(0.2);
  EXPECT_FALSE(kept);
}

TEST_F(DevToolsTest, TheRemovalWaitsItsDelayInGameTime) {
  GameObject* wreck = GameObject::Create("Wreck");
  wreck->AddComponent<game::ToggleAndDestroyParent>()->destroyDelay = 1;
  Ref<GameObject> kept(wreck);
  // At half speed the delay of 1 game second lasts 2 host seconds: 1.8 gives 0.9 and the wreck is
  // still there, a further 0.3 gives 1.05 and it is gone.
  Time::SetTimeScale(0.5f);
  Press();
  Host.RunSeconds(1.8);
  EXPECT_TRUE(kept);
  Host.RunSeconds(0.3);
  EXPECT_FALSE(kept);
}

TEST_F(DevToolsTest, TheDestructibleBodyIsWholeAgainOnTheFirstFramePastFiveSeconds) {
  GameObject* ground = GameObject::Create("Floor");
  // The box is 1 high and centred at -0.5, so the floor's top is at y = 0, where the 2 high tower
  // centred at y = 1 stands.
  ground->AddComponent<BoxCollider>(Vector3{20, 1, 20}, Vector3{0, -0.5f, 0});
  GameObject* tower = GameObject::Create("Tower");
  tower->GetTransform()->SetPosition({0, 1, 0});
  tower->AddComponent<BoxCollider>(Vector3{1, 2, 1});
  auto* body = tower->AddComponent<Destructible>();
  auto* rebuild = tower->AddComponent<game::BuildTest>();
  // The rebuild component already holds the Destructible beside it here, which is why that one is
  // added first.
  ASSERT_EQ(rebuild->build.Get(), body);

  // Quarter-second frames: the time reaches exactly 5 after 20 of them.
  Host.SetFrameSeconds(0.25f);
  body->Break({0, 1, 0}, 5, 3);
  // 0.25 is exact in binary, so twenty frames add up to 5 with no rounding and the test can sit
  // right on the limit.
  for (int f = 0; f < 20; ++f) Host.Step();
  EXPECT_FLOAT_EQ(rebuild->time, 5.0f);
  EXPECT_TRUE(body->IsBroken());
  // The limit must be passed, not just reached: at 5.0 the body is still broken, at 5.25 it is
  // whole and the timer is back at zero.
  Host.Step();
  EXPECT_FALSE(body->IsBroken());
  EXPECT_FLOAT_EQ(rebuild->time, 0.0f);

  // The time may be set from outside.
  body->Break({0, 1, 0}, 5, 3);
  // One more frame gives 4.9 + 0.25 = 5.15, past the limit.
  rebuild->time = 4.9f;
  Host.Step();
  EXPECT_FALSE(body->IsBroken());
}

TEST_F(DevToolsTest, AMarkerSitsOnItsObjectAndTheRecorderOnlyCarriesItsSettings) {
  GameObject* spot = GameObject::Create("SpawnSpot");
  auto* label = spot->AddComponent<game::SceneLabelGizmo>();
  auto* recorder = spot->AddComponent<game::PhysicsRecorder>();
  EXPECT_EQ(label->labelText, "空物体");
  spot->GetTransform()->SetPosition({4, 0, -2});
  // Gives both components a second of frames, after which the recorder must still be idle with its
  // timer at zero.
  Host.RunSeconds(1);
  game::SceneLabelGizmo::Marker marker = label->GetMarker();
  EXPECT_TRUE(Vector3::Exactly(marker.Centre, {4, 0, -2}));
  EXPECT_FLOAT_EQ(marker.Radius, 0.1f);
  EXPECT_EQ(marker.Colour, (Color{0, 1, 0, 1}));
  label->gizmoSize = 0.4f;
  label->labelColor = Color{1, 0, 0, 1};
  spot->GetTransform()->SetPosition({1, 2, 3});
  // No step since the move: the marker is worked out from the object's present position and the
  // label's fields when asked for.
  marker = label->GetMarker();
  EXPECT_TRUE(Vector3::Exactly(marker.Centre, {1, 2, 3}));
  EXPECT_FLOAT_EQ(marker.Radius, 0.4f);
  EXPECT_EQ(marker.Colour, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(recorder->isRecording);
  EXPECT_TRUE(recorder->recordedTransforms.empty());
  EXPECT_EQ(recorder->timer, 0.0f);
}

}  // namespace gametest
