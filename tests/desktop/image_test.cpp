/*
 * Checks how images are opened, measured, reduced and chosen, mostly on the game's own asset
 * files. Reading by rows is compared with reading the file whole, and the size from the header
 * with the size of the opened image. The last test relies on such sizes to pick one of several
 * copies for a window.
 */
#include "desktop/image.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <numeric>

#include "common/asset_names.h"
#include "desktop/image_files.h"

namespace morvel {
namespace {

// Collects the first channel of each pixel, row by row from the top, so that a small image can be
// compared as a plain list.
std::vector<int> reds(Image&& image) {
  std::vector<int> all;
  for (int y = 0; y < image.size().y; ++y) {
    for (int x = 0; x < image.size().x; ++x) all.push_back(image.row(y)[x * Image::channels]);
  }
  return all;
}

TEST(Image, IsReducedToTheMeansOfAreasAndNeverEnlarged) {
  Bitmap image{{3, 3}};
  // Only the pixel in row 1, column 2 is 90; the others are 0.
  for (int i = 0; i < 9; ++i) image.writable_row(i / 3)[i % 3 * Image::channels] = i == 5 ? 90 : 0;

  // The mean over all nine pixels is 90 / 9 = 10.
  EXPECT_THAT(reds(ReducedImage{image, {1, 1}}), testing::ElementsAre(10));
  // Each new pixel covers 1.5 by 1.5 old ones, an area of 2.25. Both on the right take half of the
  // bright pixel: 45 / 2.25 = 20.
  EXPECT_THAT(reds(ReducedImage{image, {2, 2}}), testing::ElementsAre(0, 20, 0, 20));
  // The height asked for is 9 but stays 3, and each row becomes its own mean, 90 / 3 = 30 for the
  // middle one.
  EXPECT_THAT(reds(ReducedImage{image, {1, 9}}), testing::ElementsAre(0, 30, 0));
}

TEST(Image, SpriteFilesHaveTheShapeThatTheyAreDrawnIn) {
  using namespace sprites;
  for (const Sprite* sprite :
       {&MenuBackgrounds, &menubks, &gui_ach_icons, &gui_blocklist, &gui_skipprompt,
        &menu_gametitle, &spr_arrow, &spr_title_boxeseffect}) {
    const char* ending = sprite->kind == Sprite::Kind::Backdrop ? ".jpg" : ".png";
    // Frames are numbered from 0, so the file opened is that of the last one: a sprite of four
    // frames needs a name ending in _3.
    const auto image = open_image(MORVEL_SOURCE_DIR "/assets/images/" + std::string{sprite->file} +
                                  '_' + std::to_string(sprite->frames - 1) + ending);
    ASSERT_TRUE(image) << sprite->file;
    // The file may be larger than the sprite is drawn, but by the same factor both ways, or it
    // would look stretched.
    EXPECT_NEAR(image->size().x / sprite->size.x, image->size().y / sprite->size.y, 0.01)
        << sprite->file;
  }
  EXPECT_FALSE(open_image(MORVEL_SOURCE_DIR "/README.md"));
}

TEST(Image, FilesReadARowAtATimeGiveThePixelsThatSdlImageGivesInAnyOrder) {
  const std::filesystem::path images = MORVEL_SOURCE_DIR "/assets/images";
  for (const char* file : {"backdrops/theme_4.jpg", "small/backdrops/menu_0.jpg",
                           "sprites/menu_gametitle_0.png", "board/floor.png", "icon.png"}) {
    SCOPED_TRACE(file);
    const auto streamed = open_image(images / file);
    const auto whole = open_image_whole(images / file);
    ASSERT_TRUE(streamed && whole);
    ASSERT_EQ(streamed->size(), whole->size());
    const int height = whole->size().y;
    std::vector<int> rows(height);
    std::iota(rows.begin(), rows.end(), 0);
    // After one pass downwards come a repeated row and two jumps back. With a height of 90 these
    // are rows 45, 45, 30 and 0.
    rows.insert(rows.end(), {height / 2, height / 2, height / 3, 0});
    int differ = 0;
    for (const int y : rows) {
      const std::uint8_t* row = streamed->row(y);
      differ += !std::equal(row, row + whole->size().x * Image::channels, whole->row(y));
    }
    EXPECT_EQ(differ, 0);
  }
}

// The game picks the smaller copy of an image by the size in its header.
TEST(Image, HeadersTellTheSizeOfEveryImageAndSmallCopiesAreSmaller) {
  const std::filesystem::path images = MORVEL_SOURCE_DIR "/assets/images";
  int small_copies = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator{images}) {
    if (!entry.is_regular_file()) continue;
    const auto image = open_image(entry.path());
    ASSERT_TRUE(image) << entry.path();
    EXPECT_EQ(image_size(entry.path()), image->size()) << entry.path();

    // Seen from the small folder, a file outside it has a path that begins with "..", and is no
    // small copy. For one inside, the same path leads to the full image.
    const auto within_small = entry.path().lexically_relative(images / "small");
    if (*within_small.begin() == "..") continue;
    ++small_copies;
    const auto full = image_size(images / within_small);
    ASSERT_TRUE(full) << "nothing of which " << entry.path() << " is the copy";
    EXPECT_TRUE(glm::all(glm::lessThan(image->size(), *full))) << entry.path();
  }
  // Without this the test would pass even if no small copy were found.
  EXPECT_GT(small_copies, 0);
  EXPECT_EQ(image_size(MORVEL_SOURCE_DIR "/README.md"), std::nullopt);
  EXPECT_EQ(image_size(images / "no such image.png"), std::nullopt);
}

// A backdrop fills the window, and is drawn the faster the less it needs to be enlarged or reduced.
TEST(Image, AWindowReadsTheSmallestCopyOfEachBackdropThatFillsIt) {
  const std::filesystem::path images = MORVEL_SOURCE_DIR "/assets/images";
  // Height counts as well as width: 1920 by 1080 takes the ordinary copy, but 1920 by 1200 the
  // large one.
  const struct {
    glm::ivec2 window;
    const char* folder;
  } cases[] = {
      {{1366, 768}, "small"},  {{1600, 900}, "."},      {{1920, 1080}, "."},
      {{1920, 1200}, "large"}, {{2560, 1440}, "large"}, {{3840, 2160}, "huge"},
      {{5120, 2880}, "huge"},
  };
  for (const auto& entry : std::filesystem::directory_iterator{images / "backdrops"}) {
    const std::filesystem::path name = entry.path().lexically_relative(images);
    std::vector<std::filesystem::path> copies;
    for (const char* folder : {"small", ".", "large", "huge"})
      copies.push_back(images / folder / name);
    for (const auto& [window, folder] : cases) {
      // Paths are equal only when spelt alike, so the expected one is joined in the same way, with
      // its "." kept.
      EXPECT_EQ(smallest_copy(copies, window), images / folder / name) << window.x << " " << name;
    }
  }
  const std::filesystem::path missing[] = {images / "no such image.png", images / "nor this.png"};
  // When no copy can be read, the last in the list is the answer.
  EXPECT_EQ(smallest_copy(missing, {1, 1}), missing[1]);
}

}  // namespace
}  // namespace morvel
