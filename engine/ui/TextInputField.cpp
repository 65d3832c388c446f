/*
 * Joins an edit buffer to the label that shows it. Typing and the setters change the buffer, tell
 * the listeners if the text differs, then refresh the label, caret and placeholder. Focus is asked
 * for through UiEvents, and focusChanged is where the field's own state follows and the end of
 * editing is announced.
 */
#include "engine/ui/TextInputField.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEvents.h"

namespace engine {
namespace {
// With no Time the clock stands at 0, so the caret does not blink.
double realNow() { return Time::current() ? Time::current()->realSinceStart() : 0.0; }
}  // namespace

void TextInputField::report(const TextEditBuffer::Insertion& insertion) {
  if (insertion.hadBrokenBytes)
    Log::report(LogLevel::Warning, "the text field \"" + object().name() + "\" was given bytes that are not UTF-8; left out");
}

void TextInputField::setText(std::string_view text) {
  const std::string before = buffer_.text();
  report(buffer_.setText(text));
  // The texts are compared because the insertion reports no change when a filled field is set to
  // empty; setting the same text again stays silent.
  if (buffer_.text() != before) changed();
  refresh();
}

void TextInputField::setCharacterLimit(std::size_t characters) {
  const std::string before = buffer_.text();
  buffer_.setLimit(characters);
  if (buffer_.text() != before) changed();
  refresh();
}

void TextInputField::focus() {
  if (UiEvents* ui = UiEvents::current()) ui->focus(this);
}

void TextInputField::blur() {
  // Only the field that holds the focus may clear it, so hiding another field does not interrupt
  // the typing.
  if (UiEvents* ui = UiEvents::current(); ui && ui->focused() == this) ui->focus(nullptr);
}

void TextInputField::focusChanged(bool focused) {
  if (focused == focused_) return;
  // Set before the listeners run, so they already see the field as unfocused.
  focused_ = focused;
  focusedAt_ = realNow();
  refresh();
  if (!focused) {
    const std::vector<Listener> listeners = onEndEdit;  // a listener may change the list
    for (const auto& l : listeners) l(buffer_.text());
  }
}

void TextInputField::type(const TextEvent& e) {
  if (!interactable) return;
  if (e.kind == TextEvent::Kind::Submit) {
    blur();
    return;
  }
  bool didChange;
  if (e.kind == TextEvent::Kind::Text) {
    const TextEditBuffer::Insertion insertion = buffer_.insert(e.text);
    report(insertion);
    didChange = insertion.changed;
  } else {
    didChange = buffer_.edit(e.kind);
  }
  // Restarting the blink period here also covers keys that only move the caret.
  focusedAt_ = realNow();  // the caret shows while typing
  if (didChange) changed();
  refresh();
}

void TextInputField::changed() {
  const std::vector<Listener> listeners = onValueChanged;
  for (const auto& l : listeners) l(buffer_.text());
}

void TextInputField::onPress(const PointerEvent& e) {
  // UiEvents has given it the focus; the caret goes to the letter under the pointer.
  TextLabel* label = textLabel.get();
  RectLayout* rect = label ? label->object().get<RectLayout>() : nullptr;
  glm::vec2 local;
  // The point and the text layout both use the label's rectangle, not the field's.
  if (rect && rect->screenPointToLocal(e.position, e.pressCamera, local))
    if (const TextLayout* layout = label->layout(rect->frame())) buffer_.setCaret(layout->indexAt(local));
  focusedAt_ = realNow();
  refresh();
}

void TextInputField::onCreated() { refresh(); }

void TextInputField::onFrame() {
  // An unfocused field needs no refresh per frame, since whatever changes its text refreshes it.
  if (focused_) refresh();  // the caret blinks
}

void TextInputField::onHidden() { blur(); }

void TextInputField::refresh() {
  if (TextLabel* label = textLabel.get()) {
    if (label->text() != buffer_.text()) label->setText(buffer_.text());
    // A period is 1 second: 0.7 after the restart the caret is off, and at 1.2 the remainder 0.2
    // turns it on again.
    const bool caretOn = focused_ && std::fmod(realNow() - focusedAt_, 2 * kBlinkSeconds) < kBlinkSeconds;
    label->caret = caretOn ? std::optional<std::size_t>(buffer_.caret()) : std::nullopt;
  }
  if (SceneObject* p = placeholder.get()) p->setShown(buffer_.text().empty());
}

}  // namespace engine
