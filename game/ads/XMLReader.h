#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "engine/net/XmlDocument.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
struct Download;
class Texture;
}  // namespace engine

namespace game {

class AdManager;
class Ad_Configs;

// The feed reader of the launch scene. Once per launch it fetches the common feed (the ad
// manager's `AllCommonUrl`) and the menu-ad feed (the asset's `MenuAdUrl`) side by side
// and applies them when they arrive (CommonFeed, MenuAdFeed); then it fetches the pictures
// they name: the menu-ad and exit-ad pictures, and the more-games pictures one at a time,
// a picture named twice only once. Nothing is retried; every failure is logged and leaves
// the start values (a picture that did not come leaves its slot empty).
//
// `IsXmlDataLoaded` turns true once the common feed is applied in full or is found
// unreachable; a feed with a fault keeps it false for the run.
class XMLReader : public engine::Component {
 public:
  // The live reader (set by the scene when it is created); the ad manager reads it.
  static inline engine::Ref<XMLReader> Instance;

  // The common feed has been applied in full, or found unreachable.
  bool IsXmlDataLoaded = false;

  engine::XmlElement MainNode;        // "GameData" of the common feed
  engine::XmlElement MainMenuAdNode;  // "games" of the menu-ad feed
  engine::XmlElement MoreGamesNode;   // "moregames" of the common feed
  int NextMGIndex = 0;                // the next more-games picture to fetch
  int IsMgOn = 0;                     // the feed's more-games switch

  engine::Routine LoadAllCommonXML();
  engine::Routine LoadMenuAdXML();
  void ReadAllCommonXmlData();
  void ReadMenuAdXmlData();
  void LoadMenuAd();
  void LoadExitAd();
  // Fetches more-games picture `Index` (or takes the one already fetched from the same
  // address) and goes on to the next while there are link targets for it.
  void DownloadImg(std::string url, int Index);
  // The first other entry with the same address whose picture is already in, or -1.
  int IsFoundMGLink(int Index) const;

  void onFirstRun() override;

 private:
  using Answer = std::shared_ptr<std::optional<engine::Result<engine::Download>>>;
  // Starts fetching a feed; the answer is filled on the main thread when it has come.
  Answer fetchFeed(const std::string& url, std::string_view which);
  // `done` runs on the main thread, unless this reader is gone by then.
  void fetchPicture(const std::string& url, std::function<void(engine::Result<std::shared_ptr<engine::Texture>>)> done);
  void nextMoreGamesPicture();
  // The common feed is unreachable: the game runs on the start values, as if it were in.
  void runOnStartValues();
  AdManager* manager() const;
  Ad_Configs* configs() const;

  bool picturesMayBeLocal_ = false;  // the feeds came from local files (testing)
};

}  // namespace game
