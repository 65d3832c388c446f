/*
 * Keeps the input state between frames and turns raw device calls into per-frame edges. The
 * setters compare the new state with the stored one and mark a press or release only on a change,
 * while beginFrame clears those marks and ages the touches. It therefore has to run before the
 * frame's own events are fed in, or they would be lost. Held axes live in a map of their own, so
 * device values keep arriving underneath and show again on release.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::beginFrame() {
  // The latch is left alone here, so a press outlives its frame until takeKeyPress clears it.
  for (auto& k : keys_) k.pressed = k.released = false;
  for (auto& [name, b] : buttons_) b.pressed = b.released = false;
  textEvents_.clear();
  // An ended touch stays listed for the rest of the frame it ended in and goes here, at the start
  // of the next.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = glm::vec2(0.f);
  }
}

void Input::setKey(Key key, bool down) {
  KeyState& k = keys_[index(key)];
  // A repeated down for a key already held changes nothing. Down and up within one frame leave
  // both pressed and released set, with down false.
  if (down && !k.down) {
    k.pressed = true;
    k.latched = true;
  }
  if (!down && k.down) k.released = true;
  k.down = down;
}

bool Input::takeKeyPress(Key key) {
  KeyState& k = keys_[index(key)];
  const bool was = k.latched;
  k.latched = false;
  return was;
}

void Input::setAxis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(std::string(name), value);
  else
    it->second = value;
}

void Input::holdAxis(std::string_view name, float value) {
  auto it = heldAxes_.find(name);
  if (it == heldAxes_.end())
    heldAxes_.emplace(std::string(name), value);
  else
    it->second = value;
}

void Input::releaseAxis(std::string_view name) {
  auto it = heldAxes_.find(name);
  if (it != heldAxes_.end()) heldAxes_.erase(it);
}

float Input::axis(std::string_view name) const {
  if (auto it = heldAxes_.find(name); it != heldAxes_.end()) return it->second;
  if (auto it = axes_.find(name); it != axes_.end()) return it->second;
  return 0.f;
}

void Input::setButton(std::string_view name, bool down) {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) it = buttons_.emplace(std::string(name), ButtonState{}).first;
  ButtonState& b = it->second;
  if (down && !b.down) b.pressed = true;
  if (!down && b.down) b.released = true;
  b.down = down;
}

bool Input::button(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}
bool Input::buttonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.pressed;
}
bool Input::buttonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.released;
}

void Input::touchBegin(int id, glm::vec2 position) {
  // Drops an older touch with the same id, even one that ended this frame, so ids stay unique in
  // the list.
  std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
  touches_.push_back(Touch{id, position, glm::vec2(0.f), TouchPhase::Began});
}

void Input::touchMove(int id, glm::vec2 position) {
  for (auto& t : touches_) {
    if (t.id != id) continue;
    // Moves within a frame add up: from x 10 to 14 and then 19 gives 4 + 5 = 9.
    t.delta += position - t.position;
    t.position = position;
    // A touch that moves in its first frame stays Began, so readers do not miss its start.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
  }
}

void Input::touchEnd(int id, glm::vec2 position) {
  for (auto& t : touches_) {
    if (t.id != id) continue;
    t.delta += position - t.position;
    t.position = position;
    t.phase = TouchPhase::Ended;
  }
}

void Input::addText(std::string_view utf8Text) {
  if (utf8Text.empty()) return;
  // Runs of typing join, so a field sees one piece per burst.
  if (!textEvents_.empty() && textEvents_.back().kind == TextEvent::Kind::Text)
    textEvents_.back().text += utf8Text;
  else
    textEvents_.push_back({TextEvent::Kind::Text, std::string(utf8Text)});
}

void Input::addTextEdit(TextEvent::Kind kind) { textEvents_.push_back({kind, {}}); }

// The pointer goes into the vector, so it holds only until the next touchBegin or beginFrame.
const Touch* Input::touch(int id) const {
  for (const auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

}  // namespace engine
