/*
 * Turns three-word settings into changes of the network's behaviour. apply picks the kind by the
 * first word, then checks the value before storing it, so a refused setting leaves everything as
 * it was and its message is returned.
 */
#include "packages/adnetwork/NetworkBehaviour.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace adnetwork {
namespace {

// A finite number written whole ("2.0", "0"), else nothing.
std::optional<float> number(const std::string& word) {
  float value = 0.f;
  const char* end = word.data() + word.size();
  // from_chars stops at the first character it cannot use: "2.0x" parses as 2 but leaves stop
  // before the x, so it is refused. It also accepts "inf" and "nan", hence the finite check.
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

NetworkBehaviour::Kind& NetworkBehaviour::of(AdKind kind) {
  return kind == AdKind::Interstitial ? interstitial : kind == AdKind::Rewarded ? rewarded : banner;
}

// The cast is sound because the other overload only picks a reference and changes nothing.
const NetworkBehaviour::Kind& NetworkBehaviour::of(AdKind kind) const {
  return const_cast<NetworkBehaviour&>(*this).of(kind);
}

std::string NetworkBehaviour::apply(const std::vector<std::string>& words) {
  if (words.size() != 3) return std::string("expected three words: ") + kUsage;
  const std::optional<AdKind> kind = kindFromName(words[0]);
  if (!kind) return "\"" + words[0] + "\" is not a kind of ad (interstitial, rewarded or banner)";
  const std::string& what = words[1];
  const std::string& value = words[2];
  Kind& k = of(*kind);

  if (what == "fill") {
    const auto fill = number(value);
    // The empty check comes first, since the value may be read only when parsing succeeded; 0 and
    // 1 are both allowed.
    if (!fill || *fill < 0.f || *fill > 1.f) return "fill takes a chance from 0 to 1, not \"" + value + "\"";
    k.fill = *fill;
  } else if (what == "load") {
    const auto seconds = number(value);
    if (!seconds || *seconds < 0.f) return "load takes the seconds a load lasts, not \"" + value + "\"";
    k.loadSeconds = *seconds;
  } else if (what == "fail") {
    // A banner cannot be told to fail its show, because showBanner does not consult this setting.
    if (value == "none") k.failure = Failure::None;
    else if (value == "load") k.failure = Failure::Load;
    else if (value == "show" && *kind != AdKind::Banner) k.failure = Failure::Show;
    else
      return "fail takes load, show or none" + std::string(*kind == AdKind::Banner ? " (a banner: load or none)" : "") +
             ", not \"" + value + "\"";
  } else if (what == "order" && *kind == AdKind::Rewarded) {
    // Order and length belong to the whole behaviour, not to k; for other kinds these words fall
    // through to the last branch and are refused.
    if (value == "reward-first") rewardOrder = RewardOrder::RewardFirst;
    else if (value == "close-first") rewardOrder = RewardOrder::CloseFirst;
    else return "order takes reward-first or close-first, not \"" + value + "\"";
  } else if (what == "length" && *kind == AdKind::Rewarded) {
    const auto seconds = number(value);
    if (!seconds || *seconds < 0.f) return "length takes the seconds a video plays, not \"" + value + "\"";
    videoSeconds = *seconds;
  } else {
    return "\"" + what + "\" is not a setting of " + words[0] + " ads: " + kUsage;
  }
  return {};
}

}  // namespace adnetwork
