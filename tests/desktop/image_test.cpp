#include "desktop/image.h"

#include <gmock/gmock.h>

#include "common/asset_names.h"
#include "desktop/image_files.h"

namespace morvel {
namespace {

std::vector<int> reds(Image&& image) {
  std::vector<int> all;
  for (int y = 0; y < image.size().y; ++y) {
    for (int x = 0; x < image.size().x; ++x) all.push_back(image.row(y)[x * Image::channels]);
  }
  return all;
}

TEST(Image, IsReducedToTheMeansOfAreasAndNeverEnlarged) {
  Bitmap image{{3, 3}};
  for (int i = 0; i < 9; ++i) image.writable_row(i / 3)[i % 3 * Image::channels] = i == 5 ? 90 : 0;

  EXPECT_THAT(reds(ReducedImage{image, {1, 1}}), testing::ElementsAre(10));
  EXPECT_THAT(reds(ReducedImage{image, {2, 2}}), testing::ElementsAre(0, 20, 0, 20));
  EXPECT_THAT(reds(ReducedImage{image, {1, 9}}), testing::ElementsAre(0, 30, 0));
}

TEST(Image, SpriteFilesHaveTheShapeThatTheyAreDrawnIn) {
  using namespace sprites;
  for (const Sprite* sprite :
       {&MenuBackgrounds, &menubks, &gui_ach_icons, &gui_blocklist, &gui_skipprompt,
        &menu_gametitle, &spr_arrow, &spr_title_boxeseffect}) {
    const char* ending = sprite->kind == Sprite::Kind::Backdrop ? ".jpg" : ".png";
    const auto image = open_image(MORVEL_SOURCE_DIR "/assets/images/" + std::string{sprite->file} +
                                  '_' + std::to_string(sprite->frames - 1) + ending);
    ASSERT_TRUE(image) << sprite->file;
    EXPECT_NEAR(image->size().x / sprite->size.x, image->size().y / sprite->size.y, 0.01)
        << sprite->file;
  }
  EXPECT_FALSE(open_image(MORVEL_SOURCE_DIR "/README.md"));
}

}  // namespace
}  // namespace morvel
