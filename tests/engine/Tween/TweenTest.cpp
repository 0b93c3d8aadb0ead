/*
 * Drives tweens through whole frames of a headless host and checks the values they write, when
 * their callbacks run and what stops them. A typical test makes a target, starts a tween on it,
 * advances with RunFor or host.Step, and reads the target back. The timing, loop and time scale
 * tests cover normal running; the kill and removal tests check that a stopped tween leaves its
 * target alone and, unless told to complete, stays silent. The last ones play short chains in
 * which one tween's callback starts the next or hides the object.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/UI/Image.h"
#include "tests/engine/Tween/TweenFixture.h"

namespace tweentest {
namespace {

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndsOnTheTargetWithOneCallback) {
  Transform* t = MakeAt({0, 0, 0});
  std::vector<float> seenAtCompletion;
  // The callback reads the position itself, which shows that the final value is written before the
  // callback runs.
  Tween::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { seenAtCompletion.push_back(t->Position().x); });

  RunFor(0.5f);
  EXPECT_NEAR(t->Position().x, 7.5f, 1e-3f);  // 1 - (1 - 0.5)^2
  RunFor(0.5f);
  // A further second past the end, to catch a callback that runs twice.
  RunFor(1.0f);
  ASSERT_EQ(seenAtCompletion.size(), 1u);
  EXPECT_FLOAT_EQ(seenAtCompletion[0], 10.0f);
  EXPECT_FLOAT_EQ(t->Position().x, 10.0f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

// A tween made inside a frame first advances in the next one, so it spends its whole
// duration in game time after it was made.
class TweenOnStart : public Component {
 public:
  void Start() override { Tween::LocalMoveX(GetTransform(), 1.0f, 0.5f).SetEase(Ease::Linear); }
};

TEST_F(TweenTest, TweenMadeDuringAFrameStartsInTheNextFrame) {
  GameObject* go = GameObject::Create("Mover");
  go->AddComponent<TweenOnStart>();
  // Start runs inside this step and makes the tween, which must not move yet. The five steps after
  // it are 0.25 s of 0.5 s, hence 0.5.
  host.Step();
  EXPECT_FLOAT_EQ(go->GetTransform()->LocalPosition().x, 0.0f);
  host.Run(5);
  EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenTheTweenStarts) {
  Transform* t = MakeAt({0, 0, 0});
  Tween::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  RunFor(0.25f);
  EXPECT_FLOAT_EQ(t->Position().x, 0.0f);
  t->SetPosition({4, 0, 0});  // moved by game code during the delay
  RunFor(0.25f);
  // The delay has used up the first 0.5 s, so this is the first half of the move: 4 + 0.5 × (10 -
  // 4) = 7. A start value taken when the tween was made would give 5.
  RunFor(0.5f);
  EXPECT_NEAR(t->Position().x, 7.0f, 1e-3f);  // halfway from 4 to 10
}

TEST_F(TweenTest, SingleAxisMoveLeavesTheOtherAxesToGameCode) {
  Transform* t = MakeAt({1, 2, 3});
  Tween::MoveY(t, 20.0f, 2.0f);
  RunFor(0.5f);
  // Keeps the tween's y and replaces x and z, as a tween that wrote all three axes would undo this
  // on its next frame.
  t->SetPosition({5, t->Position().y, -7});
  RunFor(2.0f);
  ExpectNear(t->Position(), {5, 20, -7}, 1e-4f, "after the tween");
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  struct Row {
    const char* name;
    int loops;
    LoopType type;
    float at;        // seconds
    float expected;  // value at that time (linear 0 -> 1 over 0.5 s)
    bool activeThen;
  };
  // At 0.65 s the second leg is 0.15 s old, 0.3 of its 0.5 s: restart gives 0.3, yoyo 1 - 0.3 =
  // 0.7. At 50.15 s a hundred legs are done, an even number, so yoyo runs forward again and also
  // gives 0.3.
  const Row rows[] = {
      {"restart, second loop", 3, LoopType::Restart, 0.65f, 0.3f, true},
      {"restart ends on the end value", 3, LoopType::Restart, 2.0f, 1.0f, false},
      {"yoyo, on the way back", 3, LoopType::Yoyo, 0.65f, 0.7f, true},
      {"yoyo, forward again", 3, LoopType::Yoyo, 1.15f, 0.3f, true},
      {"yoyo, two legs end at the start", 2, LoopType::Yoyo, 2.0f, 0.0f, false},
      {"yoyo, three legs end at the end", 3, LoopType::Yoyo, 2.0f, 1.0f, false},
      {"endless yoyo goes on", -1, LoopType::Yoyo, 50.15f, 0.3f, true},
      {"endless restart goes on", -1, LoopType::Restart, 50.15f, 0.3f, true},
  };
  for (const Row& r : rows) {
    // No frame may run between the end of a row and this reset: the endless rows leave a tween
    // whose lambdas refer to that row's locals.
    Scene::Reset();
    float value = 0.0f;
    int completions = 0;
    Tween tw = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetLoops(r.loops, r.type)
                   .OnComplete([&] { ++completions; });
    RunFor(r.at);
    EXPECT_NEAR(value, r.expected, 1e-3f) << r.name;
    EXPECT_EQ(tw.IsActive(), r.activeThen) << r.name;
    // The callback belongs to the whole run of loops, not to each leg, so three loops still count
    // one and an endless tween counts none.
    EXPECT_EQ(completions, r.activeThen ? 0 : 1) << r.name;
  }
}

TEST_F(TweenTest, KillAllStopsEveryTweenWhereItStandsWithoutCompleting) {
  Transform* mover = MakeAt({0, 0, 0}, "Mover");
  Transform* grower = MakeAt({0, 0, 0}, "Grower");
  Transform* shell = MakeAt({0, 0, 0}, "Shell");
  auto mat = std::make_shared<Material>();
  float fill = 0.0f;
  int completions = 0;
  auto done = [&] { ++completions; };
  // One tween of each kind, with one that loops for ever and one still waiting out its delay,
  // since KillAll has to reach those as well.
  std::vector<Tween> tweens = {
      Tween::Move(mover, {10, 0, 0}, 1.0f).OnComplete(done),
      Tween::Scale(grower, 2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete(done),
      Tween::Path(shell, {{2, 4, 0}, {4, 0, 0}}, 1.0f).OnComplete(done),
      Tween::Color(mat, Color::Red(), 1.0f).OnComplete(done),
      Tween::To([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 1.0f).OnComplete(done),
      Tween::MoveX(mover, 50.0f, 1.0f).SetDelay(3.0f).OnComplete(done),
  };
  RunFor(0.3f);
  const Vector3 moverAt = mover->Position(), grownTo = grower->LocalScale(), shellAt = shell->Position();
  const Color colourAt = mat->MainColor;
  const float fillAt = fill;
  // Without movement before the clear, the comparisons below would prove nothing.
  ASSERT_GT(moverAt.x, 0.0f);

  Tween::KillAll();
  // Longer than the delayed tween's 3 s wait and 1 s move together, so a survivor would have shown
  // itself by now.
  RunFor(5.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
  for (const Tween& tw : tweens) EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(mover->Position(), moverAt);
  EXPECT_EQ(grower->LocalScale(), grownTo);
  EXPECT_EQ(shell->Position(), shellAt);
  EXPECT_EQ(mat->MainColor, colourAt);
  EXPECT_EQ(fill, fillAt);

  // Tweens made after the clear run normally.
  Tween::Move(mover, {0, 0, 0}, 0.5f).OnComplete(done);
  RunFor(1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(mover->Position(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, KillAllFromACallbackStopsTheTweensAfterItInTheSameFrame) {
  Transform* hit = MakeAt({0, 0, 0}, "Hit");
  Transform* other = MakeAt({0, 0, 0}, "Other");
  Tween::MoveX(hit, 1.0f, 0.5f).OnComplete([] { Tween::KillAll(); });
  Tween::MoveX(other, 1.0f, 1.0f).SetEase(Ease::Linear);
  // Nine frames, which leaves the 0.5 s tween exactly one short of its end.
  RunFor(0.45f);
  const float before = other->Position().x;
  host.Step();  // the first tween completes and clears everything
  EXPECT_FLOAT_EQ(hit->Position().x, 1.0f);
  // This tween was made second, so its turn comes after the callback; one more advance would have
  // taken it from 0.45 to 0.5.
  EXPECT_FLOAT_EQ(other->Position().x, before);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  struct Row {
    bool complete;
    float expectedX;
    int expectedCallbacks;
  };
  // Both rows kill at a quarter of the way. Kill(false) leaves x at 2.5 with no callback;
  // Kill(true) jumps to 10 and runs the callback once.
  for (const Row& r : {Row{false, 2.5f, 0}, Row{true, 10.0f, 1}}) {
    Scene::Reset();
    Transform* t = MakeAt({0, 0, 0});
    int callbacks = 0;
    Tween tw = Tween::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; });
    RunFor(0.25f);
    tw.Kill(r.complete);
    RunFor(1.0f);
    EXPECT_NEAR(t->Position().x, r.expectedX, 1e-4f) << r.complete;
    EXPECT_EQ(callbacks, r.expectedCallbacks) << r.complete;
    EXPECT_FALSE(tw.IsActive());
    tw.Kill(true);  // a second kill is harmless
    EXPECT_EQ(callbacks, r.expectedCallbacks) << r.complete;
  }
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTarget) {
  Transform* a = MakeAt({0, 0, 0}, "A");
  Transform* b = MakeAt({0, 0, 0}, "B");
  Tween::MoveX(a, 1.0f, 1.0f);
  Tween::Scale(a, 3.0f, 1.0f);
  Tween::MoveX(b, 1.0f, 1.0f);
  RunFor(0.25f);
  // The result is the number of tweens stopped: the move and the scale of A.
  EXPECT_EQ(Tween::KillTweensOf(a), 2);
  RunFor(1.0f);
  EXPECT_LT(a->Position().x, 1.0f);
  EXPECT_FLOAT_EQ(b->Position().x, 1.0f);
}

TEST_F(TweenTest, KillAllUnderStopsOnlyTheTweensOfThatPartOfTheScene) {
  // A battle world (holder, stage, monster with a renderer) beside a pop-up that is
  // opening: clearing the battle world must leave the pop-up's animation to finish.
  Transform* world = MakeAt({0, 0, 0}, "World");
  Transform* stage = MakeAt({0, 0, 0}, "Stage");
  stage->SetParent(world);
  Transform* monster = MakeAt({0, 0, 0}, "Monster");
  monster->SetParent(stage);
  auto* body = monster->GetGameObject()->AddComponent<MeshRenderer>(nullptr, std::make_shared<Material>());
  Transform* popup = MakeAt({0, 0, 0}, "Popup");
  auto looseMaterial = std::make_shared<Material>();
  float linked = 0.0f;
  int worldCallbacks = 0, otherCallbacks = 0;
  auto inWorld = [&] { ++worldCallbacks; };
  auto elsewhere = [&] { ++otherCallbacks; };

  Tween::MoveX(world, 4.0f, 1.0f).OnComplete(inWorld);
  Tween::MoveX(monster, 4.0f, 1.0f).OnComplete(inWorld);
  Tween::Color(body, Color::Red(), 1.0f).OnComplete(inWorld);
  // A value tween has no object of its own; SetTarget ties it to the stage, and only through that
  // does it count as part of the world.
  Tween::To([&] { return linked; }, [&](float v) { linked = v; }, 1.0f, 1.0f)
      .SetTarget(stage->GetGameObject())
      .OnComplete(inWorld);
  Tween::Scale(popup, 1.2f, 1.0f).OnComplete(elsewhere);
  Tween::Color(looseMaterial, Color::Red(), 1.0f).OnComplete(elsewhere);
  RunFor(0.25f);
  const float monsterX = monster->Position().x, linkedAt = linked;
  const Color bodyAt = body->GetMaterial()->MainColor;

  // The root counts as well: one tween on the world, one on the monster, one on the monster's
  // renderer and the value linked to the stage.
  EXPECT_EQ(Tween::KillAllUnder(world), 4);
  RunFor(1.0f);
  EXPECT_EQ(worldCallbacks, 0);
  // This is a world position, so it would also change if the parent's tween were still running.
  EXPECT_EQ(monster->Position().x, monsterX);
  EXPECT_EQ(linked, linkedAt);
  EXPECT_EQ(body->GetMaterial()->MainColor, bodyAt);
  // The pop-up and the loose material, which belongs to no object, both run to their end.
  EXPECT_EQ(otherCallbacks, 2);
  EXPECT_FLOAT_EQ(popup->LocalScale().x, 1.2f);
  EXPECT_EQ(looseMaterial->MainColor, Color::Red());
  EXPECT_EQ(Tween::KillAllUnder(nullptr), 0);
}

TEST_F(TweenTest, TweenOfARemovedTargetEndsSilently) {
  struct Row {
    const char* name;
    std::function<Tween(GameObject*)> make;
  };
  const Row rows[] = {
      {"move", [](GameObject* go) { return Tween::Move(go->GetTransform(), {5, 5, 5}, 1.0f); }},
      {"shake", [](GameObject* go) { return Tween::ShakePosition(go->GetTransform(), 1.0f, 3.0f); }},
      {"path", [](GameObject* go) { return Tween::Path(go->GetTransform(), {{1, 2, 0}, {2, 0, 0}}, 1.0f); }},
      {"renderer colour",
       [](GameObject* go) { return Tween::Color(go->AddComponent<MeshRenderer>(), Color::Red(), 1.0f, "_EmissionColor"); }},
      {"linked value",
       [](GameObject* go) {
         // Shared by both lambdas, so the value outlives this function and the removal of `go` is
         // the only thing that can end the tween early.
         auto v = std::make_shared<float>(0.0f);
         return Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f).SetTarget(go);
       }},
      {"during the delay", [](GameObject* go) { return Tween::Move(go->GetTransform(), {5, 5, 5}, 1.0f).SetDelay(2); }},
  };
  for (const Row& r : rows) {
    Scene::Reset();
    GameObject* go = GameObject::Create("Doomed");
    int callbacks = 0;
    Tween tw = r.make(go).OnComplete([&] { ++callbacks; });
    RunFor(0.25f);
    Destroy(go);
    // Takes the clock to 2.25 s. The 1 s tweens would have completed by then, and the delayed one
    // would have passed its 2 s wait and begun to move the removed object.
    RunFor(2.0f);  // the sanitizer build catches any touch of the removed object
    EXPECT_FALSE(tw.IsActive()) << r.name;
    EXPECT_EQ(callbacks, 0) << r.name;
    EXPECT_EQ(Tween::ActiveCount(), 0) << r.name;
  }
}

TEST_F(TweenTest, MaterialTweenEndsWhenTheMaterialIsReleased) {
  auto mat = std::make_shared<Material>();
  int callbacks = 0;
  Tween tw = Tween::Color(mat, Color::Red(), 1.0f).OnComplete([&] { ++callbacks; });
  RunFor(0.25f);
  // This drops the test's own reference. Were the tween to keep the material alive, it would run
  // to its end and count a callback.
  mat.reset();
  RunFor(1.0f);
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, HitFlashChainsRedThenWhiteOnTheRenderersOwnMaterial) {
  auto shared = std::make_shared<Material>();
  GameObject* go = GameObject::Create("Body");
  auto* renderer = go->AddComponent<MeshRenderer>(nullptr, shared);
  // The callback holds a copy of the pointer and starts the second tween in the frame that ends
  // the first. That tween first advances a frame later, so pure red can be seen after 0.1 s.
  Tween::Color(renderer, Color::Red(), 0.1f).OnComplete([renderer] { Tween::Color(renderer, Color::White(), 0.1f); });
  RunFor(0.1f);
  EXPECT_EQ(renderer->GetMaterial()->MainColor, Color::Red());
  RunFor(0.1f);
  EXPECT_EQ(renderer->GetMaterial()->MainColor, Color::White());
  EXPECT_EQ(shared->MainColor, Color::White());  // the template's material was never touched
  // Tweening through the renderer gave it a material of its own, so other users of the shared one
  // do not flash with it.
  EXPECT_NE(renderer->GetMaterial(), shared.get());
}

TEST_F(TweenTest, FadeChangesOnlyAlpha) {
  Color c{0.2f, 0.4f, 0.6f, 0.0f};
  Tween::Fade([&] { return c; }, [&](Color v) { c = v; }, 0.8f, 0.2f);
  // Two of the four frames that 0.2 s takes.
  RunFor(0.1f);
  EXPECT_NEAR(c.a, 0.6f, 1e-4f);  // out-quad at half time: 0.75 of the way
  RunFor(0.2f);
  EXPECT_EQ(c, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

// The dimming background of the pop-ups: black at alpha 0 fades in to 0.8; closing fades it
// out and hides it when done.
TEST_F(TweenTest, ImageFadesInAndOutAndHidesWhenDone) {
  GameObject* bg = GameObject::Create("BlackBG");
  auto* image = bg->AddComponent<Image>();
  image->Color = Color(0, 0, 0, 0);
  Tween::Fade(image, 0.8f, 0.2f);
  RunFor(0.2f);
  EXPECT_EQ(image->Color, Color(0, 0, 0, 0.8f));
  // The second fade has to start from the colour found now, 0.5, and not from the 0.8 the first
  // one ended on.
  image->Color = Color(0, 0, 0, 0.5f);
  Tween::Fade(image, 0.0f, 0.2f).OnComplete([bg] { bg->SetActive(false); });
  RunFor(0.1f);
  EXPECT_NEAR(image->Color.a, 0.125f, 1e-4f);  // 0.5 → 0, three quarters of the way
  RunFor(0.1f);
  EXPECT_EQ(image->Color.a, 0.0f);
  EXPECT_FALSE(bg->ActiveSelf());

  // The object is inactive by now, yet its tween still advances: deactivating a target does not
  // end its tweens as destroying it does.
  Tween::Color(image, Color::White(), 0.2f).SetEase(Ease::Linear);
  RunFor(0.1f);
  EXPECT_NEAR(image->Color.r, 0.5f, 1e-4f);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroUnscaledOnesGoOn) {
  Transform* game = MakeAt({0, 0, 0}, "Game");
  Transform* real = MakeAt({0, 0, 0}, "Real");
  Tween::MoveX(game, 1.0f, 0.5f);
  Tween::MoveX(real, 1.0f, 0.5f).SetUnscaledTime();
  Time::SetTimeScale(0.0f);
  // RunFor counts frames, not game time, so it still steps twenty frames at scale zero.
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(game->Position().x, 0.0f);
  EXPECT_FLOAT_EQ(real->Position().x, 1.0f);
  Time::SetTimeScale(1.0f);
  // The game tween lost nothing in the pause and now needs its full 0.5 s.
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(game->Position().x, 1.0f);
}

TEST_F(TweenTest, PopUpOpeningScalesUpThenSettles) {
  Transform* tip = MakeAt({0, 0, 0}, "Tip");
  tip->SetLocalScale({0.3f, 0.3f, 0.3f});
  bool settled = false;
  // The inner lambda refers to locals of the test, which outlive both tweens because the frames
  // run before the test returns.
  Tween::Scale(tip, 1.2f, 0.2f).OnComplete([&] { Tween::Scale(tip, 1.0f, 0.2f).OnComplete([&] { settled = true; }); });
  RunFor(0.2f);
  EXPECT_NEAR(tip->LocalScale().x, 1.2f, 1e-5f);
  RunFor(0.2f);
  EXPECT_TRUE(settled);
  ExpectNear(tip->LocalScale(), {1, 1, 1}, 1e-5f, "settled scale");
}

}  // namespace
}  // namespace tweentest
