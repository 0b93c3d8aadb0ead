/*
 * Guards two promises about the art: pictures are painted late and once, and their pixels do not
 * change. Both tests walk the shared catalogue, the first asking only whether pixels exist, the
 * second forcing each picture to be painted and comparing its hash with a table. Textures are
 * shared for the whole process, so the first test needs a process in which no picture has been
 * painted yet, and must run before the second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "content/Art/ScreenArt.h"
#include "tests/content/Art/ArtCatalogue.h"
#include "tests/support/WorldFixture.h"

namespace arttest {

namespace {

// Building the game and playing its first frames headless paints no picture: none is shown
// there, and each is painted the first time its pixels are needed, then kept.
class ArtOnDemandTest : public gametest::WorldTest {};

TEST_F(ArtOnDemandTest, NoPictureIsPaintedUntilItsPixelsAreNeededAndThenOnlyOnce) {
  // The list is taken once and used on both sides of building the world, so the same pictures are
  // asked before and after.
  const std::vector<Picture> pictures = AllPictures();
  // HasPixels only asks and does not paint, otherwise the second loop would find every picture
  // painted. A failure here ends the test, since the later checks mean nothing once a picture has
  // pixels.
  for (const Picture& picture : pictures)
    ASSERT_FALSE(picture.Get()->HasPixels()) << picture.Name << " was painted before the game was built";
  BuildWorld();
  for (int frame = 0; frame < 5; ++frame) Host.Step();
  // Unlike the check before the build, this one carries on after a failure, so a single run names
  // every picture that was painted.
  for (const Picture& picture : pictures)
    EXPECT_FALSE(picture.Get()->HasPixels()) << picture.Name << " was painted though nothing showed it";

  // Holding the texture keeps it alive, so the pointer comparison below cannot be met by a new
  // texture that happens to reuse the address.
  const auto card = content::ScreenArt::DayCard()->Texture;
  // Asking for the pixels is what sets off the painting, so this must come before the HasPixels
  // check.
  const uint64_t painted = PixelHash(card->Pixels());
  EXPECT_TRUE(card->HasPixels());
  EXPECT_EQ(content::ScreenArt::DayCard()->Texture, card) << "painted once per process, then shared";
  EXPECT_EQ(PixelHash(content::ScreenArt::DayCard()->Texture->Pixels()), painted);
  // NightCard has so far only been asked whether it has pixels, so any found here would have come
  // from painting DayCard.
  EXPECT_FALSE(content::ScreenArt::NightCard()->Texture->HasPixels()) << "one picture's painting paints no other";
}

// Each picture keeps the pixels it was drawn with; a change to the painter or to a picture
// that moves a single byte shows here. Before taking a new hash, look at the pictures
// before and after side by side (art_dump writes them all as PNG).
TEST(ArtPictures, EveryPictureKeepsItsPixels) {
  // Keys must match the catalogue's names letter for letter, including built ones such as
  // WeaponArt.LevelBadge3; the order of the rows does not matter. Raising the number of icons or
  // levels adds pictures that need rows here. The loop below walks the catalogue and not this
  // table, so the row of a removed picture has to be taken out by hand.
  const std::map<std::string, uint64_t> expected = {
      {"ScreenArt.DayCard", 0xadd7a8ad85d1e512ull},
      {"ScreenArt.NightCard", 0x1810a0cfa198f3e9ull},
      {"ScreenArt.Needle", 0xadb0666d5b35adbbull},
      {"ScreenArt.Arrow", 0x3316183d3c40d28bull},
      {"ScreenArt.Film", 0x8519adaf6a0f6873ull},
      {"WeaponArt.Hand", 0xf86fd3c3193e0c00ull},
      {"WeaponArt.Burst", 0x98bd324d00b9bd13ull},
      {"PopupArt.Wheel", 0x9a0cfe75836eccd2ull},
      {"PopupArt.Pointer", 0xd2e6165a6e313767ull},
      {"PopupArt.WeaponGlyph", 0xf15979cf9e90fbd8ull},
      {"PopupArt.Tick", 0x400206eb97612ea3ull},
      {"PopupArt.Cross", 0x08deec96a21085d3ull},
      {"PopupArt.Film", 0xf15191a30253c2d3ull},
      {"PopupArt.GiftBox", 0x26e1dca7f068b777ull},
      {"PopupArt.ClockFace", 0x6e443196b9e76a5cull},
      {"PopupArt.Glow", 0x9a7e98f5e629a263ull},
      {"SpriteArt.Disc", 0xa343be5513c6b8c3ull},
      {"SpriteArt.Ring", 0x63c6af8aff865193ull},
      {"SpriteArt.Coin", 0x8aaa96db3c84cf67ull},
      {"SpriteArt.Padlock", 0x4c5a0239ad580c23ull},
      {"SpriteArt.FloorTiles25", 0x7f3cdcd70eb6a2edull},
      {"SpriteArt.Facade", 0x63532067b1c60f73ull},
      {"SpriteArt.StoneBlocks", 0xd2cb3339d1947f1aull},
      {"SpriteArt.ArmourPlateOrange", 0x00c001575a444153ull},
      {"SpriteArt.ArmourPlateGrey", 0xd644177f133b7253ull},
      {"WeaponArt.Icon1", 0xab6d0a23efb522a4ull},
      {"WeaponArt.Icon2", 0x2d4f97f33038e0daull},
      {"WeaponArt.Icon3", 0xec9d999ff3981df1ull},
      {"WeaponArt.Icon4", 0x9766b0370779d12aull},
      {"WeaponArt.Icon5", 0xd70fd8d53e241bf4ull},
      {"WeaponArt.Icon6", 0xf7a2added4c20631ull},
      {"WeaponArt.Icon7", 0xb25941c1856af842ull},
      {"WeaponArt.Icon8", 0xa24df69e448d7599ull},
      {"WeaponArt.Icon9", 0x18873b22f7320648ull},
      {"WeaponArt.Icon10", 0x990a4955c8fb6241ull},
      {"WeaponArt.Icon11", 0xcc6c9e92e740fe5aull},
      {"WeaponArt.Icon12", 0x7316b730b8b8ccf7ull},
      {"WeaponArt.Icon13", 0xd718dde26ad0eb54ull},
      {"WeaponArt.Icon14", 0x003f7049b7f151feull},
      {"WeaponArt.LevelBadge1", 0x3fba0d3367301658ull},
      {"WeaponArt.LevelBadge2", 0xdd00d087887b8f39ull},
      {"WeaponArt.LevelBadge3", 0xd403e9b1a173fcc0ull},
      {"WeaponArt.LevelBadge4", 0x7e7a9a22f9705d84ull},
      {"WeaponArt.LevelBadge5", 0x9cf62ed2919935f3ull},
      {"WeaponArt.LevelBadge6", 0x748105d649ebbcc5ull},
      {"WeaponArt.LevelBadge7", 0xa8c1092a4ac1c7e0ull},
      {"WeaponArt.LevelBadge8", 0x7c251d055a4bf4cbull},
      {"WeaponArt.LevelBadge9", 0xf7d6cc5a5e28471eull},
      {"WeaponArt.LevelBadge10", 0xa501c4c0418f61d3ull},
      {"WeaponArt.LevelBadge11", 0x21e7dc28c9f2a807ull},
      {"WeaponArt.LevelBadge12", 0x0431985e3bf93397ull},
      {"WeaponArt.LevelBadge13", 0x4ca5b87e34e3e908ull},
      {"WeaponArt.LevelBadge14", 0xdea2efd00b7a2c51ull},
      {"SpriteArt.Panel960x1400r60", 0x9e1ca4e1b44a5153ull},
      {"SpriteArt.Panel600x160r40", 0xdd8cb690ffe46513ull},
      {"SpriteArt.Panel300x120r24", 0xaf60b15886405d73ull},
      {"SpriteArt.Panel140x140r70", 0x320d989488d92b73ull},
      {"SpriteArt.Panel90x40r200", 0x602432316cfadedbull},
      {"SpriteArt.Panel3x3r8", 0x7768bc1a9f0c75d3ull},
  };
  for (const Picture& picture : AllPictures()) {
    const auto it = expected.find(picture.Name);
    // Has to stop the test, because the next line reads through the iterator. Pictures later in
    // the list are then not compared.
    ASSERT_NE(it, expected.end()) << picture.Name << " has no recorded hash";
    // A differing hash does not end the loop, so one run lists all the pictures a painter change
    // has touched.
    EXPECT_EQ(PixelHash(picture.Get()->Pixels()), it->second) << picture.Name;
  }
}

}  // namespace

}  // namespace arttest
