/*
 * Turns script text into a list of commands in one pass, a line at a time and a character at a
 * time within it. Lines that hold only blanks or a comment produce no entry but are still counted,
 * so the numbers in messages match the file.
 */
#include "engine/script/Script.h"

#include "engine/core/FileReading.h"

namespace engine {

Result<Script> Script::parse(std::string_view text, std::string file) {
  Script script;
  script.file = file;
  int number = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    // After the last line this passes text.size(), so the loop also ends when a blank last line
    // skips the break below.
    pos = end + 1;
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    std::vector<std::string> words;
    std::string word;
    bool inQuote = false, hasWord = false;
    std::size_t contentEnd = raw.size();
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const char c = raw[i];
      if (inQuote) {
        if (c == '"') inQuote = false;
        else word.push_back(c);
      } else if (c == '#') {
        contentEnd = i;
        break;
      } else if (c == '"') {
        inQuote = true;
        // Set at the opening quote so that "" gives an empty word. Quotes may also sit inside a
        // word: a"b c"d is the single word ab cd.
        hasWord = true;
      } else if (c == ' ' || c == '\t') {
        if (hasWord) words.push_back(std::move(word));
        word.clear();
        hasWord = false;
      } else {
        word.push_back(c);
        hasWord = true;
      }
    }
    // Quotes cannot run on to the next line.
    if (inQuote) return Result<Script>::failure(file + ":" + std::to_string(number) + ": a quote is not closed");
    if (hasWord) words.push_back(std::move(word));
    if (words.empty()) continue;

    ScriptLine line;
    line.number = number;
    line.command = words.front();
    line.args.assign(words.begin() + 1, words.end());
    // Cut from the raw line, so the text keeps its quotes for messages.
    std::string_view content = raw.substr(0, contentEnd);
    while (!content.empty() && (content.back() == ' ' || content.back() == '\t')) content.remove_suffix(1);
    while (!content.empty() && (content.front() == ' ' || content.front() == '\t')) content.remove_prefix(1);
    line.text = std::string(content);
    script.lines.push_back(std::move(line));
    if (end == text.size()) break;
  }
  return script;
}

Result<Script> Script::load(const std::string& path) {
  auto text = readRegularFile(path, kMaxBytes);
  if (!text) return Result<Script>::failure("cannot read script " + path + ": it " + text.error());
  return parse(text.value(), path);
}

}  // namespace engine
