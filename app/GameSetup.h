#pragma once

#include "app/CommandLine.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"

#include <memory>
#include <string>

namespace app {

// The engine of a game run: its profile (SQLite at --profile or the XDG data directory), the build
// settings and the scene build list from content. Null (logged) when the content cannot be read.
// Shared by the desktop and headless front ends; a null audio backend is the silent one. A store
// given in `prefs` is the run's own profile instead (automatic play, replays): nothing is read
// from or written to the player's profile or its analytics file.
std::unique_ptr<engine::Engine> createGame(const Options& options, std::unique_ptr<engine::Platform> platform,
                                           std::unique_ptr<engine::AudioBackend> audio = nullptr,
                                           std::unique_ptr<engine::PreferenceStore> prefs = nullptr);

// The first --setting that content/settings.json does not have (a mistyped key would change
// nothing), with the reason; empty when every one names a setting.
std::string unknownSetting(const Options& options);

// Build index of the scene a run starts with: 0, or the --scene gameplay scene after writing its
// mode code and level into the profile; the --pref values are written last. -1 (and a logged
// error) for an unknown scene.
int startSceneIndex(engine::Engine& game, const Options& options);

} // namespace app
