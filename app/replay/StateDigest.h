#pragma once

#include "app/replay/Recording.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace app {

// 64-bit FNV-1a, fed piece by piece.
class Fnv64 {
public:
    void bytes(const void* data, std::size_t size);
    template <class T> void value(const T& v) { bytes(&v, sizeof v); }
    void text(std::string_view s) {
        bytes(s.data(), s.size());
        value('\0');
    }
    std::uint64_t digest() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// The state a recording holds a replay to, after a frame: hashes of every object's place, of the
// characters' and the player's health and of the profile, with the clock and a readable account of
// the characters. `profile` is the profile at the last check (updated here), for its changes.
StateCheck digestState(engine::Engine& game, std::vector<engine::PreferenceEntry>& profile);

// Hash of every file of the content tree, names and bytes, in name order.
std::string contentHash(const std::filesystem::path& root);
// The compiler and build that made this game, as a recording names it.
std::string buildName();

// A path that finds an object again in a run that made the same objects: the names from its root
// down, "#N" after a name for the N-th (from 0) same-named sibling after the first.
std::string objectPath(const engine::GameObject& object);
engine::GameObject* objectAtPath(engine::Engine& game, std::string_view path);

} // namespace app
