#pragma once

#include <string>
#include <string_view>

namespace services {

// Addresses of the game's web server (date, version text, event multipliers, support switch,
// paste records, reachability probes). Each is a setting: an absolute URL, or a path that is
// joined to the server's base address. The base is the setting "web.serverBase"; when that is
// empty the app starts the server in-process on a loopback port and sets the base here.
void SetLocalServerBase(std::string base);
std::string ServerBase();

// The address of one setting, e.g. WebUrl("web.timeUrl", "/time").
std::string WebUrl(std::string_view settingKey, std::string_view defaultPath);

// Only https, or plain http to a loopback address, may be fetched: a remote answer over plain http
// could be changed on the way.
bool IsAllowedGameUrl(std::string_view url);

}  // namespace services
