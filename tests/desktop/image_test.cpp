#include "desktop/image.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/image_files.h"

namespace morvel {
namespace {

namespace fs = std::filesystem;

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

TEST(Image, ADamagedFileIsRefusedOrReadAsFarAsItGoes) {
  const fs::path images = fs::path{MORVEL_SOURCE_DIR} / "assets/images";
  for (const fs::path& whole : {images / "icon.png", images / "backdrops/menu_0.jpg"}) {
    SCOPED_TRACE(whole);
    const fs::path cut = testing::TempDir() + std::to_string(getpid()) + whole.filename().string();
    fs::copy_file(whole, cut, fs::copy_options::overwrite_existing);

    fs::resize_file(cut, fs::file_size(cut) / 2);
    const auto half = open_image(cut);
    ASSERT_TRUE(half);
    EXPECT_EQ(Bitmap::copy_of(std::move(*half)).size(), open_image(whole)->size());

    fs::resize_file(cut, 12);
    EXPECT_FALSE(open_image(cut));
    fs::remove(cut);
    EXPECT_FALSE(open_image(cut));
  }
}

}  // namespace
}  // namespace morvel
