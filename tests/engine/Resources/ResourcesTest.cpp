/*
 * Looks up assets by path and type, from text files under a root folder and from objects
 * registered in code, both directly and through requests that finish on a later frame. The
 * registry, root and scene are static state, so the fixture resets them around each test and
 * points the root at a temporary folder with one CSV. Frames pass only when a test steps the
 * headless host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Core/Core.h"
#include "engine/Core/HeadlessHost.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"

using namespace engine;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Reset();
    Resources::Clear();
    dir_ = std::filesystem::temp_directory_path() / ("ra-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Config");
    // The unnamed stream dies at the end of this statement, so the file is flushed and closed
    // before a test loads it.
    std::ofstream(dir_ / "Config/Table.csv") << "a,b\n1,2\n";
    Resources::SetRoot(dir_.string());
  }
  void TearDown() override {
    Scene::Reset();
    Resources::Clear();
    Resources::SetRoot("assets/Resources");
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  HeadlessHost host{1.0f / 60.0f};
};

struct Waiter : Component {};

// The request is taken by value, so the coroutine shares its ownership while suspended; frameDone
// is a raw pointer and must outlive the wait.
Routine AwaitLoad(std::shared_ptr<ResourceRequest> req, int* frameDone) {
  co_await WaitForOperation(req);
  *frameDone = static_cast<int>(Time::FrameCount());
}

TEST_F(ResourcesTest, TextFromFilesRegisteredAssetsAndMisses) {
  auto t = Resources::Load<TextAsset>("Config/Table");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Text, "a,b\n1,2\n");
  EXPECT_EQ(t->Name, "Table");
  EXPECT_EQ(Resources::Load<TextAsset>("Config/Missing"), nullptr);

  auto tex = std::make_shared<Texture2D>(4, 4);
  Resources::Register("Texture/Weapon/1", Sprite::FromTexture(tex));
  EXPECT_TRUE(Resources::Load<Sprite>("Texture/Weapon/1"));
  EXPECT_EQ(Resources::Load<TextAsset>("Texture/Weapon/1"), nullptr) << "lookups are by type too";
  Resources::Register("Prefab/Thing", std::make_shared<Template>(Template{"Prefab/Thing", [] {
                                                                    return GameObject::Create("Thing");
                                                                  }}));
  auto tmpl = Resources::Load<Template>("Prefab/Thing");
  ASSERT_TRUE(tmpl);
  EXPECT_EQ(Instantiate(*tmpl)->Name, "Thing");
}

TEST_F(ResourcesTest, AsyncRequestCompletesOnALaterFrame) {
  Resources::Register("Prefab/Scenes/Scene1", std::make_shared<Template>(Template{"Prefab/Scenes/Scene1", {}}));
  host.Step();
  auto req = Resources::LoadAsync<Template>("Prefab/Scenes/Scene1");
  EXPECT_FALSE(req->IsDone());
  int doneFrame = -1;
  GameObject::Create("W")->AddComponent<Waiter>()->StartCoroutine(AwaitLoad(req, &doneFrame));
  // No frame has run since the request, so this is its frame number. A waiter that never resumes
  // leaves doneFrame at -1 and fails the comparison below.
  const int requested = static_cast<int>(Time::FrameCount());
  host.Run(3);
  EXPECT_TRUE(req->IsDone());
  EXPECT_TRUE(req->Asset<Template>());
  EXPECT_GT(doneFrame, requested);

  auto miss = Resources::LoadAsync<Template>("Prefab/Nope");
  host.Step();
  EXPECT_TRUE(miss->IsDone());
  EXPECT_EQ(miss->Asset<Template>(), nullptr);
}

}  // namespace
