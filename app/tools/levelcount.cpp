// Counts what a story level gives the renderer: objects, mesh renderers, triangles and vertices,
// in all and in the opening view (player A's camera at 16:9, before the scope), by shape. The
// software renderer bins every triangle of the view on one thread, so these track its frame cost.
//   levelcount [--pieces] [MODE:LEVEL...]   (default every shipped story level; MODE 1-3 is the story)
// --pieces adds, per level, the kinds of piece (the level's own children, numbers dropped) with
// the most triangles in view.
// One line a level; the content is the source tree's, or $LONGSHOT_CONTENT's.
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjMesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ViewVolume.h"
#include "engine/runtime/Engine.h"
#include "game/mission/CampaignContent.h"
#include "game/mission/LevelLoader.h"
#include "game/profile/ModeCodes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::array kModes{game::kModeStoryOne, game::kModeStoryTwo, game::kModeStoryThree};
constexpr std::array<const char*, 6> kShapeNames{"cube", "sphere", "capsule", "cylinder", "plane", "quad"};

struct MeshSize {
    std::size_t triangles = 0, vertices = 0;
    engine::Bounds bounds;
};

struct Tally {
    std::size_t renderers = 0, triangles = 0, vertices = 0;
    void add(const MeshSize& m) {
        ++renderers;
        triangles += m.triangles;
        vertices += m.vertices;
    }
};

class Meshes {
public:
    Meshes() {
        for (std::size_t i = 0; i < primitives_.size(); ++i)
            primitives_[i] = sizeOf(engine::buildPrimitiveMesh(static_cast<engine::PrimitiveType>(i)));
    }

    // The shape drawn and its name: a model file's, else its primitive's.
    std::pair<const MeshSize*, std::string> of(const engine::MeshFilter& filter) {
        if (!filter.mesh.empty()) {
            auto it = models_.find(filter.mesh);
            if (it == models_.end()) {
                std::string error;
                auto mesh = engine::loadObj((engine::ContentPaths::root() / filter.mesh).string(), error);
                it = models_.emplace(filter.mesh, mesh ? std::optional(sizeOf(*mesh)) : std::nullopt).first;
            }
            if (it->second) return {&*it->second, "model"};
        }
        const auto index = static_cast<std::size_t>(filter.primitive);
        return {&primitives_[index < primitives_.size() ? index : 0], kShapeNames[index < kShapeNames.size() ? index : 0]};
    }

private:
    static MeshSize sizeOf(const engine::Mesh& mesh) {
        return {mesh.triangleCount(), mesh.vertices.size(), engine::meshBounds(mesh)};
    }
    std::array<MeshSize, 6> primitives_;
    std::map<std::string, std::optional<MeshSize>> models_;
};

// Player A's view as the mission opens: its camera's pose, the field of view and reach it has.
struct View {
    engine::ViewVolume volume;
    engine::Vec3 eye;
};

std::optional<View> openingView(const std::vector<engine::GameObject*>& roots) {
    for (engine::GameObject* root : roots)
        for (engine::Camera* camera : root->getComponentsInChildren<engine::Camera>(true)) {
            if (camera->gameObject().tag() != "MainCamera") continue;
            const engine::Mat4 projection =
                glm::perspective(glm::radians(camera->fieldOfView), 16.0f / 9.0f, camera->nearClipPlane, camera->farClipPlane);
            return View{engine::ViewVolume(projection * camera->viewMatrix()), camera->transform().position()};
        }
    return std::nullopt;
}

// Drawn once the mission starts: active, as player A is (the level activates one player variant).
bool drawn(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf() && t->gameObject().name() != "PlayerA") return false;
    return true;
}

// The level's child an object belongs to (a kit piece, a character), its copy number dropped.
std::string pieceOf(const engine::GameObject& object, const std::vector<engine::GameObject*>& roots) {
    const engine::Transform* t = &object.transform();
    while (t->parent() && t->parent()->parent() && std::ranges::find(roots, &t->parent()->gameObject()) == roots.end() &&
           t->parent()->gameObject().name().rfind("Environment", 0) != 0)
        t = t->parent();
    std::string name = t->gameObject().name();
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == ' ')) name.pop_back();
    return name;
}

void printPieces(std::map<std::string, Tally> byPiece) {
    std::vector<std::pair<std::string, Tally>> sorted(byPiece.begin(), byPiece.end());
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second.triangles > b.second.triangles; });
    for (std::size_t i = 0; i < sorted.size() && i < 40; ++i)
        std::printf("    %-32s renderers %5zu  triangles %6zu\n", sorted[i].first.c_str(), sorted[i].second.renderers,
                    sorted[i].second.triangles);
}

bool count(Meshes& meshes, int mode, int level, bool pieces) {
    engine::Engine engine;
    std::vector<engine::GameObject*> roots{engine::instantiate(engine::TemplateRef{game::LevelLoader::missionPath(mode, level)})};
    const std::string environment = game::LevelLoader::environmentPath(mode, level);
    if (!environment.empty()) roots.push_back(engine::instantiate(engine::TemplateRef{environment}));
    if (std::ranges::find(roots, nullptr) != roots.end()) {
        std::fprintf(stderr, "levelcount: story %d level %d did not load\n", mode, level);
        return false;
    }
    const auto view = openingView(roots);
    // In view by distance from the eye: the action's reach, the middle distance, the backdrop.
    constexpr std::array<float, 2> kBands{70.0f, 200.0f};
    std::array<Tally, 3> seenByBand;
    Tally all, seen;
    std::map<std::string, Tally> seenByShape, seenByPiece;
    for (engine::GameObject* root : roots)
        for (engine::MeshRenderer* r : root->getComponentsInChildren<engine::MeshRenderer>(true)) {
            auto* filter = r->gameObject().getComponent<engine::MeshFilter>();
            if (!filter || !r->enabled() || !drawn(r->gameObject())) continue;
            const auto [mesh, shape] = meshes.of(*filter);
            all.add(*mesh);
            const engine::Bounds box = engine::worldBounds(mesh->bounds, r->transform().localToWorld());
            if (view && view->volume.sees(box)) {
                seen.add(*mesh);
                const float distance = glm::distance(view->eye, box.center);
                seenByBand[distance < kBands[0] ? 0 : distance < kBands[1] ? 1 : 2].add(*mesh);
                seenByShape[shape].add(*mesh);
                if (pieces) seenByPiece[pieceOf(r->gameObject(), roots)].add(*mesh);
            }
        }
    std::printf("%d-%-3d objects %5zu  renderers %5zu in view %5zu  triangles %7zu in view %7zu  vertices in view %7zu  |", mode,
                level, engine.world().objects().size(), all.renderers, seen.renderers, all.triangles, seen.triangles,
                seen.vertices);
    std::printf(" near %zu/%zu mid %zu/%zu far %zu/%zu |", seenByBand[0].renderers, seenByBand[0].triangles,
                seenByBand[1].renderers, seenByBand[1].triangles, seenByBand[2].renderers, seenByBand[2].triangles);
    for (const auto& [shape, t] : seenByShape) std::printf(" %s %zu/%zu", shape.c_str(), t.renderers, t.triangles);
    std::printf("\n");
    if (pieces) printPieces(seenByPiece);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    engine::ContentPaths::setRoot(engine::ContentPaths::defaultRoot());
    engine::log::setLevel(engine::log::Level::Error);
    std::vector<std::pair<int, int>> levels;
    bool pieces = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--pieces") {
            pieces = true;
            continue;
        }
        int story = 0, level = 0;
        if (std::sscanf(argv[i], "%d:%d", &story, &level) != 2 || story < 1 || story > 3 || level < 1) {
            std::fprintf(stderr, "usage: levelcount [--pieces] [MODE:LEVEL...]   (MODE 1-3, LEVEL from 1)\n");
            return 2;
        }
        levels.emplace_back(kModes[story - 1], level);
    }
    if (levels.empty())
        for (int mode : kModes) {
            int shipped = 0;
            {
                engine::Engine engine;
                shipped = game::campaignLevelCount(mode);
            }
            for (int level = 1; level <= shipped; ++level) levels.emplace_back(mode, level);
        }
    Meshes meshes;
    bool ok = true;
    for (const auto& [mode, level] : levels) ok = count(meshes, mode, level, pieces) && ok;
    return ok ? 0 : 1;
}
