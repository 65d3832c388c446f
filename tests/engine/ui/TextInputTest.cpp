// Editing text: the buffer's keys and limits in characters, and the field's focus,
// typing, caret and end of editing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Utf8.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextEditBuffer.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace ui_tests {
namespace {

using engine::TextEditBuffer;
using Kind = engine::TextEvent::Kind;

// Text editing is checked at two levels: first the bare TextEditBuffer, driven by a table of
// edits, then a TextInputField in a scene that receives taps, text and keys through the engine's
// input. The Field fixture wires a label, a placeholder and two listeners to the field, and the
// tests compare the text, the caret, the focus and what the listeners heard. Focus links the
// steps: a tap gives it, typed text needs it, and losing it ends the editing.
struct EditCase {
  const char* what;
  // In characters; 0 means no limit, as the rows that insert longer texts with it show.
  std::size_t limit;
  std::function<void(TextEditBuffer&)> edits;
  const char* text;
  // Counted in characters, not bytes: after "Zo" it is 2, even though the letter just removed took
  // two bytes.
  std::size_t caret;
};

// A traced row: "Rder" leaves the caret at 4, Home moves it to 0 and Right to 1, so "i" goes in
// after the R and the caret ends at 2. In the broken bytes row, \xC3 lacks its continuation byte
// and is dropped, while the \x28 after it is a plain "(" and stays. The literal is split there
// because the "de" of "der" would otherwise be read as more hex digits.
const EditCase kEdits[] = {
    {"typing appends at the caret", 0, [](TextEditBuffer& b) { b.insert("Rider"); b.insert(" One"); }, "Rider One", 9},
    {"backspace takes the letter before the caret", 0,
     [](TextEditBuffer& b) { b.insert("Ridr"); b.edit(Kind::Backspace); b.insert("er"); }, "Rider", 5},
    {"left and insert puts the letter in the middle", 0,
     [](TextEditBuffer& b) { b.insert("Rder"); b.edit(Kind::Home); b.edit(Kind::Right); b.insert("i"); }, "Rider", 2},
    {"delete takes the letter after the caret", 0,
     [](TextEditBuffer& b) { b.insert("Riider"); b.setCaret(1); b.edit(Kind::Delete); }, "Rider", 1},
    {"keys at the ends change nothing", 0,
     [](TextEditBuffer& b) {
       // The caret is at 2, the end, for Delete and Right, and at 0 after Home for Backspace and
       // Left, so both ends are tried with both kinds of key.
       b.insert("ab");
       b.edit(Kind::Delete);
       b.edit(Kind::Right);
       b.edit(Kind::Home);
       b.edit(Kind::Backspace);
       b.edit(Kind::Left);
     },
     "ab", 0},
    {"backspace takes a whole character, not a byte", 0,
     [](TextEditBuffer& b) { b.insert("Zoë"); b.edit(Kind::Backspace); }, "Zo", 2},
    {"the limit counts characters", 5, [](TextEditBuffer& b) { b.insert("Ünïcødé"); }, "Ünïcø", 5},
    {"typing at the limit adds nothing", 3,
     [](TextEditBuffer& b) { b.insert("abc"); b.setCaret(1); b.insert("X"); }, "abc", 1},
    {"a paste's line breaks and tabs are left out", 0, [](TextEditBuffer& b) { b.insert("Rider\n\tOne\r"); },
     "RiderOne", 8},
    {"broken bytes are left out", 0, [](TextEditBuffer& b) { b.insert("Ri\xC3\x28" "der\xFF"); }, "Ri(der", 6},
    {"a lower limit cuts a longer text", 0, [](TextEditBuffer& b) { b.insert("Rider One"); b.setLimit(5); }, "Rider", 5},
};

TEST(TextEditBuffer, EditingKeysTypingAndLimits) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.what);
    TextEditBuffer b;
    // Set before the edits, so that it applies while they type; the last row lowers it afterwards
    // to cut text already there.
    b.setLimit(c.limit);
    c.edits(b);
    EXPECT_EQ(b.text(), c.text);
    EXPECT_EQ(b.caret(), c.caret);
    EXPECT_EQ(b.length(), engine::utf8::length(c.text));
  }
}

TEST(TextEditBuffer, SaysWhenTypedBytesWereBroken) {
  TextEditBuffer b;
  EXPECT_FALSE(b.insert("fine \xEF\xBF\xBD").hadBrokenBytes) << "a real U+FFFD is a character";
  // The first two bytes of a three-byte character, with the third missing.
  EXPECT_TRUE(b.insert("\xE2\x82").hadBrokenBytes);
  // A control character is left out like a tab, so the insert reports no change.
  EXPECT_FALSE(b.insert("\x01").changed);
}

class Field : public UiFixture {
 protected:
  // The field covers pixels x 440..840 and y 330..390. "Elsewhere" is centred at (640, 610), clear
  // of it, as a target for presses that should take the focus away.
  void SetUp() override {
    root = &canvas("Canvas");
    engine::SceneObject& o = image("NameField", *root, {.position = {0, 0}, .size = {400, 60}}).object();
    field = &o.add<engine::TextInputField>();
    engine::SceneObject& text = box("Text", o, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    label = &text.add<engine::TextLabel>();
    label->fontSize = 40.f;
    // Left alignment starts the text at the field's left edge; the caret test relies on this when
    // it presses there and to the right of a short word.
    label->alignment = engine::TextAlignment::MiddleLeft;
    field->textLabel = label;
    field->placeholder = &box("Placeholder", o, {.size = {10, 10}});
    field->onValueChanged.push_back([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.push_back([this](const std::string& t) { ended.push_back(t); });
    image("Elsewhere", *root, {.position = {0, -250}, .size = {200, 100}});
  }
  // Goes in as device input, not by a call on the field, so the text arrives only if the field has
  // the focus.
  void type(const std::string& text) {
    withInput([text](engine::Input& in) { in.addText(text); });
  }
  void key(Kind k) {
    withInput([k](engine::Input& in) { in.addTextEdit(k); });
  }

  engine::SceneObject* root = nullptr;
  engine::TextInputField* field = nullptr;
  engine::TextLabel* label = nullptr;
  std::vector<std::string> changes, ended;
  const glm::vec2 fieldAt{640.f, 360.f};
};

TEST_F(Field, TypingGoesNowhereUntilAPressGivesTheFieldTheFocus) {
  type("lost");
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(engine.input().textInputWanted());
  tap(fieldAt);
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(ui->focused(), field);
  EXPECT_TRUE(engine.input().textInputWanted()) << "the devices turn text input on";
  type("Rider");
  type(" One");
  key(Kind::Backspace);
  EXPECT_EQ(field->text(), "Rider On");
  EXPECT_EQ(label->text(), "Rider On");
  // One call for each change, each with the whole text and not just the part added.
  EXPECT_EQ(changes, (std::vector<std::string>{"Rider", "Rider One", "Rider On"}));
  EXPECT_FALSE(field->placeholder->shownSelf()) << "the placeholder shows only while the text is empty";
}

TEST_F(Field, APressElsewhereReturnOrHidingEndsTheEditing) {
  tap(fieldAt);
  type("abc");
  tap({640.f, 610.f});  // on "Elsewhere"
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(engine.input().textInputWanted());
  EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
  type("zzz");
  EXPECT_EQ(field->text(), "abc");

  tap(fieldAt);
  // All three arrive in one batch and must be handled in order: "d" is added to "abc", Submit ends
  // the editing, and the last text finds no focus.
  withInput([](engine::Input& in) {
    in.addText("d");
    in.addTextEdit(Kind::Submit);
    in.addText("lost");  // after Return, nothing has the focus
  });
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(ended.size(), 2u);

  tap(fieldAt);
  field->object().hide();
  // The check for lost focus comes after a frame, which gives the event system a turn to notice
  // that the field is hidden.
  runFrames(1);
  EXPECT_EQ(ui->focused(), nullptr);
  EXPECT_EQ(ended.size(), 3u);
}

TEST_F(Field, APressPutsTheCaretAtTheLetterPressedAndTheCaretIsPainted) {
  field->setText("Rider");
  tap(fieldAt);
  EXPECT_EQ(field->caret(), 5u) << "pressed right of the text: at its end";
  // One pixel inside the left edge at 440, so the press still hits the field but falls before the
  // first letter.
  tap({440.f + 1.f, 360.f});  // the field's left edge
  EXPECT_EQ(field->caret(), 0u);
  type("X");
  EXPECT_EQ(field->text(), "XRider");
  EXPECT_EQ(label->caret, std::optional<std::size_t>(1u)) << "shown while typing";
  field->blur();
  EXPECT_FALSE(label->caret.has_value());
}

TEST_F(Field, ALimitCountsCharactersAndBrokenBytesAreReported) {
  // Created before the typing so that it catches the message the broken byte causes.
  testing_support::LogCapture log;
  field->setCharacterLimit(4);
  tap(fieldAt);
  // With a limit of 4, the three letters of "Zoë" fit, \xFF is dropped without using up a place,
  // "a" takes the fourth and "b" is refused. The literal is split so that "ab" is not read as part
  // of the hex escape.
  type("Zoë\xFF" "ab");
  EXPECT_EQ(field->text(), "Zoëa");
  EXPECT_EQ(field->characterCount(), 4u);
  EXPECT_TRUE(log.contains("was given bytes that are not UTF-8")) << log.all();
}

TEST_F(Field, ANonInteractableFieldTakesNoFocus) {
  field->interactable = false;
  tap(fieldAt);
  EXPECT_EQ(ui->focused(), nullptr);
  // A direct call is refused just as the tap is, so the flag cannot be bypassed from code.
  field->focus();
  EXPECT_EQ(ui->focused(), nullptr);
}

}  // namespace
}  // namespace ui_tests
