/*
 * Passes each banner call to the current ad network together with the shared state, which pending
 * answers can keep after this object is gone. With no network installed, loading, showing and
 * hiding only report a warning.
 */
#include "packages/adnetwork/BannerView.h"

#include "packages/adnetwork/TestAdNetwork.h"

namespace adnetwork {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : state_(std::make_shared<AdState>(AdKind::Banner, std::move(adUnitId), TestAdNetwork::nextAdId())),
      size_(size),
      position_(position) {}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest& /*request*/) {
  if (TestAdNetwork* network = TestAdNetwork::reach("load a banner")) network->load(state_);
}

bool BannerView::IsLoaded() const { return state_->stage == AdState::Stage::Loaded; }

void BannerView::Show() {
  if (TestAdNetwork* network = TestAdNetwork::reach("show a banner")) network->showBanner(state_, position_);
}

void BannerView::Hide() {
  if (TestAdNetwork* network = TestAdNetwork::reach("hide a banner")) network->hideBanner(*state_);
}

// Static, so it needs no network and reports nothing without one; the destructor's repeat after an
// explicit call returns at once.
void BannerView::Destroy() { TestAdNetwork::destroy(*state_); }

}  // namespace adnetwork
