/*
 * Condenses the state of a running game into a StateCheck, identifies the content and the build,
 * and names objects by path. The digests feed values to an Fnv64 in a fixed order, so changing
 * what is hashed, or in which order, makes earlier recordings disagree. digestState gathers them
 * and also advances the caller's profile entries, from which the next call works out its changes.
 * objectPath and objectAtPath undo each other and must keep the same rules for escaping and for
 * numbering siblings of one name.
 */
#include "app/replay/StateDigest.h"

#include "engine/runtime/Engine.h"
#include "game/mission/GameStateManager.h"
#include "game/opponents/DamageManager.h"
#include "kits/weapon/PlayerHealthBase.h"
#include "kits/weapon/PlayerMotor.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>

namespace app {

namespace fs = std::filesystem;

namespace {

void hashVec(Fnv64& h, engine::Vec3 v) { h.value(v.x), h.value(v.y), h.value(v.z); }

// Walks the objects in world order, so the same objects in another order give another digest. The
// active state counts as well: switching an object off changes the digest though nothing moved.
std::uint64_t transformsHash(engine::Engine& game) {
    Fnv64 h;
    for (const auto& o : game.world().objects()) {
        if (o->destroyed()) continue;
        const engine::Transform& t = o->transform();
        h.text(o->name());
        h.value(o->activeInHierarchy());
        hashVec(h, t.localPosition());
        const engine::Quat q = t.localRotation();
        h.value(q.w), h.value(q.x), h.value(q.y), h.value(q.z);
        hashVec(h, t.localScale());
    }
    return h.digest();
}

std::uint64_t healthHash(engine::Engine& game) {
    Fnv64 h;
    for (game::DamageManager* d : game.world().findAll<game::DamageManager>(true)) {
        h.text(d->gameObject().name());
        h.value(d->hp);
        h.value(d->isDead);
    }
    for (kits::PlayerHealthBase* p : game.world().findAll<kits::PlayerHealthBase>(true)) h.value(p->health);
    return h.digest();
}

std::uint64_t profileHash(const std::vector<engine::PreferenceEntry>& entries) {
    Fnv64 h;
    for (const auto& e : entries) {
        h.text(e.key);
        // The type index goes in before the value, so an int 0 and a float 0.0, both four zero
        // bytes, do not hash alike.
        h.value(e.value.index());
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    h.text(v);
                else
                    h.value(v);
            },
            e.value);
    }
    return h.digest();
}

std::vector<StateCheck::Body> bodies(engine::Engine& game) {
    std::vector<StateCheck::Body> out;
    for (game::DamageManager* d : game.world().findAll<game::DamageManager>()) {
        const engine::Vec3 p = d->transform().position();
        out.push_back({d->gameObject().name(), d->hp, p.x, p.y, p.z});
    }
    // The player's aim, as "player view": its health, and the yaw and pitch of the view in degrees.
    if (game::GameStateManager* m = game::GameStateManager::instance.get(); m && m->currentPlayer)
        if (auto* motor = m->currentPlayer->getComponent<kits::PlayerMotor>()) {
            // A player without a health component shows 0, and the cast drops any fraction that
            // healthHash still sees.
            const auto* health = m->currentPlayer->getComponent<kits::PlayerHealthBase>();
            out.push_back({"player view", health ? static_cast<int>(health->health) : 0, motor->yaw(), motor->pitch(), 0.0f});
        }
    return out;
}

std::vector<engine::PreferenceEntry> changes(const std::vector<engine::PreferenceEntry>& before,
                                             const std::vector<engine::PreferenceEntry>& now) {
    std::vector<engine::PreferenceEntry> out;
    for (const auto& e : now) {
        auto it = std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.key == e.key; });
        if (it == before.end() || it->value != e.value) out.push_back(e);
    }
    return out;
}

// Puts a backslash before the characters splitPath treats as special: a/b#1 becomes a\/b\#1.
std::string escaped(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '/' || c == '#' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// The path's parts, unescaped, each with its sibling number.
bool splitPath(std::string_view path, std::vector<std::pair<std::string, int>>& parts) {
    std::string name;
    std::string number;
    bool inNumber = false;
    // Ends the current part. Without a # the number is 0; with one, digits and nothing else must
    // follow, so "Door#" is refused. "Door#2/Handle" gives Door with 2 and Handle with 0.
    auto close = [&] {
        int n = 0;
        if (inNumber && (number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit))) return false;
        if (inNumber) n = std::stoi(number);
        parts.emplace_back(name, n);
        name.clear(), number.clear(), inNumber = false;
        return true;
    };
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '\\' && i + 1 < path.size()) {
            (inNumber ? number : name) += path[++i];
        } else if (c == '/') {
            if (!close()) return false;
        } else if (c == '#' && !inNumber) {
            inNumber = true;
        } else {
            (inNumber ? number : name) += c;
        }
    }
    // The last part has no slash after it, so it is closed here; an empty path yields one part
    // with an empty name.
    return close();
}

} // namespace

// FNV-1a: xor first, then multiply, wrapping at 64 bits. h_ carries over between calls, so hashing
// "ab" and then "c" equals hashing "abc".
void Fnv64::bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        h_ ^= p[i];
        h_ *= 0x100000001b3ull;
    }
}

StateCheck digestState(engine::Engine& game, std::vector<engine::PreferenceEntry>& profile) {
    StateCheck c;
    c.frame = game.time().frameCount;
    c.gameTime = game.time().gameTime;
    c.timeScale = game.time().timeScale;
    c.scene = game.scenes().activeScene().name;
    c.transforms = transformsHash(game);
    c.health = healthHash(game);
    std::vector<engine::PreferenceEntry> now = game.prefs().entries();
    c.profile = profileHash(now);
    // Must come before profile is overwritten, as it compares the previous entries with the
    // present ones.
    c.profileChanges = changes(profile, now);
    profile = std::move(now);
    c.bodies = bodies(game);
    return c;
}

std::string contentHash(const fs::path& root) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), root, ec));
    // Directory order is unspecified, so sorting keeps the hash the same for the same tree.
    std::sort(files.begin(), files.end());
    Fnv64 h;
    std::vector<char> buffer;
    for (const fs::path& f : files) {
        // The relative name with forward slashes goes in as well: a renamed file changes the hash,
        // a moved root does not.
        h.text(f.generic_string());
        std::ifstream in(root / f, std::ios::binary);
        buffer.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        h.bytes(buffer.data(), buffer.size());
    }
    return fmt::format("{:016x}", h.digest());
}

std::string buildName() {
#if defined(__clang__)
    // clang defines __GNUC__ too, so it has to be tested first.
    std::string compiler = fmt::format("clang {}.{}.{}", __clang_major__, __clang_minor__, __clang_patchlevel__);
#elif defined(__GNUC__)
    std::string compiler = fmt::format("gcc {}.{}.{}", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#else
    std::string compiler = "unknown compiler";
#endif
#if defined(__x86_64__)
    compiler += " x86-64";
#elif defined(__aarch64__)
    compiler += " arm64";
#endif
#ifdef __OPTIMIZE__
    return compiler + ", optimised";
#else
    return compiler + ", unoptimised";
#endif
}

// Climbs from the object to its root, collecting the parts in reverse. The third Crate under Yard
// becomes "Yard/Crate#2", since two of that name come before it.
std::string objectPath(const engine::GameObject& object) {
    std::vector<std::string> parts;
    for (const engine::GameObject* o = &object; o;) {
        const engine::Transform* parent = o->transform().parent();
        int before = 0;
        if (parent) {
            for (const engine::Transform* c : parent->children()) {
                if (&c->gameObject() == o) break;
                if (c->gameObject().name() == o->name()) ++before;
            }
        } else {
            for (const auto& r : engine::Engine::current().world().objects()) {
                if (r.get() == o) break;
                if (!r->destroyed() && !r->transform().parent() && r->name() == o->name()) ++before;
            }
        }
        // The name is escaped before the number is added, so this # stays a separator; the first
        // of a name gets no number.
        parts.push_back(escaped(o->name()) + (before > 0 ? "#" + std::to_string(before) : ""));
        o = parent ? &parent->gameObject() : nullptr;
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

engine::GameObject* objectAtPath(engine::Engine& game, std::string_view path) {
    std::vector<std::pair<std::string, int>> parts;
    if (!splitPath(path, parts) || parts.empty()) return nullptr;
    engine::GameObject* at = nullptr;
    int seen = 0;
    for (const auto& r : game.world().objects()) {
        // The same filter as for roots in objectPath; if the two differed, the numbers would point
        // at other objects.
        if (r->destroyed() || r->transform().parent() || r->name() != parts[0].first) continue;
        if (seen++ == parts[0].second) {
            at = r.get();
            break;
        }
    }
    for (std::size_t i = 1; at && i < parts.size(); ++i) {
        engine::GameObject* next = nullptr;
        seen = 0;
        // seen grows only for children of the right name, as && stops at a mismatch, so number 0
        // picks the first.
        for (const engine::Transform* c : at->transform().children())
            if (c->gameObject().name() == parts[i].first && seen++ == parts[i].second) {
                next = &c->gameObject();
                break;
            }
        at = next;
    }
    return at;
}

} // namespace app
