/*
 * Replaces the pending local notifications with a fresh set each time the handler is created. The
 * loop in onCreated passes its choice to SetNotifications through the members Timervalueinhrs and
 * content, not through the argument, so both must be set before each call.
 */
#include "game/services/NotificationHandler.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "game/common/ContentFile.h"
#include "game/common/ContentFolder.h"
#include "game/common/PersistedKeys.h"
#include "packages/notifications/LocalNotifications.h"

namespace game {

NotificationHandler& NotificationHandler::build(engine::SceneObject& parent) {
  auto& handler = engine::SceneObject::create("NotificationHandler", &parent).add<NotificationHandler>();
  // onCreated takes its number of passes from this list, so an empty list means the old reminders
  // are cancelled and none are scheduled.
  handler.Allnotificaiontexts = loadTexts(contentPath(kContentPath));
  return handler;
}

std::vector<std::string> NotificationHandler::loadTexts(const std::string& path) {
  struct Texts {
    std::vector<std::string> all;
  };
  return readContentRecord<Texts>(loadContentObject(path), path, ContentFields::Missing::Error,
                                  [](ContentFields& f, Texts& t) { f.read("Allnotificaiontexts", t.all); })
      .all;
}

void NotificationHandler::onCreated() {
  // Done before the loop so that its reads see 0. The flag itself is not cleared here, so the
  // reset is repeated at every creation while it stays 1.
  if (readStored(keys::Stopnotification) == 1) writeStored(keys::Notificationtimerindex, 0);
  notifications::LocalNotifications::CancelAll();
  const int texts = int(Allnotificaiontexts.size());
  for (int pass = 0; pass < texts; ++pass) {
    Notificationindexvalue = readStored(keys::Notificationtimerindex);
    // From the stored position on, one text a pass; a negative position counts as past
    // the end (as one at or past the end of either table does): nothing for that pass.
    const long long k = static_cast<long long>(Notificationindexvalue) + pass;
    // With 20 texts and a stored 3, pass 0 gives k = 3, text 3 after 96 hours; pass 10 gives k =
    // 13, the last delay, and later passes are skipped. The sum is a long long so that a huge
    // stored position cannot overflow.
    if (Notificationindexvalue < 0 || k >= texts || k >= kDays) continue;
    Timervalueinhrs = AllTimervalueinhrs[std::size_t(k)];
    content = Allnotificaiontexts[std::size_t(k)];
    SetNotifications("");
  }
}

void NotificationHandler::SetNotifications(std::string_view /*NotificationType*/) {
  notifications::NotificationRequest request;
  // New for every reminder, in [0, 2147483647).
  request.id = engine::random().range(0, std::numeric_limits<int>::max());
  // Hours to seconds: 24 gives 86400, and the longest delay, 336, gives 1209600.
  request.delaySeconds = double(Timervalueinhrs) * 3600.0;
  request.title = std::string(engine::device().productName());
  request.message = " " + content;
  request.ticker = "Ticker";
  request.sound = request.vibrate = request.lights = true;
  request.smallIcon = notifications::SmallIcon::Bell;
  request.smallIconColor = {0.f, 0.5f, 0.f, 1.f};
  request.largeIcon = "app_icon";
  notifications::LocalNotifications::Schedule(request);
}

}  // namespace game
