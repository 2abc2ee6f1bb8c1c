#pragma once

#include <string>

namespace engine {

// Where the player profile lives on this machine:
//   $XDG_DATA_HOME/longshot/profile.db       when XDG_DATA_HOME is set and absolute,
//   $HOME/.local/share/longshot/profile.db   else when HOME is set and non-empty,
//   ./longshot-profile.db                    otherwise.
std::string defaultProfilePath();

// The same rule with the environment passed in; null means unset.
std::string profilePathFor(const char* xdgDataHome, const char* home);

} // namespace engine
