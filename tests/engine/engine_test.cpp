/*
 * Runs the engine without a window, one step at a time, and checks the order in which instances
 * receive their events. EngineTest is itself the Engine: frame() feeds it one batch of input,
 * steps it once and hands back what was noted. The witnesses share one log with the fixture, so an
 * expected list is the call order across instances.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/engine.h"
#include "support/windowless.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Notes its events, and runs a script in its step.
class Witness : public Instance {
 public:
  Witness(Log& log, std::string name) : log(log), name(std::move(name)) {}

  void key_held(Key) override { note("held"); }
  void key_pressed(Key) override { note("pressed"); }
  void key_released(Key) override { note("released"); }
  std::optional<Rect> hit_area() const override { return area; }
  void mouse_release() override { note("clicked"); }
  void global_mouse_release(MouseButton) override { note("saw a click"); }
  void step() override {
    if (notes_steps) note("step");
    // Emptied before it is called, so a script runs once.
    if (script) std::exchange(script, {})();
  }

  std::optional<Rect> area;
  bool notes_steps = false;
  std::function<void()> script;

 private:
  void note(const char* event) { log.push_back(name + event); }

  Log& log;
  const std::string name;
};

class Early final : public Witness {
  using Witness::Witness;
};

struct EngineTest : testing::Test, Windowless, Engine {
  EngineTest() : Engine(Windowless::platform(), {kind_id<Early>()}, {100, 100}, 0) { start(); }

  Log frame(std::vector<InputEvent> events = {}) {
    step({std::move(events)});
    return std::exchange(log, {});
  }
  void place_instances() override {}
  void reset_state() override {}

  // Dies before the base classes and the stage in them, so a witness must not note anything from a
  // destructor.
  Log log;
};

TEST_F(EngineTest, InstancesRunByKindThenAgeAndJoinAPhaseInTheNextFrame) {
  auto& old = stage.create<Witness>(log, "old ");
  auto& doomed = stage.create<Witness>(log, "doomed ");
  old.notes_steps = doomed.notes_steps = true;
  // The doomed one would step next, yet it falls silent at once, while both newcomers wait for the
  // next frame.
  old.script = [&] {
    doomed.destroy();
    stage.create<Witness>(log, "young ").notes_steps = true;
    stage.create<Early>(log, "early ").notes_steps = true;
  };
  EXPECT_THAT(frame(), ElementsAre("old step"));
  EXPECT_THAT(frame(), ElementsAre("early step", "old step", "young step"));
}

TEST_F(EngineTest, TapsShorterThanAStepAreNeverLost) {
  stage.create<Witness>(log, "");
  const event::KeyChange down{Key::W, true}, up{Key::W, false};
  // Two taps in one batch take four frames, since a press and its release are told in separate
  // frames.
  EXPECT_THAT(frame({down, up, down, up}), ElementsAre("held", "pressed"));
  EXPECT_THAT(frame(), ElementsAre("released"));
  EXPECT_THAT(frame(), ElementsAre("held", "pressed"));
  EXPECT_THAT(frame(), ElementsAre("released"));

  frame({down});
  EXPECT_THAT(frame(), ElementsAre("held"));
  EXPECT_THAT(frame({event::FocusLost{}}), ElementsAre("released"));

  input.simulate(Key::W);
  EXPECT_THAT(frame(), ElementsAre("held", "pressed", "released"));
  EXPECT_THAT(frame(), ElementsAre());
}

TEST_F(EngineTest, AClickLandsWhereItWasMadeAndReachesItsButtonFirst) {
  stage.create<Early>(log, "bystander ");
  stage.create<Witness>(log, "button ").area = Rect{0, 0, 10, 10};
  // The batch ends with the pointer outside the 10 by 10 area, but the click counts at (5, 5),
  // where the button changed.
  frame({event::PointerAt{{5, 5}}, event::ButtonChange{MouseButton::Left, true},
         event::ButtonChange{MouseButton::Left, false}, event::PointerAt{{50, 50}}});
  // Early comes first by kind, so the button's own click has to be sent before the general one.
  EXPECT_THAT(frame(),
              ElementsAre("button clicked", "bystander saw a click", "button saw a click"));
}

}  // namespace
}  // namespace morvel
