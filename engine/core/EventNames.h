#pragma once

#include <string_view>

// The `ev` names of the event log: every line the game writes and every test or tool that
// reads the log names its event from here, so a typo is a compile error instead of a
// check that silently never matches. The fields each event carries are listed beside it.
namespace engine::ev {

// A scene is in: name, build, mode ("replace" / "async").
inline constexpr std::string_view SceneLoad = "scene.load";
// A page, popup or HUD panel came on screen or left it: page (its class name).
inline constexpr std::string_view PageShown = "page.shown";
inline constexpr std::string_view PageHidden = "page.hidden";
// A report to the ad manager: page or action (the enumeration's name), level, score.
inline constexpr std::string_view ReportPage = "report.page";
inline constexpr std::string_view ReportAction = "report.action";
// Ads, written by the ad network as it answers, each with kind ("interstitial" /
// "rewarded" / "banner"): a request and a show add unit (the ad unit); a failure adds
// stage ("load" / "show"), code and message; a reward adds type and amount; a banner's
// close (the player back from the advertiser's page) adds after "press". A banner taken
// off the screen is ad.hide. The ad manager's decisions not to show or request are
// ad.skip, with reason (the gate or state that stopped it).
inline constexpr std::string_view AdRequest = "ad.request";
inline constexpr std::string_view AdLoaded = "ad.loaded";
inline constexpr std::string_view AdFailed = "ad.failed";
inline constexpr std::string_view AdShow = "ad.show";
inline constexpr std::string_view AdHide = "ad.hide";
inline constexpr std::string_view AdClosed = "ad.closed";
inline constexpr std::string_view AdReward = "ad.reward";
inline constexpr std::string_view AdSkip = "ad.skip";
// A toast: text.
inline constexpr std::string_view Toast = "toast";
// The cash moved: before, after, by (the operation).
inline constexpr std::string_view Cash = "cash";
// A persisted write: key, value.
inline constexpr std::string_view StoreWrite = "store.write";
// An analytics event, written by the analytics service as it takes it: name, param,
// value (further parameters as param1, value1, ...).
inline constexpr std::string_view Analytics = "analytics";
// A scheduled local notification: title, message, delay_h.
inline constexpr std::string_view Notification = "notification";
// When a scheduled notification is due and shown while the game runs: title, message and
// where ("desktop" or "banner").
inline constexpr std::string_view NotificationShown = "notification.shown";
// Every pending notification of the app cancelled: pending (how many there were).
inline constexpr std::string_view NotificationsCancelled = "notification.cancel";
// An address opened (or refused): url, opened.
inline constexpr std::string_view UrlOpen = "url.open";
// Something shared through the share sheet: title, text, via ("clipboard" / "none").
inline constexpr std::string_view Share = "share";
// The social network's client: action ("init", "activate", "login", "logout") and outcome
// ("done", "failed", "cancelled"); a login adds the permissions granted. Never a user id or
// a token.
inline constexpr std::string_view Social = "social";
// A line of the game's log: level, text.
inline constexpr std::string_view Log = "log";
// A script line that could not run: line, text.
inline constexpr std::string_view ScriptError = "script.error";
// A level run has ended: level, course, finished (true at the finish), seconds (from the
// vehicle's start to the finish, or to the end), stars, of (the course's stars), crashes,
// cash (earned on the result page), total (the cash after it), hash (the world's state, hex).
inline constexpr std::string_view RunSummary = "run.summary";
// The run's first frame is on screen (written once; the start-up benchmark waits for it).
inline constexpr std::string_view FrameShown = "frame.shown";

}  // namespace engine::ev
