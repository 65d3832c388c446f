// Device events, made by hand as SDL would send them, turned into the game's input.
#include "engine/render/InputDevices.h"

#include <SDL_events.h>
#include <SDL_keycode.h>
#include <SDL_touch.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/InputMap.h"

namespace {

using engine::Key;

// Each test passes hand-made events through frame() and then reads the outcome from input, just as
// game code would.
class InputDevicesTest : public ::testing::Test {
 protected:
  engine::Input input;
  // Declared after input because it is built from it: members are constructed in this order and
  // destroyed in reverse.
  engine::InputDevices devices{input};

  // A frame's input phase: events first, then the axes are worked out.
  void frame(std::initializer_list<SDL_Event> events) {
    input.beginFrame();
    for (const SDL_Event& e : events) devices.handleEvent(e);
    // Comes after the events, because the axes are worked out from the keys and sticks those
    // events have just changed.
    devices.onInput();
  }
  static SDL_Event key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    // Only the scancode and the repeat flag are filled in. Tests of shortcuts set the key symbol
    // and the modifiers on the returned event.
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  static SDL_Event padButton(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = Uint8(b);
    return e;
  }
  static SDL_Event padAxis(SDL_GameControllerAxis a, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = Uint8(a);
    // SDL reports an axis as a signed 16-bit number, -32768 to 32767; triggers use only 0 to
    // 32767.
    e.caxis.value = Sint16(value);
    return e;
  }
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position has to go into the member that belongs to the event
    // type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, 0 to 1, while the mouse uses window
    // units.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
};

TEST_F(InputDevicesTest, KeysDriveTheAxesAndJumpWhileHeld) {
  frame({key(SDL_SCANCODE_RIGHT, true), key(SDL_SCANCODE_W, true), key(SDL_SCANCODE_SPACE, true)});
  EXPECT_EQ(input.axis("Horizontal"), 1.f);
  EXPECT_EQ(input.axis("Vertical"), 1.f);
  EXPECT_TRUE(input.button("Jump"));
  EXPECT_TRUE(input.buttonDown("Jump"));
  // The repeat arrives in a new frame, so Jump is still held but no longer newly pressed.
  frame({key(SDL_SCANCODE_RIGHT, true, true)});  // a key repeat changes nothing
  EXPECT_TRUE(input.button("Jump"));
  EXPECT_FALSE(input.buttonDown("Jump"));
  // W is not released here, so only the horizontal axis is expected back at zero.
  frame({key(SDL_SCANCODE_RIGHT, false), key(SDL_SCANCODE_SPACE, false)});
  EXPECT_EQ(input.axis("Horizontal"), 0.f);
  EXPECT_FALSE(input.button("Jump"));
  EXPECT_TRUE(input.buttonUp("Jump"));
}

TEST_F(InputDevicesTest, KeysSetByAScriptCountAsHeldKeys) {
  input.beginFrame();
  // No device event is sent: the axis must come from the key state in input, not from what the
  // devices reported.
  input.setKey(Key::A, true);
  devices.onInput();
  EXPECT_EQ(input.axis("Horizontal"), -1.f);
}

TEST_F(InputDevicesTest, TheGamepadStickAndTriggersDriveTheSameAxes) {
  // SDL counts a stick's vertical axis downwards, so the lowest reading, pushed fully up, must
  // become +1.
  frame({padAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768), padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768)});
  EXPECT_EQ(input.axis("Horizontal"), -1.f);
  EXPECT_EQ(input.axis("Vertical"), 1.f) << "stick pushed up drives forward";
  // The stick is centred in the same frame, otherwise its forward push would compete with the
  // trigger.
  frame({padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0), padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767)});
  EXPECT_EQ(input.axis("Vertical"), -1.f) << "the left trigger is the back pedal";
  // Half a stick push gives less than 1 while the right arrow gives 1, so the key decides the
  // result.
  frame({padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0), padAxis(SDL_CONTROLLER_AXIS_LEFTX, 16384),
         key(SDL_SCANCODE_RIGHT, true)});
  EXPECT_EQ(input.axis("Horizontal"), 1.f) << "the stronger of keyboard and stick wins";
}

TEST_F(InputDevicesTest, KeysHeldOnBothDevicesStayHeldUntilBothLetGo) {
  // The space bar and the pad's A button both stand for Key::Space, so the key has two holders and
  // one release must not clear it.
  frame({key(SDL_SCANCODE_SPACE, true), padButton(SDL_CONTROLLER_BUTTON_A, true)});
  frame({key(SDL_SCANCODE_SPACE, false)});
  EXPECT_TRUE(input.key(Key::Space));
  frame({padButton(SDL_CONTROLLER_BUTTON_A, false)});
  EXPECT_FALSE(input.key(Key::Space));

  // The X button holds LeftShift and no button-up event follows, so only the removal of the pad
  // can let go of it.
  frame({padButton(SDL_CONTROLLER_BUTTON_X, true)});
  EXPECT_TRUE(input.key(Key::LeftShift));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  frame({removed});
  EXPECT_FALSE(input.key(Key::LeftShift)) << "an unplugged pad lets go of its buttons";
}

TEST_F(InputDevicesTest, LosingTheFocusLetsGoOfEveryKey) {
  frame({key(SDL_SCANCODE_UP, true)});
  // No key-up event is sent for the arrow, as the window may never see one once another window has
  // the focus.
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  frame({lost});
  EXPECT_FALSE(input.key(Key::Up));
  EXPECT_EQ(input.axis("Vertical"), 0.f);
}

TEST_F(InputDevicesTest, TheWheelMovesTheScrollAxisForOneFrame) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  frame({wheel});
  EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 2 * engine::InputMap::kWheelStep);
  // With the flipped direction SDL's wheel values have the opposite sign, so y = 1 must count as
  // one step backwards.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.y = 1;
  frame({wheel});
  EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), -engine::InputMap::kWheelStep);
  // A frame without wheel events brings the axis back to zero; a wheel has no release event that
  // could do it.
  frame({});
  EXPECT_EQ(input.axis("Mouse ScrollWheel"), 0.f);
}

TEST_F(InputDevicesTest, TheMouseIsTouchZeroInPixels) {
  devices.setScreen({640, 360}, {1280, 720});  // a screen of two pixels per window unit
  // Two pixels per window unit turn (10, 20) into (20, 40). The later move from 15 - 10 = 5 units
  // is a delta of 10 pixels.
  frame({mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
  ASSERT_NE(input.touch(0), nullptr);
  EXPECT_EQ(input.touch(0)->position, glm::vec2(20, 40));
  EXPECT_EQ(input.touch(0)->phase, engine::TouchPhase::Began);
  frame({mouse(SDL_MOUSEMOTION, 15, 20)});
  EXPECT_EQ(input.touch(0)->delta, glm::vec2(10, 0));
  frame({mouse(SDL_MOUSEBUTTONUP, 15, 20)});
  EXPECT_EQ(input.touch(0)->phase, engine::TouchPhase::Ended);
  frame({mouse(SDL_MOUSEMOTION, 30, 30)});
  EXPECT_EQ(input.touch(0), nullptr) << "moving without a button touches nothing";
}

TEST_F(InputDevicesTest, FingersAreTouchesFromOneAndTheirMouseEchoesAreIgnored) {
  devices.setScreen({1280, 720}, {1280, 720});
  // SDL marks a mouse event it made from a touch with SDL_TOUCH_MOUSEID. Were it not ignored, one
  // finger would show up as touch 0 as well as touch 1.
  frame({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID),
         finger(SDL_FINGERDOWN, 78, 0.25f, 0.f)});
  EXPECT_EQ(input.touch(0), nullptr);
  ASSERT_NE(input.touch(1), nullptr);
  ASSERT_NE(input.touch(2), nullptr);
  // Half of 1280 by 720 is (640, 360); a quarter of the width is 320.
  EXPECT_EQ(input.touch(1)->position, glm::vec2(640, 360));
  EXPECT_EQ(input.touch(2)->position, glm::vec2(320, 0));
  frame({finger(SDL_FINGERUP, 77, 0.5f, 0.6f)});
  EXPECT_EQ(input.touch(1)->phase, engine::TouchPhase::Ended);
  // The SDL id 79 is new, but the touch number is the lowest free one: 1, as finger 78 still holds
  // 2.
  frame({finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f)});
  ASSERT_NE(input.touch(1), nullptr) << "a lifted finger's number is free again";
  EXPECT_EQ(input.touch(1)->position, glm::vec2(128, 72));
  // Finger 78 sent nothing in this frame, and a touch that is down without news counts as
  // stationary.
  EXPECT_EQ(input.touch(2)->phase, engine::TouchPhase::Stationary);
}

// The typing a focused text field gets, as (kind, text) pairs.
std::vector<std::pair<engine::TextEvent::Kind, std::string>> typing(const engine::Input& input) {
  std::vector<std::pair<engine::TextEvent::Kind, std::string>> out;
  for (const auto& e : input.textEvents()) out.emplace_back(e.kind, e.text);
  return out;
}

SDL_Event typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds a fixed-size array; snprintf cuts longer text to fit and still ends it with a
  // zero.
  std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
  return e;
}

TEST_F(InputDevicesTest, TypingReachesTheInputOnlyWhileSomethingWantsIt) {
  using Kind = engine::TextEvent::Kind;
  // Nothing has asked for text yet, so both the letters and the editing key must leave no text
  // event.
  frame({typed("ab"), key(SDL_SCANCODE_BACKSPACE, true)});
  EXPECT_TRUE(input.textEvents().empty());

  input.setTextInputWanted(true);
  SDL_Event end = key(SDL_SCANCODE_END, true);
  // Neighbouring pieces of text join, so "R" and "ider" arrive as "Rider". The Backspaces end that
  // run, and the next letter starts a new event, which keeps edits in the order they were typed.
  frame({typed("R"), typed("ider"), key(SDL_SCANCODE_BACKSPACE, true), key(SDL_SCANCODE_BACKSPACE, true, true),
         typed("\xC3\xAB"), key(SDL_SCANCODE_LEFT, true), end, key(SDL_SCANCODE_RETURN, true),
         key(SDL_SCANCODE_RETURN, true, true)});
  using P = std::pair<Kind, std::string>;
  EXPECT_EQ(typing(input), (std::vector<P>{{Kind::Text, "Rider"},
                                           {Kind::Backspace, ""},
                                           {Kind::Backspace, ""},  // a held key repeats
                                           {Kind::Text, "\xC3\xAB"},
                                           {Kind::Left, ""},
                                           {Kind::End, ""},
                                           {Kind::Submit, ""}}));  // Return does not
  EXPECT_TRUE(input.key(Key::Backspace)) << "the key itself is still a key";
  frame({});
  EXPECT_TRUE(input.textEvents().empty()) << "typing lasts one frame";
}

TEST_F(InputDevicesTest, CtrlVAndShiftInsertPasteTheClipboard) {
  input.setTextInputWanted(true);
  devices.setClipboardReader([] { return std::string("Rider One"); });
  SDL_Event ctrlV = key(SDL_SCANCODE_V, true);
  ctrlV.key.keysym.sym = SDLK_v;
  ctrlV.key.keysym.mod = KMOD_LCTRL;
  SDL_Event shiftInsert = key(SDL_SCANCODE_INSERT, true);
  shiftInsert.key.keysym.mod = KMOD_RSHIFT;
  // Has no modifier, so it must add nothing; its letter would come in a text event of its own,
  // which is not sent here.
  SDL_Event plainV = key(SDL_SCANCODE_V, true);
  plainV.key.keysym.sym = SDLK_v;
  // Paste, "!" and paste again follow each other without an editing key between them, so they join
  // into one text event.
  frame({ctrlV, typed("!"), shiftInsert, plainV});
  ASSERT_EQ(input.textEvents().size(), 1u);
  EXPECT_EQ(input.textEvents()[0].text, "Rider One!Rider One") << "a plain V is typed as text by the window, not pasted";
}

}  // namespace
