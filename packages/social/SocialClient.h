#pragma once

#include <functional>
#include <string>
#include <vector>

namespace social {

// The signed-in player's access to the social network: who (a number the network gives)
// and what the game may read. A secret: the game never logs or stores any of it.
struct AccessToken {
  std::string UserId;
  std::string TokenString;
  std::vector<std::string> Permissions;
};

// How a login attempt ended.
struct LoginResult {
  bool Cancelled = false;  // the player said no
  std::string Error;       // the network failed (empty otherwise)
};

// The social network's client library as the game calls it (a stand-in: TestSocialNetwork
// answers). Every callback comes on the main thread, later, never inside the call.
class SocialClient {
 public:
  static bool IsInitialized();
  // `onInitComplete` runs when the initialisation has ended (IsInitialized says how);
  // `onHideUnity` whenever the game is hidden behind a network screen (false) or shown
  // again (true).
  static void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity);
  // Reports the app as activated (the network's install and launch statistics).
  static void ActivateApp();
  static bool IsLoggedIn();
  // Asks the player, on the network's own login screen, to log in and let the game read
  // `permissions`; `callback` hears how it ended.
  static void LogInWithReadPermissions(std::vector<std::string> permissions,
                                       std::function<void(const LoginResult&)> callback);
  static void LogOut();
  // The access of the logged-in player; null when nobody is logged in.
  static const AccessToken* CurrentAccessToken();
};

}  // namespace social
