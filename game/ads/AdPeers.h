#pragma once

#include <string_view>

#include "game/ads/AdNetworkAdapter.h"
#include "game/ads/LivePeer.h"

namespace game {

// A popup or page the ad manager opens: the menu ad, the rate and share pages, the gift box,
// the unlock-by-video popup.
class AdPopup {
 public:
  virtual ~AdPopup() = default;
  virtual void Open() = 0;
};

// The toast that shows short messages.
class ToastDisplay {
 public:
  virtual ~ToastDisplay() = default;
  virtual void ShowToast(std::string_view msg) = 0;
};

// What the ad manager reads of the feed reader.
class FeedProgress {
 public:
  virtual ~FeedProgress() = default;
  // The common feed has been applied in full, or found unreachable.
  bool IsXmlDataLoaded = false;
};

// The live instances the ad manager calls into, each filled by its class when created
// (`AdPeers::ratePage.set(*this)` in the rate page's created hook). Until a class exists,
// or while its instance is gone, its slot is empty and the ad manager skips the call.
struct AdPeers {
  static inline LivePeer<AdNetworkAdapter> adController;
  static inline LivePeer<FeedProgress> xmlReader;
  static inline LivePeer<AdPopup> menuAdPage;
  static inline LivePeer<AdPopup> ratePage;
  static inline LivePeer<AdPopup> sharePage;
  static inline LivePeer<AdPopup> giftBoxPopUp;
  static inline LivePeer<AdPopup> watchToUnlockPopUp;
  static inline LivePeer<ToastDisplay> toastHandler;
};

}  // namespace game
