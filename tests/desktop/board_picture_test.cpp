#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/desktop.h"
#include "desktop/gl_window.h"
#include "desktop/image_files.h"
#include "desktop/images_ahead.h"
#include "desktop/renderer.h"
#include "support/player.h"
#include "support/virtual_display.h"
#include "world/obj_alevelmanager.h"

namespace morvel {
namespace {

namespace fs = std::filesystem;

// Every kind of block, with floors beside and between them, and frames side by side. B1 is a
// bridge that is not there.
constexpr std::string_view every_kind =
    "#   X   @1  .   #   X   @1  /"
    ".   ~   ~   B26 B26 .   O   /"
    "D1  .   #   .   X   .   D26 /"
    "b1  .   _   P   .   d1  F   /"
    ".   @2  .   .   ~   @2  .   /"
    "X   .   B1  B1  ~   .   D1  /"
    "#   O   D1  D26 O   X   O   ";

struct Camera {
  std::string name;
  bool fancy;
  bool editor;
  int camera_step;
};

/// Enough of them to see every side of every kind, with and without light. The first looks along a
/// column, so that some sides are seen edge on.
const Camera views[] = {
    {"fancy_1", true, false, 1},   {"fancy_38", true, false, 38}, {"fancy_97", true, false, 97},
    {"fast_52", false, false, 52}, {"editor_74", true, true, 74},
};

const fs::path references = MORVEL_SOURCE_DIR "/tests/desktop/board_pictures";

/// The 3D scene alone, as the game sees it when nothing moves any more.
DrawList scene_of(const Camera& view) {
  Player player{board(every_kind).preferring("lighting", view.fancy ? "1" : "0")};
  if (view.editor) open_level_in_editor(player.game);
  player.wait(90);
  player.game.play.cadir = view.camera_step;
  player.wait(2);
  player.game.draw();
  DrawList scene = player.game.picture();
  scene.room.clear();
  scene.gui.clear();
  return scene;
}

/// Draws each in a real window of the game's size, and reads the pixels back.
std::vector<Bitmap> photographs(const std::vector<DrawList>& scenes) {
  std::string pattern = fs::temp_directory_path() / "morvel-XXXXXX";
  const fs::path folder = mkdtemp(pattern.data());
  const VirtualDisplay display{folder, 1920, 1080};
  const pid_t child = fork();
  if (child == 0) {
    // The graphics driver keeps memory to the end, which is not ours to free, so the child leaves
    // before the leak check.
    setenv("DISPLAY", display.name().c_str(), 1);
    try {
      const GlWindow window{"Pictures", static_cast<int>(design_size.x),
                            static_cast<int>(design_size.y)};
      const fs::path images = program_folder() / "assets" / "images";
      ImagesAhead nothing_ahead{images, {}};
      Renderer renderer{images, nothing_ahead, Typefaces{program_folder() / "fonts"}};
      for (std::size_t i = 0; i < scenes.size(); ++i) {
        renderer.draw(scenes[i], design_size);
        Bitmap image = Renderer::read_back(design_size);
        std::ofstream{folder / (std::to_string(i) + ".png")} << encode_png(image);
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      _exit(1);
    }
    _exit(0);
  }
  int status = 1;
  waitpid(child, &status, 0);
  std::vector<Bitmap> images;
  for (std::size_t i = 0; status == 0 && i < scenes.size(); ++i) {
    images.push_back(
        Bitmap::copy_of(std::move(*open_image(folder / (std::to_string(i) + ".png")))));
  }
  fs::remove_all(folder);
  if (status != 0) throw std::runtime_error{"the pictures were not drawn"};
  return images;
}

struct Differences {
  int elsewhere = 0;
  int along_edges = 0;  // where the pixels around differ sharply
  glm::ivec2 first{-1, -1};
};

/// Pixels where the picture shows a colour that the reference has neither there nor beside it, by
/// more than rounding. A face whose edge lies a pixel further on passes; a face that is missing,
/// or shows another part of its texture or another light, does not.
Differences differences(Bitmap& picture, Bitmap& reference) {
  constexpr int rounding = 3;
  constexpr int edge_contrast = 32;
  const glm::ivec2 size = reference.size();
  Differences found;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      bool off = false, edge = false;
      for (int channel = 0; channel < 3; ++channel) {
        int low = 255, high = 0;
        for (int near_y = std::max(y - 1, 0); near_y <= std::min(y + 1, size.y - 1); ++near_y) {
          const std::uint8_t* row = reference.row(near_y);
          for (int near_x = std::max(x - 1, 0); near_x <= std::min(x + 1, size.x - 1); ++near_x) {
            low = std::min<int>(low, row[near_x * Image::channels + channel]);
            high = std::max<int>(high, row[near_x * Image::channels + channel]);
          }
        }
        const int value = picture.row(y)[x * Image::channels + channel];
        off = off || value < low - rounding || value > high + rounding;
        edge = edge || high - low >= edge_contrast;
      }
      if (!off) continue;
      if (found.first.x < 0) found.first = {x, y};
      ++(edge ? found.along_edges : found.elsewhere);
    }
  }
  return found;
}

}  // namespace

// The references were drawn before the board left out its hidden faces. Set the variable to draw
// them anew from the code as it is.
TEST(BoardPicture, ShowsEveryKindAsTheReferencesDoSaveAlongEdges) {
  std::vector<DrawList> scenes;
  for (const Camera& view : views) scenes.push_back(scene_of(view));
  std::vector<Bitmap> pictures = photographs(scenes);

  if (std::getenv("MORVEL_DRAW_BOARD_REFERENCES")) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      std::ofstream{references / (views[i].name + ".png")} << encode_png(pictures[i]);
    }
    FAIL() << "drew the references, and compared nothing";
  }
  const fs::path seen = fs::temp_directory_path() / "morvel-board-pictures";
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(views[i].name);
    const auto file = open_image(references / (views[i].name + ".png"));
    ASSERT_TRUE(file);
    Bitmap reference = Bitmap::copy_of(std::move(*file));
    ASSERT_EQ(reference.size(), pictures[i].size());
    for (const Differences& found :
         {differences(pictures[i], reference), differences(reference, pictures[i])}) {
      // A corner where several faces meet may show the colour of another by a pixel.
      constexpr int most_along_edges = 16;
      if (found.elsewhere == 0 && found.along_edges <= most_along_edges) continue;
      fs::create_directories(seen);
      std::ofstream{seen / (views[i].name + ".png")} << encode_png(pictures[i]);
      ADD_FAILURE() << found.elsewhere << " pixels differ, and " << found.along_edges
                    << " along edges, the first at " << found.first.x << ", " << found.first.y
                    << "; the picture is in " << seen;
    }
  }
}

}  // namespace morvel
