#include "engine/ui/UiEvents.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/UiHit.h"

namespace engine {
namespace {

PointerTarget* handlerOf(const Ref<Component>& target) { return dynamic_cast<PointerTarget*>(target.get()); }

}  // namespace

UiEvents::UiEvents(ModuleHost& host) : host_(host) { current_ = this; }

UiEvents::~UiEvents() {
  if (current_ == this) current_ = nullptr;
}

UiEvents& UiEvents::install(ModuleHost& host) { return host.addModule<UiEvents>(host); }

int UiEvents::freeFinger() const {
  const auto& touches = host_.input().touches();
  for (int id = kFirstScriptFinger;; ++id)
    if (std::none_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.id == id; }) &&
        std::none_of(fingerMoves_.begin(), fingerMoves_.end(), [id](const FingerMove& m) { return m.id == id; }))
      return id;
}

void UiEvents::tapFinger(glm::vec2 pixel) { fingerMoves_.push_back({freeFinger(), pixel, true, true}); }

int UiEvents::putFingerDown(glm::vec2 pixel) {
  const int id = freeFinger();
  fingerMoves_.push_back({id, pixel, true, false});
  return id;
}

void UiEvents::liftFinger(int touchId) { fingerMoves_.push_back({touchId, glm::vec2(0.f), false, true}); }

void UiEvents::moveScriptFingers() {
  Input& in = host_.input();
  const std::vector<FingerMove> moves = std::move(fingerMoves_);
  fingerMoves_.clear();
  for (const FingerMove& m : moves) {
    if (m.down) in.touchBegin(m.id, m.at);
    if (m.lift)
      if (const Touch* t = in.touch(m.id)) in.touchEnd(m.id, t->position);
  }
}

void UiEvents::focus(TextInputField* field) {
  if (field && !field->takesPointer()) field = nullptr;
  TextInputField* old = focused_.get();
  if (old == field) return;
  focused_ = field;
  if (old) old->focusChanged(false);
  if (field) field->focusChanged(true);
  host_.input().setTextInputWanted(focused_.get() != nullptr);
}

void UiEvents::press(const Touch& t) {
  const UiHit hit = UiHit::at(host_.runtime(), t.position);
  Press p;
  p.pressPosition = p.last = t.position;
  if (hit.graphic) {
    p.graphic = hit.graphic;
    p.canvas = hit.canvas;
    p.camera = hit.canvas->root().camera.get();
  }
  // Typing goes where the finger went: into the field pressed, or nowhere.
  focus(dynamic_cast<TextInputField*>(hit.target));
  const bool takes = hit.handler && hit.handler->takesPointer();
  if (takes) p.target = hit.target;
  presses_[t.id] = p;  // a press that lands on nothing is kept too, so it is not taken again
  if (takes)
    hit.handler->onPress({t.id, t.position, glm::vec2(0.f), t.position, p.camera.get(), hit.graphic, hit.canvas});
}

void UiEvents::drag(Press& p, const Touch& t) {
  const PointerEvent e{t.id, t.position, t.position - p.last, p.pressPosition, p.camera.get(), p.graphic.get(),
                       p.canvas.get()};
  p.last = t.position;
  if (PointerTarget* h = handlerOf(p.target)) h->onDrag(e);
}

void UiEvents::release(const Touch& t, bool click) {
  auto it = presses_.find(t.id);
  if (it == presses_.end()) return;
  Press p = it->second;
  presses_.erase(it);
  PointerTarget* h = handlerOf(p.target);
  if (!h) return;
  if (t.position != p.last) drag(p, t);  // the last move came with the release
  h = handlerOf(p.target);
  if (!h) return;
  const PointerEvent e{t.id, t.position, glm::vec2(0.f), p.pressPosition, p.camera.get(), p.graphic.get(),
                       p.canvas.get()};
  h->onRelease(e);
  if (!click) return;
  h = handlerOf(p.target);
  if (h && h->takesPointer() && UiHit::at(host_.runtime(), t.position).target == p.target.get()) h->onClicked(e);
}

void UiEvents::onInput() {
  moveScriptFingers();
  Input& in = host_.input();
  // A handler may touch the input (a script's finger, a page that opens): work on a copy,
  // kept from frame to frame so a finger held through a ride costs no allocation.
  touches_.assign(in.touches().begin(), in.touches().end());
  const std::vector<Touch>& touches = touches_;
  for (const Touch& t : touches) {
    auto it = presses_.find(t.id);
    const bool known = it != presses_.end();
    if (t.phase == TouchPhase::Began) {
      if (known) release(t, false);  // the same touch id came down again
      press(t);
    } else if (t.phase == TouchPhase::Ended) {
      if (!known) press(t);  // down and up within one frame: a tap
      release(t, true);
    } else if (!known) {
      press(t);  // it came down before the pointer events ran
    } else if (t.phase == TouchPhase::Moved) {
      drag(it->second, t);
    }
  }
  // A press whose touch went without lifting (the input was reset) is released where it
  // was last, without a click, so a pedal held by it lets go.
  std::vector<Touch> gone;
  for (const auto& [id, p] : presses_)
    if (std::none_of(touches.begin(), touches.end(), [id = id](const Touch& t) { return t.id == id; }))
      gone.push_back(Touch{id, p.last, glm::vec2(0.f), TouchPhase::Ended});
  for (const Touch& t : gone) release(t, false);

  TextInputField* field = focused_.get();
  if (field && !field->isActive()) {
    focus(nullptr);
    field = nullptr;
  }
  if (field)
    for (const TextEvent& e : in.textEvents()) {
      if (focused_.get() != field) break;  // Return, or a listener, moved the focus
      field->type(e);
    }
  in.setTextInputWanted(focused_.get() != nullptr);
}

std::string UiEvents::typeText(const std::string& text) {
  if (!focused_) {
    std::vector<TextInputField*> shown;
    for (TextInputField* f : host_.runtime().findComponents<TextInputField>())
      if (f->isActive() && f->takesPointer()) shown.push_back(f);
    if (shown.empty()) return "no text input field is shown to type into";
    if (shown.size() > 1) {
      std::string names;
      for (TextInputField* f : shown) names += (names.empty() ? "\"" : ", \"") + f->object().name() + "\"";
      return "several text input fields are shown (" + names + "): tap the one to type into first";
    }
    RectLayout* rect = shown.front()->object().get<RectLayout>();
    const glm::vec2 at = rect ? rect->localToScreen(rect->frame().at(glm::vec2(0.5f))) : glm::vec2(-1.f);
    if (UiHit::at(host_.runtime(), at).target != shown.front())
      return "the text input field \"" + shown.front()->object().name() + "\" is covered or out of reach";
    tapFinger(at);
  }
  host_.input().addText(text);
  return {};
}

}  // namespace engine
