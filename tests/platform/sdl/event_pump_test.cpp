/*
 * Feeds hand-made SDL events through the event pump and checks what reaches the engine: pointer
 * calls on widgets, touches, button callbacks and the screen size. A test pushes events into SDL's
 * queue, polls the pump to drain them and, where the game must answer, runs frames until the hero
 * or the enemy has changed. The queue belongs to SDL rather than to one test, so it is emptied
 * once SDL has started and before the first push. SDL counts y downwards and the engine upwards,
 * so the helpers flip y wherever a point crosses over. The last part plays one short game of step,
 * attack and undo with each input device in a table.
 */
#include "platform/sdl/event_pump.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/play_command.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/event_system.h"
#include "platform/pointer_handler.h"
#include "platform/scene_object.h"
#include "platform/touch_input.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "rules/move_positions_list.h"
#include "sdl_test_support.h"

namespace {

using platform::Engine;
using platform::sdl::EventPump;
using platform::sdl::InputButton;
using skarnwell::MovePositionsList;

// Starts SDL without a real display, loads the corridor level and finds its hero. The context is
// declared before the engine, so the engine is destroyed while SDL is still running.
class SdlEventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the context starts, because SDL picks its drivers when it is initialised.
    sdl_test::UseHeadlessDrivers();
    std::string error;
    ASSERT_TRUE(context_.Start(error)) << error;
    // Starting SDL can queue events of its own, such as those of a new window; left there, the
    // first poll would mix them with the test's.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ASSERT_TRUE(sdl_test::LoadCorridor(engine_, error)) << error;
    hero_ = engine_.FindComponent<skarnwell::Hero>("Hero");
    ASSERT_NE(hero_, nullptr);
  }

  platform::SceneObject* Cell(MovePositionsList cell) {
    return engine_.FindObject("MovingPositions")->FindChild(skarnwell::Name(cell));
  }
  // Walks down by child order, not by name, so reordering the children of a cell breaks it. The
  // mouse click test checks that this object is the one a raycast hits.
  platform::SceneObject* CellButton(MovePositionsList cell) {
    return Cell(cell)->Child(0)->Child(1)->Child(0);
  }
  // Where the camera shows the cell, in SDL window pixels (y down).
  SDL_Point CellPoint(MovePositionsList cell) {
    auto* camera = engine_.FindComponent<platform::PixelPerfectCamera>("MainCamera");
    const platform::Vector2 at = camera->WorldToScreen(Cell(cell)->WorldPosition());
    // With a height of 390, a cell 100 pixels above the bottom gets SDL's y of 290. The casts drop
    // the fraction, which moves the point by less than a pixel.
    return {static_cast<int>(at.x), engine_.GetScreen().height - static_cast<int>(at.y)};
  }
  bool HeroReaches(MovePositionsList cell) {
    platform::SceneObject* target = Cell(cell);
    // Runs the game until the hero's position is this very cell object, and gives false if the
    // limit of 3 passes first.
    return engine_.RunUntil([&] { return hero_->heroPosition == target; }, 3);
  }
  // SDL_PushEvent gives 1 only when the event was queued; 0 means a filter dropped it and a
  // negative value is an error. SDL copies the event, so a temporary may be passed.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  platform::sdl::SdlContext context_;
  Engine engine_;
  skarnwell::Hero* hero_ = nullptr;
  std::vector<InputButton> buttons_;
};

// A left button event at a point in SDL's pixels, y down; the type decides between press and
// release.
SDL_Event MouseButton(Uint32 type, SDL_Point at) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = at.x;
  event.button.y = at.y;
  return event;
}

// What a widget was told, in order.
class Recorder : public platform::Component, public platform::PointerHandler {
 public:
  // The string is held by reference, so it must outlive the events the widget receives; the test
  // can read and clear it between polls.
  explicit Recorder(std::string& events) : events_(events) {}
  void OnPointerEnter() override { events_ += "enter "; }
  void OnPointerExit() override { events_ += "exit "; }
  void OnPointerDown() override { events_ += "down "; }
  void OnPointerClick() override { events_ += "click "; }

 private:
  std::string& events_;
};

// A button of 100 x 100 pixels whose lower-left corner is at (x, y), y up.
platform::SceneObject& Widget(platform::SceneObject& canvas, const char* name, float x, float y,
                              std::string& events) {
  platform::SceneObject& widget = canvas.CreateChild(name);
  auto& rect = widget.AddComponent<platform::RectTransform>();
  // With anchor and pivot both at zero, the position is that of the lower-left corner, counted
  // from the canvas's lower-left. No size is set here, so the 100 x 100 comes from the component's
  // own default.
  rect.SetAnchor({0, 0});
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition({x, y});
  widget.AddComponent<Recorder>(events);
  return widget;
}

TEST(SdlPointerTest, PressAndReleaseOnOneWidgetClicksIt) {
  sdl_test::UseHeadlessDrivers();
  platform::sdl::SdlContext context;
  std::string error;
  ASSERT_TRUE(context.Start(error)) << error;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Engine engine;
  platform::SceneObject& canvas = engine.ActiveScene().CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  std::string left, right;
  // Left covers x from 100 to 200 and Right from 300 to 400, both y from 100 to 200, so x = 150
  // hits the first and x = 350 the second.
  Widget(canvas, "Left", 100, 100, left);
  Widget(canvas, "Right", 300, 100, right);
  EventPump pump(engine, [](InputButton) {});
  const int top = engine.GetScreen().height;
  // SDL's y runs down: 150 pixels up from the bottom is height - 150.
  SDL_Event down = MouseButton(SDL_MOUSEBUTTONDOWN, {150, top - 150});
  SDL_Event up = MouseButton(SDL_MOUSEBUTTONUP, {150, top - 150});
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  // Press and release are handled in one poll, in the order pushed, and no frame is run: the
  // widgets are told during the poll itself.
  pump.Poll();
  EXPECT_EQ(left, "enter down click ");
  EXPECT_EQ(right, "");
  // The pointer still rests on Left after the first click, which is why the second round starts
  // with "down" and has no new "enter".
  left.clear();
  down = MouseButton(SDL_MOUSEBUTTONDOWN, {150, top - 150});
  up = MouseButton(SDL_MOUSEBUTTONUP, {350, top - 150});
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  pump.Poll();
  EXPECT_EQ(left, "down exit ") << "released elsewhere: no click";
  EXPECT_EQ(right, "enter ");
}

TEST_F(SdlEventPumpTest, MouseClickOnACellStepsTheHero) {
  EventPump pump(engine_, [](InputButton) {});
  const SDL_Point at = CellPoint(MovePositionsList::MovePointC01);
  // The raycast wants y up, so the SDL point is flipped back. Checking the target first tells a
  // misplaced button from a click that got lost.
  const platform::Vector2 point{static_cast<float>(at.x),
                                static_cast<float>(engine_.GetScreen().height - at.y)};
  ASSERT_EQ(engine_.Events().RaycastUI(point), CellButton(MovePositionsList::MovePointC01))
      << "the cell's button lies under the cell";
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, at));
  Push(MouseButton(SDL_MOUSEBUTTONUP, at));
  pump.Poll();
  EXPECT_TRUE(HeroReaches(MovePositionsList::MovePointC01));
}

TEST_F(SdlEventPumpTest, MouseDragSwipesTheHero) {
  EventPump pump(engine_, [](InputButton) {});
  const int y = engine_.GetScreen().height / 2;
  // The drag covers a fifth of the width: on a screen 1000 wide it goes from 500 to 700.
  const int from = engine_.GetScreen().width / 2, to = from + engine_.GetScreen().width / 5;
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, {from, y}));
  pump.Poll();
  // Must hold before touch 0 is read. The held mouse button counts as one touch.
  ASSERT_EQ(engine_.Touch().TouchCount(), 1u);
  EXPECT_EQ(engine_.Touch().Touch(0).phase, platform::TouchPhase::Began);
  engine_.RunFrame();
  for (int step = 1; step <= 5; ++step) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // Multiplying before dividing keeps the steps exact enough for the last to land on the end:
    // from 500 to 700 they are 540, 580, 620, 660 and 700. Each has its own poll and frame, so the
    // game sees a moving touch and not one jump.
    motion.motion.x = from + (to - from) * step / 5;
    motion.motion.y = y;
    Push(motion);
    pump.Poll();
    engine_.RunFrame();
  }
  Push(MouseButton(SDL_MOUSEBUTTONUP, {to, y}));
  pump.Poll();
  // Read before another poll, since an ended touch is there for one poll only.
  EXPECT_EQ(engine_.Touch().Touch(0).phase, platform::TouchPhase::Ended);
  EXPECT_FLOAT_EQ(engine_.Touch().Touch(0).position.x, static_cast<float>(to));
  EXPECT_TRUE(HeroReaches(MovePositionsList::MovePointC01));
}

// Hovering must not look like a finger on the screen, or moving the mouse could start a swipe.
TEST_F(SdlEventPumpTest, MouseMovesWithoutAButtonAreNoTouch) {
  EventPump pump(engine_, [](InputButton) {});
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 10;
  Push(motion);
  pump.Poll();
  EXPECT_EQ(engine_.Touch().TouchCount(), 0u);
}

TEST_F(SdlEventPumpTest, ArrowKeyStepsTheHero) {
  // The pump reports only the abstract button; this callback turns it into a game key and hands it
  // to the game, so the test covers the way from the SDL event to the hero's step.
  EventPump pump(engine_, [this](InputButton button) {
    skarnwell::KeyboardControls::HandleKey(engine_, skarnwell::GameKeyFor(button));
  });
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RIGHT;
  Push(key);
  pump.Poll();
  EXPECT_TRUE(HeroReaches(MovePositionsList::MovePointC01));
}

TEST_F(SdlEventPumpTest, KeysAndPadButtonsMeanTheSameAction) {
  EventPump pump(engine_, [this](InputButton button) { buttons_.push_back(button); });
  // F1 is the odd one out: it toggles the help inside the pump and reports no button. Six keys and
  // one pad press therefore give six buttons, with West both first, from Z, and last, from the
  // pad's X.
  for (SDL_Keycode code : {SDLK_z, SDLK_s, SDLK_SPACE, SDLK_ESCAPE, SDLK_p, SDLK_F1}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = code;
    Push(key);
  }
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_X;
  Push(pad);
  const EventPump::Requests requests = pump.Poll();
  // Escape was among the keys: it is reported as East and does not ask to quit.
  EXPECT_FALSE(requests.quit);
  EXPECT_TRUE(pump.HelpVisible()) << "F1 shows the key help";
  const std::vector<InputButton> expected{InputButton::West, InputButton::North, InputButton::South,
                                          InputButton::East, InputButton::Start, InputButton::West};
  EXPECT_EQ(buttons_, expected);
  EXPECT_EQ(skarnwell::GameKeyFor(InputButton::West), skarnwell::GameKey::Undo);
  EXPECT_EQ(skarnwell::GameKeyFor(InputButton::North), skarnwell::GameKey::Skills);
  EXPECT_EQ(skarnwell::GameKeyFor(InputButton::Start), skarnwell::GameKey::Pause);
}

// The threat key is read while held: Tab and either shoulder button say when they go down and
// when they come up.
TEST_F(SdlEventPumpTest, TabAndTheShouldersAreHeldAndLetGo) {
  // Both callbacks write to one list, true for down and false for up, so the order between presses
  // and releases is checked too.
  std::vector<std::pair<InputButton, bool>> heard;
  EventPump pump(
      engine_, [&heard](InputButton button) { heard.emplace_back(button, true); },
      [&heard](InputButton button) { heard.emplace_back(button, false); });
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event key{};
    key.type = type;
    key.key.keysym.sym = SDLK_TAB;
    Push(key);
  }
  for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
    // The button loop is the inner one, so both shoulders are down before either comes up. The
    // pump reports each separately: two presses in a row, then two releases, not merged into one.
    for (Uint8 button : {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}) {
      SDL_Event pad{};
      pad.type = type;
      pad.cbutton.button = button;
      Push(pad);
    }
  }
  pump.Poll();
  const std::vector<std::pair<InputButton, bool>> expected{
      {InputButton::Shoulder, true},  {InputButton::Shoulder, false},
      {InputButton::Shoulder, true},  {InputButton::Shoulder, true},
      {InputButton::Shoulder, false}, {InputButton::Shoulder, false}};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(skarnwell::GameKeyFor(InputButton::Shoulder), skarnwell::GameKey::Threats);
}

TEST_F(SdlEventPumpTest, FingersBecomeTouchesInPixelsWithYUp) {
  EventPump pump(engine_, [](InputButton) {});
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  // SDL gives finger positions as shares of the window, y down. A quarter from the top is three
  // quarters from the bottom, hence 0.75 of the height below.
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  pump.Poll();
  ASSERT_EQ(engine_.Touch().TouchCount(), 1u);
  platform::TouchPoint touch = engine_.Touch().Touch(0);
  EXPECT_EQ(touch.phase, platform::TouchPhase::Began);
  EXPECT_FLOAT_EQ(touch.position.x, engine_.GetScreen().width * 0.25f);
  EXPECT_FLOAT_EQ(touch.position.y, engine_.GetScreen().height * 0.75f);
  // A poll without events still moves the touch on: Began becomes Stationary here, and below an
  // Ended touch is dropped by the next poll.
  pump.Poll();
  EXPECT_EQ(engine_.Touch().Touch(0).phase, platform::TouchPhase::Stationary);
  finger.type = SDL_FINGERUP;
  Push(finger);
  pump.Poll();
  EXPECT_EQ(engine_.Touch().Touch(0).phase, platform::TouchPhase::Ended);
  pump.Poll();
  EXPECT_EQ(engine_.Touch().TouchCount(), 0u);
}

TEST_F(SdlEventPumpTest, WindowResizeUpdatesTheScreen) {
  EventPump pump(engine_, [](InputButton) {});
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // For this event data1 is the new width and data2 the new height. Nothing here resizes the
  // window itself; the event alone must change the engine's screen.
  resize.window.data1 = 800;
  resize.window.data2 = 600;
  Push(resize);
  pump.Poll();
  EXPECT_EQ(engine_.GetScreen().width, 800);
  EXPECT_EQ(engine_.GetScreen().height, 600);
}

}  // namespace

namespace {

// Declared early because the two types need each other: Device's functions take the test, and the
// test takes Device as its parameter.
class SdlDeviceTest;

// One way of playing: how it goes to the cell right of the hero (a step or an attack, as the
// cell holds) and how it undoes, all through SDL events.
struct Device {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Only the mouse aims at the target cell; the other devices just go right from where the hero
  // stands.
  void (*stepRight)(SdlDeviceTest& test, MovePositionsList target);
  void (*undo)(SdlDeviceTest& test);
};

// Runs the same play once for each Device. Its public methods open the fixture's protected helpers
// to the free functions and lambdas of the device table.
class SdlDeviceTest : public SdlEventPumpTest, public ::testing::WithParamInterface<Device> {
 public:
  EventPump& Pump() { return pump_; }
  Engine& GameEngine() { return engine_; }
  // Pushes the events and lets the frame see them.
  void Deliver(std::initializer_list<SDL_Event> events) {
    // Events given together share one poll and one frame; separate calls spread them over frames,
    // as a tap or a swipe needs.
    for (const SDL_Event& event : events) Push(event);
    pump_.Poll();
    engine_.RunFrame();
  }
  SDL_Point CellAt(MovePositionsList cell) { return CellPoint(cell); }
  SDL_Point UndoButtonAt() {
    auto* rect = engine_.FindComponent<platform::RectTransform>("UIUndoButton");
    const platform::Rect box = rect->ScreenRect();
    // The rectangle has y up: at height 720, a box at y 30 with height 40 has its middle at 50,
    // which is 670 for SDL.
    return {static_cast<int>(box.x + box.width / 2),
            engine_.GetScreen().height - static_cast<int>(box.y + box.height / 2)};
  }
  bool Reaches(MovePositionsList cell) { return HeroReaches(cell); }

 private:
  // Built with the test object, before SetUp loads the level; the callback uses the engine only
  // when a button arrives. As a member of the derived class, the pump is destroyed before the
  // engine.
  EventPump pump_{engine_, [this](InputButton button) {
                    skarnwell::KeyboardControls::HandleKey(engine_, skarnwell::GameKeyFor(button));
                  }};
};

SDL_Event KeyDown(SDL_Keycode code) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = code;
  return key;
}

SDL_Event PadDown(Uint8 button) {
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = button;
  return pad;
}

// The axis runs from -32768 to 32767, so 30000 is a push almost fully to the right and 0 is the
// centre.
SDL_Event StickAt(Sint16 value) {
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  stick.caxis.value = value;
  return stick;
}

SDL_Event FingerAt(Uint32 type, float x, float y) {
  SDL_Event finger{};
  finger.type = type;
  // The same id in each event makes down, motion and up belong to one finger.
  finger.tfinger.fingerId = 3;
  finger.tfinger.x = x;
  finger.tfinger.y = y;
  return finger;
}

void ClickAt(SdlDeviceTest& test, SDL_Point at) {
  test.Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, at), MouseButton(SDL_MOUSEBUTTONUP, at)});
}

void TapAt(SdlDeviceTest& test, SDL_Point at) {
  const float x =
      static_cast<float>(at.x) / static_cast<float>(test.GameEngine().GetScreen().width);
  const float y =
      static_cast<float>(at.y) / static_cast<float>(test.GameEngine().GetScreen().height);
  // Down and up go in separate calls, so the game runs a frame with the finger still on the
  // button.
  test.Deliver({FingerAt(SDL_FINGERDOWN, x, y)});
  test.Deliver({FingerAt(SDL_FINGERUP, x, y)});
}

// A finger drawn a fifth of the screen to the right over five frames.
void SwipeRight(SdlDeviceTest& test, MovePositionsList) {
  test.Deliver({FingerAt(SDL_FINGERDOWN, 0.4f, 0.5f)});
  for (int step = 1; step <= 5; ++step) {
    // The shares run 0.44, 0.48, 0.52, 0.56, 0.6 at a constant height, so the swipe is purely
    // horizontal and ends where the finger is lifted.
    test.Deliver({FingerAt(SDL_FINGERMOTION, 0.4f + 0.04f * static_cast<float>(step), 0.5f)});
  }
  test.Deliver({FingerAt(SDL_FINGERUP, 0.6f, 0.5f)});
}

// The lambdas capture nothing, which lets them convert to the plain function pointers in Device.
const Device kDevices[] = {
    {"Mouse", [](SdlDeviceTest& t, MovePositionsList cell) { ClickAt(t, t.CellAt(cell)); },
     [](SdlDeviceTest& t) { ClickAt(t, t.UndoButtonAt()); }},
    {"Touch", SwipeRight, [](SdlDeviceTest& t) { TapAt(t, t.UndoButtonAt()); }},
    {"Keyboard", [](SdlDeviceTest& t, MovePositionsList) { t.Deliver({KeyDown(SDLK_RIGHT)}); },
     [](SdlDeviceTest& t) { t.Deliver({KeyDown(SDLK_u)}); }},
    {"Controller",
     [](SdlDeviceTest& t, MovePositionsList) {
       t.Deliver({PadDown(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)});
     },
     [](SdlDeviceTest& t) { t.Deliver({PadDown(SDL_CONTROLLER_BUTTON_X)}); }},
    {"ControllerStick",
     [](SdlDeviceTest& t, MovePositionsList) {
       // Back to the centre in the same poll: the push must still count as one step, and the next
       // call starts again from a centred stick.
       t.Deliver({StickAt(30000), StickAt(0)});
     },
     [](SdlDeviceTest& t) { t.Deliver({PadDown(SDL_CONTROLLER_BUTTON_X)}); }},
};

// The corridor: a step to C01, then an attack on the enemy at C02 (it faces away), then an undo
// brings the enemy back and the hero to C01.
TEST_P(SdlDeviceTest, StepsAttacksAndUndoes) {
  const Device& device = GetParam();
  auto* enemy = engine_.FindComponent<skarnwell::EnemyBase>("Enemy01");
  ASSERT_NE(enemy, nullptr);
  // After a move the game may not take orders yet; an attack or undo sent too early could be
  // ignored, so the test waits for input to be accepted.
  auto waitForOrders = [this] {
    return engine_.RunUntil([this] { return skarnwell::GameAcceptsInput(engine_); }, 10);
  };
  device.stepRight(*this, MovePositionsList::MovePointC01);
  ASSERT_TRUE(HeroReaches(MovePositionsList::MovePointC01)) << "step";
  ASSERT_TRUE(waitForOrders());
  // The same gesture as the step; it becomes an attack because the enemy stands on C02.
  device.stepRight(*this, MovePositionsList::MovePointC02);
  ASSERT_TRUE(engine_.RunUntil([enemy] { return !enemy->enemyIsAlive; }, 3)) << "attack";
  ASSERT_TRUE(waitForOrders());
  device.undo(*this);
  // The same enemy object is watched throughout: defeat and undo show in its flag, so the pointer
  // found at the start is still used here.
  EXPECT_TRUE(engine_.RunUntil([enemy] { return enemy->enemyIsAlive; }, 3)) << "undo";
  EXPECT_TRUE(HeroReaches(MovePositionsList::MovePointC01));
}

// Names each run after its device, so a failure reads
// EachDevice/SdlDeviceTest.StepsAttacksAndUndoes/Mouse and not a bare index.
INSTANTIATE_TEST_SUITE_P(EachDevice, SdlDeviceTest, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
