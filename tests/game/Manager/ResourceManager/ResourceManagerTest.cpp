/*
 * Checks the cache that stands between the game and the engine's resource registry: what it keeps,
 * what it refuses to keep, and what it logs. Tests register or clear resources in the registry and
 * then ask the cache, so a difference between the two shows which one answered. A failed
 * synchronous load leaves one line per path, while a type mismatch and a failed asynchronous load
 * stay silent.
 */
#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"
#include "game/Manager/ResourceManager/ResourceManager.h"
#include "tests/support/WorldFixture.h"

namespace gametest {

using namespace engine;
using game::ResourceManager;

namespace {

class ResourceManagerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    icon = std::make_shared<Sprite>();
    // Registered with the engine only; nothing is in the cache until a test loads it.
    Resources::Register<Sprite>("Texture/Weapon/3", icon);
  }
  std::shared_ptr<Sprite> icon;
};

TEST_F(ResourceManagerTest, AFoundResourceIsLoadedOnceAndKept) {
  LogCapture log;
  auto first = ResourceManager::Load<Sprite>("Texture/Weapon/3");
  EXPECT_EQ(first, icon);
  // The engine forgets it; the cache still answers.
  Resources::Clear();
  // Comparing shared pointers tests identity, so this must be the very same sprite and not an
  // equal copy.
  EXPECT_EQ(ResourceManager::Load<Sprite>("Texture/Weapon/3"), icon);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourceManagerTest, AMissingResourceIsLoggedOncePerPathAndNotCached) {
  LogCapture log;
  // A save listing many items with one missing icon asks for it again and again.
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(ResourceManager::Load<Sprite>("Texture/Weapon/99"), nullptr);
  // A second path proves that the limit of one line is kept for each path, not once for all
  // failures.
  EXPECT_EQ(ResourceManager::Load<Sprite>("Texture/Weapon/98"), nullptr);
  EXPECT_EQ(log.Count("资源加载失败: Texture/Weapon/99"), 1);
  EXPECT_EQ(log.Count("资源加载失败: Texture/Weapon/98"), 1);
  EXPECT_FALSE(ResourceManager::IsCached("Texture/Weapon/99"));
  // Since a failure is not cached, a resource registered later is found without clearing anything.
  // Only the log line is remembered.
  auto late = std::make_shared<Sprite>();
  Resources::Register<Sprite>("Texture/Weapon/99", late);
  EXPECT_EQ(ResourceManager::Load<Sprite>("Texture/Weapon/99"), late) << "the next call tries again";
}

// A missing path keeps its line's own text, but a path of absurd length is cut: one item
// with a 10 MB art id must not write a 10 MB line.
TEST_F(ResourceManagerTest, AnAbsurdlyLongMissingPathIsCutInItsLine) {
  const std::string prefix = "Texture/Weapon/";
  // Fills the path with digits up to exactly kLoggedPathBytes, the longest that must appear whole.
  // The prefix takes 15 of those bytes.
  const std::string limit = prefix + std::string(ResourceManager::kLoggedPathBytes - prefix.size(), '7');
  struct Row {
    const char* What;
    std::string Path;
    std::string Line;
  };
  // The number in a cut line is the full length of the path: 15 bytes of prefix plus 10485760 make
  // 10485775 for the second-to-last row.
  const Row rows[] = {
      {"a plain path", prefix + "99", "资源加载失败: Texture/Weapon/99"},
      {"a path of the longest length shown", limit, "资源加载失败: " + limit},
      {"a 10 MB path", prefix + std::string(10 << 20, '9'),
       "资源加载失败: " + prefix + std::string(ResourceManager::kLoggedPathBytes - prefix.size(), '9') + "… (" +
           std::to_string(prefix.size() + (10 << 20)) + " bytes)"},
      // Cut before the three-byte character that straddles the limit, never inside it.
      {"a long path of wide characters", prefix + "x" + [] {
         // The path is 15 bytes of prefix, one "x" and 100 characters of three bytes each, 316 in
         // total. The "x" shifts the characters so that none ends on the limit.
         std::string wide;
         for (int i = 0; i < 100; ++i) wide += "武";
         return wide;
       }(),
       "资源加载失败: " + prefix + "x" + [] {
         std::string wide;
         // 16 + 61 * 3 = 199 bytes fit, while a 62nd character would reach 202 and pass the limit,
         // so the cut falls back to 199.
         for (int i = 0; i < 61; ++i) wide += "武";
         return wide;
       }() + "… (316 bytes)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    // A fresh capture for each row, so the single line expected below belongs to that row's path.
    LogCapture log;
    EXPECT_EQ(ResourceManager::Load<Sprite>(r.Path), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Text, r.Line);
  }
}

TEST_F(ResourceManagerTest, ACachedPathAskedAsAnotherTypeGivesNothingWithoutALog) {
  // Puts the sprite in the cache first. From then on the path is answered from the cache, even
  // though the engine also has a text under it.
  ResourceManager::Load<Sprite>("Texture/Weapon/3");
  auto text = std::make_shared<TextAsset>();
  Resources::Register<TextAsset>("Texture/Weapon/3", text);
  LogCapture log;
  EXPECT_EQ(ResourceManager::Load<TextAsset>("Texture/Weapon/3"), nullptr);
  EXPECT_EQ(ResourceManager::Load<TextAsset>("Texture/Weapon/3"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  // The mismatched requests must not evict or replace the cached sprite.
  EXPECT_EQ(ResourceManager::Load<Sprite>("Texture/Weapon/3"), icon);
}

// Runs a routine on a component of its own.
class Runner : public Component {};

TEST_F(ResourceManagerTest, AsyncLoadHandsOverOnALaterFrameAndFillsTheCache) {
  // Coroutines are started through a component, so the test needs one to carry them.
  auto* runner = GameObject::Create("Runner")->AddComponent<Runner>();
  std::shared_ptr<Sprite> got;
  bool called = false, missingCalled = false;
  // The callbacks capture locals by reference, so both routines have to finish before the test
  // returns; the two frames run below see to that.
  runner->StartCoroutine(ResourceManager::LoadAsync<Sprite>("Texture/Weapon/3", [&](std::shared_ptr<Sprite> s) {
    called = true;
    got = s;
  }));
  LogCapture log;
  runner->StartCoroutine(ResourceManager::LoadAsync<Sprite>("Texture/Weapon/404", [&](std::shared_ptr<Sprite> s) {
    missingCalled = true;
    // A missing resource still calls back, with null, so a caller waiting for the result is not
    // left hanging.
    EXPECT_EQ(s, nullptr);
  }));
  EXPECT_FALSE(called);
  Host.Run(2);
  EXPECT_TRUE(called);
  EXPECT_TRUE(missingCalled);
  EXPECT_EQ(got, icon);
  EXPECT_TRUE(ResourceManager::IsCached("Texture/Weapon/3"));
  EXPECT_FALSE(ResourceManager::IsCached("Texture/Weapon/404"));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace gametest
