/*
 * Turns ad kinds into words and back; the reverse lookup compares against kindName itself, so one
 * table serves both directions, and an unknown word gives nothing.
 */
#include "packages/adnetwork/AdKind.h"

namespace adnetwork {

std::string_view kindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Banner: return "banner";
  }
  return "interstitial";
}

std::optional<AdKind> kindFromName(std::string_view name) {
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
    if (kindName(kind) == name) return kind;
  return std::nullopt;
}

}  // namespace adnetwork
