#include "CoreFixture.h"

namespace coretest {

// Notes the frame in which each of its timed waits ends.
class Timer : public Component {
 public:
  int64_t GameFrame = -1, RealFrame = -1;
  Routine Game(float s) {
    co_await WaitForSeconds(s);
    GameFrame = Time::FrameCount();
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    RealFrame = Time::FrameCount();
  }
};

// A wait of a whole number of frames ends in exactly that frame, however the float frame
// times add up; a timed destroy removes its object at the end of that same frame.
TEST(TimedWaitTest, WholeFrameWaitsEndInTheirFrame) {
  const struct {
    float Frame;
    float Wait;
    int64_t Frames;
  } cases[] = {{0.01f, 0.05f, 5}, {0.02f, 0.2f, 10}, {0.05f, 0.2f, 4}, {0.1f, 0.3f, 3},
               {1.0f / 60.0f, 0.5f, 30}, {0.02f, 2.0f, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Wait << " s at " << c.Frame << " s frames");
    Scene::Reset();
    HeadlessHost host{c.Frame};
    GameObject* go = GameObject::Create("Timer");
    auto* timer = go->AddComponent<Timer>();
    timer->StartCoroutine(timer->Game(c.Wait));
    timer->StartCoroutine(timer->Real(c.Wait));
    GameObject* doomed = GameObject::Create("Doomed");
    Ref<GameObject> doomedRef(doomed);
    Destroy(doomed, c.Wait);
    int64_t removedFrame = -1;
    for (int i = 0; i < c.Frames + 3; ++i) {
      host.Step();
      if (removedFrame < 0 && !doomedRef) removedFrame = Time::FrameCount();
    }
    EXPECT_EQ(timer->GameFrame, c.Frames);
    EXPECT_EQ(timer->RealFrame, c.Frames);
    EXPECT_EQ(removedFrame, c.Frames);
  }
  Scene::Reset();
}

}  // namespace coretest
