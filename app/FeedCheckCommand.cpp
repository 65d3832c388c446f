/*
 * Fetches a feed's text, parses it as XML and picks a checker by the name of the root element. The
 * checkers run the game's own feed code on local objects and print what came of it, so the report
 * follows the game's rules and not a second set of them. A feed that gives no text ends in 2; one
 * that does not parse or has an unknown root ends in 1, and otherwise the checker's 0 or 1 is the
 * exit code.
 */
#include "app/FeedCheckCommand.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <thread>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/net/Downloader.h"
#include "engine/net/XmlDocument.h"
#include "game/ads/Ad_Configs.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/CommonFeed.h"
#include "game/ads/MenuAdFeed.h"
#include "game/common/ContentFolder.h"

namespace app {
namespace {

using engine::Result;
using game::FeedFault;
using game::FeedRow;

// The feed's text, fetched as the game fetches it, or read from a file with the same limit.
Result<std::string> readFeed(const std::string& where) {
  using R = Result<std::string>;
  // The same limits go to the downloader and to the plain file read below, so a feed's size is
  // judged alike either way.
  const engine::DownloadLimits limits;
  if (engine::isWebAddress(where) || engine::isLocalFileAddress(where)) {
    engine::MainThreadDispatcher dispatcher;
    engine::Device device;
    engine::Downloader downloader(dispatcher, device, engine::Downloader::Delivery::AsTheyArrive, limits);
    std::optional<Result<engine::Download>> answer;
    downloader.fetch({where, engine::DownloadKind::Document, true}, [&](Result<engine::Download> r) { answer = std::move(r); });
    // There is no frame loop here, so the dispatcher is drained by hand to let the answer come in.
    // The callback writes to `answer` by reference, so this function must not return before it has
    // run.
    while (!answer) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      dispatcher.drain();
    }
    if (!*answer) return R::failure(answer->error());
    return std::string(answer->value().text());
  }
  std::ifstream in(where, std::ios::binary);
  if (!in) return R::failure("cannot open the file");
  std::string text;
  // Room for one byte more than the limit tells a file of exactly the limit, which passes, from a
  // larger one, without reading the rest of it. A shorter file ends the read early, and gcount()
  // gives its true length.
  text.resize(limits.documentBytes + 1);
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(std::size_t(in.gcount()));
  if (text.size() > limits.documentBytes) return R::failure("larger than the 256 KB a document may be");
  return text;
}

// "line 3: Addelay AdStartLvl"
std::string location(int line, const std::string& element, const std::string& attribute) {
  // Built from a fault with an empty message, so places read the same here as in the fault lines;
  // the ": " left before the missing message is cut off.
  const std::string text = FeedFault{line, element, attribute, ""}.text();
  return text.ends_with(": ") ? text.substr(0, text.size() - 2) : text;
}

std::string where(const FeedRow& row) { return location(row.line, row.element, row.attribute); }

void printFaults(const std::vector<FeedFault>& faults, std::ostream& out) {
  for (const FeedFault& f : faults) out << "fault: " << f.text() << "\n";
}

// Notes stand apart from faults: they are not counted in the result and do not change the exit
// code.
void printUnread(const std::vector<FeedFault>& unread, std::ostream& out) {
  for (const FeedFault& f : unread) out << "note: " << f.text() << "\n";
}

int checkCommonFeed(const engine::XmlElement& root, std::ostream& out) {
  out << "kind: common feed (GameData)\n";
  // The feed is really applied, but to a configuration that is dropped on return, and with a
  // default-made Effects.
  game::Ad_Configs scratch;
  scratch.OnEnable();
  game::CommonFeed::Effects none;
  engine::Random random;
  const game::CommonFeed::Reading reading = game::CommonFeed::apply(root, scratch, none, random);
  printFaults(reading.faults, out);
  for (const FeedRow& row : reading.rows) {
    switch (row.outcome) {
      case FeedRow::Outcome::Applied:
        // Quotes mark a value that the feed itself holds: 0 is shown as "0" when written there,
        // and as 0 (absent) when the attribute is missing.
        out << "applies: " << where(row) << " = "
            << (row.written ? "\"" + row.value + "\"" : row.value + " (absent)") << "\n";
        break;
      case FeedRow::Outcome::Absent: out << "not in the feed: " << where(row) << "\n"; break;
      case FeedRow::Outcome::NotApplied: out << "keeps its start value: " << where(row) << "\n"; break;
    }
  }
  printUnread(game::CommonFeed::unreadParts(root), out);
  if (reading.complete()) {
    out << "result: clean: the game applies the whole feed\n";
    return 0;
  }
  out << "result: " << reading.faults.size() << (reading.faults.size() == 1 ? " fault" : " faults")
      << ": the game applies the feed up to the first and keeps the start values after it, and does not count "
         "the feed as loaded\n";
  return 1;
}

int checkMenuAdFeed(const engine::XmlElement& root, std::ostream& out) {
  out << "kind: menu-ad feed (games)\n";
  // The game's own settings are needed because the screen orientation takes part in the choice of
  // element.
  const auto settings = game::AdManagerSettings::load(game::contentPath(game::AdManagerSettings::kContentPath));
  const engine::Device device;
  const std::string app(device.appIdentifier());
  const std::string orientation = settings.b_IslandScape ? "Landscape" : "Portrait";

  std::vector<FeedFault> faults;
  std::vector<std::string> applies;
  const engine::XmlElement chosen = game::MenuAdFeed::choose(root, app, settings.b_IslandScape);
  // The elements meant for other games are read too, so their faults are reported, but only the
  // chosen one adds to what applies. A fault in the chosen element keeps its links out of that
  // list altogether.
  for (const engine::XmlElement& e : root.children()) {
    game::MenuAdFeed::Links links;
    const auto found = game::MenuAdFeed::read(e, links);
    faults.insert(faults.end(), found.begin(), found.end());
    if (!(e == chosen) || !found.empty()) continue;
    const std::string name(e.name());
    const auto row = [&](const char* attribute, const std::string& value) {
      // An attribute that is there but empty is still listed, as mimg = "". One that is missing
      // and gave no link is passed over.
      if (!value.empty() || e.attribute(attribute))
        applies.push_back(location(e.line(), name, attribute) + " = \"" + value + "\"");
    };
    row("mimg", links.MenuAdImgLink);
    row("linkto", links.MenuAdLinkTo);
    row("Eimg", links.ExitAdImgLink);
    row("Elinkto", links.ExitAdLinkTo);
  }
  if (!chosen)
    faults.push_back({root.line(), "games", "", "no element \"" + app + "\" nor \"" + orientation + "\" for this game"});
  printFaults(faults, out);
  if (chosen) out << "this game reads: " << location(chosen.line(), std::string(chosen.name()), "") << "\n";
  for (const std::string& line : applies) out << "applies: " << line << "\n";
  // Links are listed for a chosen element without faults, so a list with something in it shows
  // that this game's element was read whole.
  const bool chosenClean = chosen && !applies.empty();
  if (!chosenClean) out << "keeps its start value: the menu-ad and exit-ad links (the menu and exit ads stay off)\n";
  if (faults.empty()) {
    out << "result: clean\n";
    return 0;
  }
  // A fault in another game's element still makes the exit code 1. With one such fault and a sound
  // element for this game, the line reads "1 fault: this game's element is sound".
  out << "result: " << faults.size() << (faults.size() == 1 ? " fault" : " faults")
      << (chosenClean ? ": this game's element is sound\n" : ": this game shows no menu ad and no exit ad\n");
  return 1;
}

}  // namespace

int runFeedCheck(const std::string& feed, std::ostream& out, std::ostream& err) {
  const Result<std::string> text = readFeed(feed);
  if (!text) {
    err << "stuntrider feedcheck: " << feed << ": cannot be read: " << text.error() << "\n";
    return 2;
  }
  out << "feed: " << feed << "\n";
  auto document = engine::XmlDocument::parse(*text);
  if (!document) {
    out << "fault: " << document.error() << "\n";
    out << "result: 1 fault: the document does not parse, so the game keeps every start value\n";
    return 1;
  }
  const engine::XmlElement root = document->root();
  if (root.name() == game::CommonFeed::kRoot) return checkCommonFeed(root, out);
  if (root.name() == game::MenuAdFeed::kRoot) return checkMenuAdFeed(root, out);
  out << "fault: " << location(root.line(), std::string(root.name()), "")
      << ": the root element is neither \"GameData\" (a common feed) nor \"games\" (a menu-ad feed)\n";
  out << "result: 1 fault: the game reads nothing of it\n";
  return 1;
}

}  // namespace app
