/*
 * Fetches two XML feeds in two independent routines and turns what they hold into settings and
 * pictures on the ad manager. Each routine starts a download, waits for a shared answer to be
 * filled, parses it and goes on to its Read method. The common feed goes through
 * CommonFeed::apply, which reports back through ReaderEffects, and may then start the more-games
 * chain, where each finished picture leads to the next. The menu-ad feed fills four links and
 * loads up to two pictures. The ad manager is looked up again after each wait, since it may be
 * gone by then.
 */
#include "game/ads/XMLReader.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/net/Downloader.h"
#include "engine/render/Texture.h"
#include "engine/ui/PictureDownload.h"
#include "engine/ui/RawPicture.h"
#include "game/ads/AdManager.h"
#include "game/ads/CommonFeed.h"
#include "game/ads/ExitPopUp.h"
#include "game/ads/MenuAdFeed.h"
#include "game/ads/MenuAdPage.h"

namespace game {
namespace {

using engine::Download;
using engine::Result;
using PictureResult = Result<std::shared_ptr<engine::Texture>>;

void report(const std::string& text) { engine::Log::report(engine::LogLevel::Warning, text); }

// What applying the common feed does to the ad manager and the reader.
class ReaderEffects : public CommonFeed::Effects {
 public:
  ReaderEffects(XMLReader& reader, AdManager& manager) : reader_(reader), manager_(manager) {}

  void rotationApplied() override { manager_.SetInitialAdIndex(); }
  void openMenuNow() override { manager_.RestartOpenMenuRoutine(0.f, true); }
  void debugSwitched(int IsOn) override { engine::Log::setEnabled(IsOn == 1); }
  void moreGamesCleared(int IsMgOn) override {
    reader_.IsMgOn = IsMgOn;
    manager_.MgImgList.clear();
  }
  // Only noted here: the downloads wait until the whole feed has been read without a fault.
  void moreGamesListed() override { listed_ = true; }

  bool listed() const { return listed_; }

 private:
  XMLReader& reader_;
  AdManager& manager_;
  bool listed_ = false;
};

// The wait for a feed's answer. Made outside the co_await, where g++ 12 mishandles
// temporaries that own memory.
engine::detail::WaitAwaiter arrival(const std::shared_ptr<std::optional<Result<Download>>>& answer) {
  // The condition keeps its own share of the answer, so what it looks at lives as long as the
  // wait.
  return engine::until([answer] { return answer->has_value(); });
}

}  // namespace

AdManager* XMLReader::manager() const { return AdManager::instance.get(); }

Ad_Configs* XMLReader::configs() const {
  AdManager* m = manager();
  return m ? m->M_Ad_Configs.get() : nullptr;
}

// Without the ad manager's settings neither routine starts and IsXmlDataLoaded stays false. The
// routines count on this check: they use manager() unguarded up to their wait.
void XMLReader::onFirstRun() {
  IsXmlDataLoaded = false;
  if (!configs()) {
    report("the feed reader has no ad manager beside it: no feed is read");
    return;
  }
  startRoutine(LoadAllCommonXML());
  startRoutine(LoadMenuAdXML());
}

// Hands back an answer that stays empty until the download ends. With no downloader it is filled
// with a failure at once, so the caller's wait still ends.
XMLReader::Answer XMLReader::fetchFeed(const std::string& url, std::string_view which) {
  auto answer = std::make_shared<std::optional<Result<Download>>>();
  engine::Downloader* downloader = engine::Downloader::current();
  if (!downloader) {
    report("the " + std::string(which) + " " + url + " is not fetched: this run has no downloads");
    *answer = Result<Download>::failure("this run has no downloads");
    return answer;
  }
  // The feed addresses are settings (or the tester's --feed-base), so they may name a file.
  if (engine::isLocalFileAddress(url)) picturesMayBeLocal_ = true;
  // The callback owns a share of the answer and does not touch the reader, so an arrival after the
  // reader is gone still writes to memory that exists.
  downloader->fetch({url, engine::DownloadKind::Document, true}, [answer](Result<Download> r) { *answer = std::move(r); });
  return answer;
}

engine::Routine XMLReader::LoadAllCommonXML() {
  if (!manager()->isWifi_OR_Data_Availble()) {
    engine::Log::error("Network Issue while Loading ALL XML");
    runOnStartValues();
    co_return;
  }
  const Answer answer = fetchFeed(manager()->AllCommonUrl, "common feed");
  co_await arrival(answer);
  if (!manager()) co_return;
  // The first star reaches the optional, the second the Result inside it, which tests false for a
  // failed download.
  if (!**answer) {
    runOnStartValues();
    co_return;
  }
  auto document = engine::XmlDocument::parse((*answer)->value().text());
  if (!document) {
    // A document that does not parse keeps every start value.
    engine::Log::error("exception ex=" + document.error());
    report("the common feed " + manager()->AllCommonUrl + " is no XML document: " + document.error());
    co_return;
  }
  MainNode = document->root();
  ReadAllCommonXmlData();
}

// Used both when offline and when the download failed. The start index, otherwise set through
// rotationApplied(), is set here because no feed will be applied.
void XMLReader::runOnStartValues() {
  IsXmlDataLoaded = true;
  manager()->SetInitialAdIndex();
}

void XMLReader::ReadAllCommonXmlData() {
  AdManager* m = manager();
  if (!m) return;
  ReaderEffects effects(*this, *m);
  MoreGamesNode = MainNode.child("moregames");
  // What was applied before a fault stays applied; the return below then skips the page tables,
  // the pictures and the loaded flag.
  const CommonFeed::Reading reading = CommonFeed::apply(MainNode, *m->M_Ad_Configs, effects, engine::random());
  if (!reading.complete()) {
    report("the common feed " + m->AllCommonUrl + " is applied up to a fault, the rest keeps its start values: " +
           reading.faults.front().text());
    return;
  }
  // The page tables are in (these two have no effect in this game).
  m->SetInterstitalAdInpages();
  m->SetBannerAdInpages();
  if (effects.listed()) {
    // One empty slot per link, so that a picture has the same index in MgImgList as its link; the
    // chain starts at 0.
    m->MgImgList.assign(m->M_Ad_Configs->MgImgLinkList.size(), nullptr);
    DownloadImg(m->M_Ad_Configs->MgImgLinkList.front(), 0);
  }
  IsXmlDataLoaded = true;
}

engine::Routine XMLReader::LoadMenuAdXML() {
  if (!manager()->isWifi_OR_Data_Availble()) {
    engine::Log::error("Network Issue while Loading ALL XML 2");
    co_return;
  }
  // A copy, because the routine still reads it after the wait, when the settings may have changed.
  const std::string url = configs()->MenuAdUrl;
  if (url.empty()) co_return;  // no file host for this publisher (reported by the ad manager)
  const Answer answer = fetchFeed(url, "menu-ad feed");
  co_await arrival(answer);
  if (!manager() || !**answer) co_return;
  auto document = engine::XmlDocument::parse((*answer)->value().text());
  if (!document) {
    report("the menu-ad feed " + url + " is no XML document: " + document.error());
    co_return;
  }
  MainMenuAdNode = document->root();
  ReadMenuAdXmlData();
}

void XMLReader::ReadMenuAdXmlData() {
  AdManager* m = manager();
  if (!m) return;
  const std::string& url = m->M_Ad_Configs->MenuAdUrl;
  if (MainMenuAdNode.name() != MenuAdFeed::kRoot) {
    report("the menu-ad feed " + url + " has the root element \"" + std::string(MainMenuAdNode.name()) +
           "\", not \"games\": no menu ad");
    return;
  }
  const std::string_view app = engine::device().appIdentifier();
  const engine::XmlElement chosen = MenuAdFeed::choose(MainMenuAdNode, app, m->b_IslandScape);
  if (!chosen) {
    report("the menu-ad feed " + url + " has no element \"" + std::string(app) + "\" nor \"" +
           (m->b_IslandScape ? "Landscape" : "Portrait") + "\": no menu ad");
    return;
  }
  // Read into a local first: on a fault the return leaves all four settings as they were.
  MenuAdFeed::Links links;
  if (const auto faults = MenuAdFeed::read(chosen, links); !faults.empty()) {
    report("the menu-ad feed " + url + ": " + faults.front().text() + ": no menu ad");
    return;
  }
  Ad_Configs& c = *m->M_Ad_Configs;
  c.MenuAdImgLink = links.MenuAdImgLink;
  c.MenuAdLinkTo = links.MenuAdLinkTo;
  c.ExitAdImgLink = links.ExitAdImgLink;
  c.ExitAdLinkTo = links.ExitAdLinkTo;
  if (!c.MenuAdImgLink.empty()) LoadMenuAd();
  if (!c.ExitAdImgLink.empty()) LoadExitAd();
}

// Without a downloader `done` runs with a failure before this method returns. Otherwise the life
// token is checked on arrival, which is what lets the callers' callbacks capture `this`.
void XMLReader::fetchPicture(const std::string& url, std::function<void(PictureResult)> done) {
  engine::Downloader* downloader = engine::Downloader::current();
  if (!downloader) {
    done(PictureResult::failure("this run has no downloads"));
    return;
  }
  engine::downloadPicture(*downloader, {url, engine::DownloadKind::Picture, picturesMayBeLocal_},
                          [life = lifeToken(), done = std::move(done)](PictureResult picture) {
                            if (!life.expired()) done(std::move(picture));
                          });
}

void XMLReader::LoadMenuAd() {
  const std::string url = configs()->MenuAdImgLink;
  fetchPicture(url, [this](PictureResult picture) {
    if (!picture) {
      engine::Log::error("menuAd not loaded=" + picture.error());
      return;
    }
    // Kept on the manager and also put on the page if that exists already; either may be missing
    // when the picture comes.
    if (AdManager* m = manager()) m->MenuAdTexture = picture.value();
    if (MenuAdPage* page = MenuAdPage::instance.get(); page && page->MenuAdImg) page->MenuAdImg->texture = picture.value();
  });
}

void XMLReader::LoadExitAd() {
  const std::string url = configs()->ExitAdImgLink;
  fetchPicture(url, [this](PictureResult picture) {
    if (!picture) {
      engine::Log::error("LoadExitAd not loaded=" + picture.error());
      return;
    }
    if (AdManager* m = manager()) m->ExitAdTexture = picture.value();
    if (ExitPopUp* popup = ExitPopUp::instance.get()) popup->SetExitAdTexture();
  });
}

void XMLReader::DownloadImg(std::string url, int Index) {
  const int j = IsFoundMGLink(Index);
  // Set before either path goes on, because nextMoreGamesPicture() reads it to choose what to
  // fetch.
  NextMGIndex = Index + 1;
  if (j != -1) {
    manager()->MgImgList[std::size_t(Index)] = manager()->MgImgList[std::size_t(j)];
    nextMoreGamesPicture();
    return;
  }
  // The next fetch starts from this callback, after a success or a failure, so one picture is on
  // its way at a time and a failed one does not stop the chain.
  fetchPicture(url, [this, Index](PictureResult picture) {
    AdManager* m = manager();
    if (!m) return;
    // A picture that did not come (reported by the download) leaves its slot empty.
    if (picture && std::size_t(Index) < m->MgImgList.size()) m->MgImgList[std::size_t(Index)] = picture.value();
    nextMoreGamesPicture();
  });
}

// Stops at the shorter of the two lists: with five pictures and three link targets, indexes 1 and
// 2 are fetched from here and 3 ends the chain.
void XMLReader::nextMoreGamesPicture() {
  const Ad_Configs* c = configs();
  if (!c) return;
  // Pictures beyond the number of link targets are not fetched.
  if (NextMGIndex < int(c->MgLinkToList.size()) && NextMGIndex < int(c->MgImgLinkList.size()))
    DownloadImg(c->MgImgLinkList[std::size_t(NextMGIndex)], NextMGIndex);
}

// With links A, B, A, index 2 finds j = 0 once that picture is in. If the fetch for 0 failed, its
// slot is null and does not count, so -1 comes back and the address is fetched again. The scan is
// bounded by both lists, as their sizes may differ.
int XMLReader::IsFoundMGLink(int Index) const {
  const AdManager* m = manager();
  if (!m) return -1;
  const auto& links = m->M_Ad_Configs->MgImgLinkList;
  const auto& pictures = m->MgImgList;
  if (Index < 0 || std::size_t(Index) >= links.size()) return -1;
  for (std::size_t j = 0; j < links.size() && j < pictures.size(); ++j)
    if (int(j) != Index && links[j] == links[std::size_t(Index)] && pictures[j]) return int(j);
  return -1;
}

}  // namespace game
