#include "app/desktop/gl/SceneRenderer.h"

#include "app/desktop/gl/RenderQuality.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjMesh.h"
#include "engine/render/Outline.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SurfacePatterns.h"
#include "engine/render/ViewVolume.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace app::gl {

namespace {

// Outlines are this many pixels wide at any distance.
constexpr float kOutlinePixels = 2.0f;
// The sky's grid over the viewport (see kSkyVertex): fine enough that its gradient and glows show
// no corners; each cell's edges cost the rasteriser partly covered blocks, so no finer.
constexpr int kSkyColumns = 8, kSkyRows = 6;

// Round primitives' coarser copies: steps round their axis, and the size across (pixels) below
// which each serves. Their outline strays from the round shape by under a pixel.
struct Detail {
    int segments;
    float below;
};
constexpr std::array<Detail, 3> kDetail = {{{engine::kPrimitiveSegments, 1e30f}, {12, 40.0f}, {8, 10.0f}}};

// How many pixels across a box of half-diagonal `radius` at `distance` looks, `pixelsPerUnit` being
// the view's pixels per unit of size at unit distance.
float pixelsAcross(float radius, float distance, float pixelsPerUnit) {
    return distance <= radius ? 1e30f : 2.0f * radius / distance * pixelsPerUnit;
}

// Ground, roads and water: wide and thin, under everything, so they shadow nothing that shows,
// and at the size of a level they would cost the sun's pass the most.
bool groundSlab(const auto& item) {
    const engine::Mat4& m = item.renderer->transform().localToWorld();
    const float height = std::abs(m[0].y) + std::abs(m[1].y) + std::abs(m[2].y);
    const float width = std::max(glm::length(engine::Vec3(m[0])), glm::length(engine::Vec3(m[2])));
    return height < 0.6f && width > 20.0f;
}

// A stable number per object for the lit panes of its windows.
float seedOf(const engine::Mat4& model) {
    const float x = model[3].x, z = model[3].z;
    const float s = std::sin(x * 12.9898f + z * 78.233f + model[3].y * 3.7f) * 43758.5453f;
    return (s - std::floor(s)) * 97.0f;
}

} // namespace

SceneRenderer::SceneRenderer(std::string contentRoot) : contentRoot_(std::move(contentRoot)), textures_(contentRoot_) {}

SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &emptyVao_);
}

bool SceneRenderer::init() {
    const GlslDialect d = currentDialect();
    using S = ShaderStage;
    bool ok = sky_.build("sky", assembleShader(d, S::Vertex, shaders::kSkyVertex),
                         assembleShader(d, S::Fragment, shaders::kSkyFragment));
    ok = starrySky_.build("starry sky", assembleShader(d, S::Vertex, shaders::kSkyVertex),
                          assembleShader(d, S::Fragment, shaders::kSkyFragment, {"STARS"})) &&
         ok;
    ok = shadow_.build("shadow", assembleShader(d, S::Vertex, shaders::kShadowVertex),
                       assembleShader(d, S::Fragment, shaders::kShadowFragment)) &&
         ok;
    ok = outline_.build("outline", assembleShader(d, S::Vertex, shaders::kOutlineVertex),
                        assembleShader(d, S::Fragment, shaders::kOutlineFragment)) &&
         ok;
    ok = rain_.build("rain", assembleShader(d, S::Vertex, shaders::kRainVertex),
                     assembleShader(d, S::Fragment, shaders::kRainFragment)) &&
         ok;
    ok = litProgram(false, false).valid() && ok;
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceBuffer_);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    static_assert(kDetail.size() == kDetailLevels);
    for (std::size_t i = 0; i < primitives_.size(); ++i) {
        const auto type = static_cast<engine::PrimitiveType>(i);
        const bool closed = type != engine::PrimitiveType::Plane && type != engine::PrimitiveType::Quad;
        for (std::size_t level = 0; level < kDetailLevels; ++level) {
            if (level > 0 && !engine::isRound(type)) break;
            auto& mesh = primitives_[i][level];
            mesh = std::make_unique<GpuMesh>(engine::buildPrimitiveMesh(type, kDetail[level].segments), closed);
            meshOrder_[mesh.get()] = static_cast<int>(meshOrder_.size());
        }
    }
    return particles_.init() && lens_.init() && ok;
}

// One program per set of features, built the first time a preset and a frame ask for it.
GlProgram& SceneRenderer::litProgram(bool textured, bool lamps) {
    return litProgram(LitVariant{lamps, lighting_.lightsOn, lighting_.wet > 0.0f, textured});
}

GlProgram& SceneRenderer::litProgram(const LitVariant& variant) {
    const std::vector<std::string> defines = litFeatures(currentRenderQuality(), variant);
    std::string key;
    for (const std::string& d : defines) key += d + " ";
    auto& program = litPrograms_[key];
    if (!program) {
        program = std::make_unique<GlProgram>();
        const GlslDialect d = currentDialect();
        program->build("lit " + key, assembleShader(d, ShaderStage::Vertex, shaders::kLitVertex, defines),
                       assembleShader(d, ShaderStage::Fragment, shaders::kLitFragment, defines));
    }
    return *program;
}

const GpuMesh* SceneRenderer::meshFor(const engine::MeshFilter& filter) {
    if (!filter.mesh.empty()) {
        auto it = models_.find(filter.mesh);
        if (it == models_.end()) {
            std::unique_ptr<GpuMesh> loaded;
            std::string error;
            if (auto mesh = engine::loadObj(contentRoot_ + "/" + filter.mesh, error)) loaded = std::make_unique<GpuMesh>(*mesh);
            if (!loaded) engine::log::warn("model {}: {}; drawing its primitive instead", filter.mesh, error);
            if (loaded) meshOrder_[loaded.get()] = static_cast<int>(meshOrder_.size());
            it = models_.emplace(filter.mesh, std::move(loaded)).first;
        }
        if (it->second) return it->second.get();
    }
    const auto index = static_cast<std::size_t>(filter.primitive);
    return index < primitives_.size() ? primitives_[index][0].get() : primitives_[0][0].get();
}

void SceneRenderer::pickDetail(Item& item, float pixels) {
    const GpuMesh* mesh = item.shape;
    if (item.primitive >= 0)
        for (std::size_t level = 1; level < kDetailLevels; ++level)
            if (const GpuMesh* coarse = primitives_[static_cast<std::size_t>(item.primitive)][level].get();
                coarse && pixels < kDetail[level].below)
                mesh = coarse;
    if (mesh == item.mesh) return;
    item.mesh = mesh;
    item.meshOrder = meshOrder_[mesh];
}

// Every enabled renderer with a mesh, its outline colour and its box in the world.
void SceneRenderer::collectItems() {
    outlines_.clear();
    std::unordered_map<const engine::MeshRenderer*, int> outlinedBy;
    for (engine::Outline* o : engine::findObjectsOfType<engine::Outline>()) {
        if (!o->enabled()) continue;
        outlines_.push_back(o->color);
        for (engine::MeshRenderer* r : o->gameObject().getComponentsInChildren<engine::MeshRenderer>())
            outlinedBy[r] = static_cast<int>(outlines_.size()) - 1;
    }
    items_.clear();
    for (engine::MeshRenderer* r : engine::findObjectsOfType<engine::MeshRenderer>()) {
        if (!r->enabled()) continue;
        if (auto* filter = r->gameObject().getComponent<engine::MeshFilter>()) {
            const GpuMesh* mesh = meshFor(*filter);
            const auto o = outlinedBy.find(r);
            const MeshTextures::Slot texture = textures_.get(r->material.mainTexture);
            const auto p = static_cast<std::size_t>(filter->primitive);
            const int primitive = p < primitives_.size() && mesh == primitives_[p][0].get() ? static_cast<int>(p) : -1;
            items_.push_back({r, mesh, primitive, mesh, meshOrder_[mesh], texture.array, texture.layer, r->gameObject().layer(),
                              0.0f, o == outlinedBy.end() ? -1 : o->second,
                              engine::worldBounds(mesh->bounds(), r->transform().localToWorld()), 0u});
        }
    }
}

// Frames without a camera (the menus, loading, a level's objective screen) lighten the level's
// first frame: the patterns and clouds are uploaded once made, the level's models read, its
// textures uploaded and its lit programs built (half a second in all on a software renderer).
// The level's part is done once for what the scene holds, not on every frame it waits.
void SceneRenderer::prepareFirstFrame() {
    const RenderQuality& quality = currentRenderQuality();
    if (surfaces_.ready(quality.surfaceSize)) surfaces_.ensure(quality.surfaceSize);
    if (surfaces_.cloudsReady()) surfaces_.clouds();
    const Prepared now{engine::Engine::current().scenes().activeScene().handle,
                       engine::findObjectsOfType<engine::MeshRenderer>().size()};
    if (now == prepared_) return;
    prepared_ = now;
    collectItems();
    textures_.upload(currentRenderQuality().trilinear);
    engine::RenderSettings* settings = engine::RenderSettings::current();
    if (!settings || items_.empty()) return;
    light(settings, nullptr);
    buildPrograms();
}

// The lit programs the loaded level's first frame draws with, by day or night, plain and textured,
// with lamps and without.
void SceneRenderer::buildPrograms() {
    const RenderQuality& quality = currentRenderQuality();
    bool textured = false, lamps = false;
    for (const Item& item : items_) textured = textured || item.texture;
    for (const engine::Light* p : engine::Light::points()) lamps = lamps || !p->nightOnly || lighting_.lightsOn;
    for (const bool t : {false, textured})
        for (const bool lit : {false, lamps && quality.pointLights > 0}) litProgram(t, lit);
}

void SceneRenderer::render(GLuint window, int width, int height) {
    drawCalls_ = 0;
    cameraTriangles_ = sunTriangles_ = 0;
    // The patterns take the longest of a level's first frame: made while the menus show.
    surfaces_.prepare(currentRenderQuality().surfaceSize);
    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    if (cameras.empty()) {
        // Nothing to see (an interface-only scene): no offscreen view to fill and copy.
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        bakedValid_ = false; // a scene is loading: what the still map holds goes with it
        prepareFirstFrame();
        return;
    }
    const RenderQuality& quality = currentRenderQuality();
    surfaces_.ensure(quality.surfaceSize);
    shadowMap_.ensure(quality.shadowMapSize);
    collectItems();
    textures_.upload(quality.trilinear);
    particles_.collect();
    engine::RenderSettings* settings = engine::RenderSettings::current();
    engine::Camera* main = engine::Camera::main();
    if (main && main->clearDepthOnly) main = nullptr;
    light(settings, main);
    if (lighting_.shadows) drawShadows(*main);

    const int samples = std::min(quality.msaaSamples, maxSamples_);
    const int w = std::max(1, static_cast<int>(std::lround(width * quality.renderScale)));
    const int h = std::max(1, static_cast<int>(std::lround(height * quality.renderScale)));
    const bool offscreen = samples > 0 || w != width || h != height;
    if (offscreen) {
        target_.ensure(w, h, samples);
        target_.bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, window);
    }

    // What no camera covers stays black, including under an overlay camera drawn first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    for (engine::Camera* camera : cameras) drawCamera(*camera, w, h, settings);
    glDisable(GL_SCISSOR_TEST);
    drawCalls_ += particles_.drawCalls();
    glBindVertexArray(0);
    if (offscreen) target_.present(window, width, height);
}

void SceneRenderer::drawLens(GLuint window, int width, int height, const Lens& lens) {
    lens_.apply(window, width, height, lens);
    ++drawCalls_;
}

// The sun, the sky light and the lamps of this frame, from the level's lights and air.
void SceneRenderer::light(engine::RenderSettings* settings, const engine::Camera* main) {
    const RenderQuality& quality = currentRenderQuality();
    Lighting& l = lighting_;
    l = Lighting{};
    l.lightsOn = settings && settings->lightsOn();
    const engine::Weather weather = settings ? settings->weather : engine::Weather::Clear;
    l.haze = weather == engine::Weather::Haze ? 1.0f : weather == engine::Weather::Rain ? 0.5f : 0.0f;
    l.wet = weather == engine::Weather::Rain ? 1.0f : 0.0f;
    engine::Light* sun = engine::Light::main();
    if (sun) {
        l.direction = sun->direction();
        l.color = sun->color * sun->intensity;
        l.ambient = sun->ambientColor;
        l.ground = sun->groundColor;
    }
    l.direction = glm::normalize(l.direction);
    // Haze takes light from the sun's beam and spreads it round the sky.
    if (l.haze > 0.0f) {
        l.ambient += l.color * (0.12f * l.haze);
        l.color *= 1.0f - 0.3f * l.haze;
    }
    l.shadows = main && shadowMap_.size() > 0 && (!sun || sun->shadows) && l.direction.y < -0.05f;
    if (l.shadows) {
        shadowRefit_ = shadowMap_.fit(*main, l.direction, quality.shadowDistance);
        l.shadowMatrix = shadowMap_.box().matrix();
    }

    if (quality.pointLights <= 0 || !main) return;
    struct Lamp {
        float distance;
        engine::Light* light;
    };
    std::vector<Lamp> lamps;
    const engine::Vec3 eye = main->transform().position();
    const engine::ViewVolume volume(main->projectionMatrix() * main->viewMatrix());
    for (engine::Light* p : engine::Light::points()) {
        if (p->nightOnly && !l.lightsOn) continue;
        const engine::Vec3 at = p->transform().position();
        // Lighting nothing in view: not worth a slot.
        if (!volume.sees(engine::Bounds{at, engine::Vec3(p->range)})) continue;
        lamps.push_back({glm::length(at - eye) - p->range, p});
    }
    const auto count = std::min({lamps.size(), static_cast<std::size_t>(quality.pointLights), LampSet::kMost});
    std::partial_sort(lamps.begin(), lamps.begin() + static_cast<std::ptrdiff_t>(count), lamps.end(),
                      [](const Lamp& a, const Lamp& b) { return a.distance < b.distance; });
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Light& p = *lamps[i].light;
        l.lamps.add(p.transform().position(), p.range, p.color * p.intensity);
    }
}

template <class Draw> void SceneRenderer::forEachRun(const std::vector<const Item*>& items, bool byLook, Draw draw) {
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        while (end < items.size() && items[end]->mesh == items[first]->mesh &&
               (!byLook || (items[end]->texture == items[first]->texture && !items[end]->lamps == !items[first]->lamps)))
            ++end;
        draw(*items[first], first, end - first);
        first = end;
    }
}

// Depth from the sun of everything that casts a shadow in the sun's box. What holds still is drawn
// into the still map only when the box moves or one of those casters moves or goes; every other
// frame costs a copy of it and the moving casters (the characters) drawn over.
void SceneRenderer::drawShadows(const engine::Camera& main) {
    // Casters that have come to rest since the still map was drawn, before it is drawn again.
    constexpr std::size_t kSettledBeforeRedraw = 48;
    // The moving casters' shadows are drawn every other frame (a frame behind at most, which no
    // one sees at walking pace): the frames between sample the map as it is, so they neither draw
    // it nor wait for it to be drawn. The still map's box holds, or it is drawn now.
    movingDue_ = !movingDue_ || shadowRefit_ || !bakedValid_;
    if (!movingDue_) {
        lighting_.shadowMatrix = shadowBias() * lighting_.shadowMatrix;
        return;
    }
    const engine::ViewVolume sun(lighting_.shadowMatrix);
    shadowCasters_.clear();
    movingCasters_.clear();
    settledCasters_.clear();
    bool redraw = shadowRefit_ || !bakedValid_;
    std::size_t bakedSeen = 0;
    const float texel = shadowMap_.box().side / static_cast<float>(shadowMap_.size());
    for (Item& item : items_) {
        if (!item.renderer->castShadows || item.renderer->material.color.a < 0.5f || groundSlab(item)) continue;
        if (item.layer < 0 || item.layer > 31 || !(main.cullingMask & (1u << item.layer))) continue;
        if (!sun.sees(item.bounds)) continue;
        const bool still = stillness_.still(item.renderer, item.renderer->transform().localToWorld(), item.shape);
        pickDetail(item, 2.0f * glm::length(item.bounds.extents) / texel);
        const bool baked = baked_.contains(item.renderer);
        if (baked && !still) redraw = true;
        if (baked && still) {
            ++bakedSeen;
            shadowCasters_.push_back(&item);
        } else {
            (still ? settledCasters_ : movingCasters_).push_back(&item);
        }
    }
    stillness_.endFrame();
    if (bakedSeen != baked_.size() || settledCasters_.size() > kSettledBeforeRedraw) redraw = true;
    if (redraw) {
        shadowCasters_.insert(shadowCasters_.end(), settledCasters_.begin(), settledCasters_.end());
        baked_.clear();
        for (const Item* item : shadowCasters_) baked_.insert(item->renderer);
        bakedValid_ = true;
        shadowMap_.beginStill();
        drawCasters(shadowCasters_);
    } else {
        movingCasters_.insert(movingCasters_.end(), settledCasters_.begin(), settledCasters_.end());
    }
    if (movingCasters_.empty()) {
        if (!redraw) shadowMap_.sampleStill();
    } else {
        engine::Vec3 lo(1e30f), hi(-1e30f);
        for (const Item* item : movingCasters_) {
            lo = glm::min(lo, item->bounds.min());
            hi = glm::max(hi, item->bounds.max());
        }
        shadowMap_.beginMoving(texelsCovered(lighting_.shadowMatrix, lo, hi, shadowMap_.size()));
        drawCasters(movingCasters_);
        glDisable(GL_SCISSOR_TEST);
    }
    // The sun's view in map coordinates, for the lit pass.
    lighting_.shadowMatrix = shadowBias() * lighting_.shadowMatrix;
}

// Casters into the bound shadow map, grouped by mesh alone (the texture does not matter here).
void SceneRenderer::drawCasters(std::vector<const Item*>& casters) {
    std::sort(casters.begin(), casters.end(), [](const Item* a, const Item* b) { return a->meshOrder < b->meshOrder; });
    uploadInstances(casters);
    shadow_.use();
    shadow_.set("uViewProjection", lighting_.shadowMatrix);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Pushed back a little so that lit faces do not shadow themselves. Solids draw only their faces
    // turned from the sun (half the texels, and the depth is that of the far side); open shapes
    // draw both faces, so thin sheets still cast.
    // The sun's view has no mirror, unlike the cameras' (see Camera::viewMatrix): outward faces
    // turn counter-clockwise in it.
    glFrontFace(GL_CCW);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    forEachRun(casters, false, [&](const Item& item, std::size_t first, std::size_t count) {
        item.mesh->closed() ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        item.mesh->drawInstanced(instanceBuffer_, first * sizeof(MeshInstance), static_cast<GLsizei>(count));
        ++drawCalls_;
        sunTriangles_ += item.mesh->triangles(count);
    });
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SceneRenderer::drawCamera(engine::Camera& camera, int targetWidth, int targetHeight, engine::RenderSettings* settings) {
    const engine::Vec4 vp = camera.viewport;
    const int x = static_cast<int>(std::lround(vp.x * targetWidth)), y = static_cast<int>(std::lround(vp.y * targetHeight));
    const int w = static_cast<int>(std::lround(vp.z * targetWidth)), h = static_cast<int>(std::lround(vp.w * targetHeight));
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    if (camera.clearDepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        const engine::Vec4 bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const bool sky = settings && !camera.clearDepthOnly;

    const engine::Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    const engine::Vec3 eye = camera.transform().position();
    view_ = View{viewProjection, eye, settings};
    bindLitTextures();
    glActiveTexture(GL_TEXTURE0);

    opaque_.clear();
    blended_.clear();
    const engine::ViewVolume volume(viewProjection);
    const float pixelsPerUnit = static_cast<float>(h) / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    for (Item& item : items_) {
        if (item.layer < 0 || item.layer > 31 || !(camera.cullingMask & (1u << item.layer))) continue;
        if (!volume.sees(item.bounds)) continue;
        item.distance = glm::length(item.renderer->transform().position() - eye);
        pickDetail(item, pixelsAcross(glm::length(item.bounds.extents), glm::length(item.bounds.center - eye), pixelsPerUnit));
        item.lamps = lighting_.lamps.reaching(item.bounds);
        if (item.renderer->material.color.a < 0.999f)
            blended_.push_back(&item);
        else
            opaque_.push_back(&item);
    }
    // Opaque items by whether lamps reach them (those no lamp reaches first: the lit program
    // changes once, not at every mesh), mesh and texture, each run one call, nearest first within
    // it so that hidden pixels fail the depth test before they are shaded; see-through ones
    // farthest first.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item* a, const Item* b) {
        if (!a->lamps != !b->lamps) return !a->lamps;
        if (a->meshOrder != b->meshOrder) return a->meshOrder < b->meshOrder;
        if (a->texture != b->texture) return a->texture < b->texture;
        return a->distance < b->distance;
    });
    std::stable_sort(blended_.begin(), blended_.end(), [](const Item* a, const Item* b) { return a->distance > b->distance; });
    ordered_ = opaque_;
    ordered_.insert(ordered_.end(), blended_.begin(), blended_.end());
    uploadInstances(ordered_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // see engine/render/Mesh.h: outward by the cross product in a left-handed space
    glDisable(GL_BLEND);

    forEachRun(opaque_, true, [&](const Item& item, std::size_t first, std::size_t count) { drawRun(item, first, count); });
    if (sky) {
        // Behind everything, so only the pixels nothing opaque covers are shaded.
        drawSky(camera, *settings);
        view_.current = nullptr;
    }
    if (!blended_.empty()) {
        // See-through surfaces last, one by one, without hiding what lies behind them.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (std::size_t i = 0; i < blended_.size(); ++i) drawRun(*blended_[i], opaque_.size() + i, 1);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    if (!outlines_.empty() && !camera.clearDepthOnly) drawOutlines(camera, viewProjection, h);
    particles_.draw(camera, viewProjection, settings);
    if (settings && settings->weather == engine::Weather::Rain && !camera.clearDepthOnly)
        drawRain(camera, viewProjection, *settings);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// The patterns and the shadow map on their units, for whichever lit program draws.
void SceneRenderer::bindLitTextures() {
    const RenderQuality& quality = currentRenderQuality();
    if (quality.surfaceSize > 0) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_.albedo());
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces_.relief());
    }
    if (quality.shadowMapSize > 0) {
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    }
    glActiveTexture(GL_TEXTURE0);
}

// Uniforms a variant does not declare are ignored (location -1), so every one is set the same way.
void SceneRenderer::setLitUniforms(GlProgram& program) {
    const Lighting& l = lighting_;
    const engine::RenderSettings* settings = view_.settings;
    const bool fog = settings && settings->fog;
    program.set("uViewProjection", view_.viewProjection);
    program.set("uCameraPosition", view_.eye);
    program.set("uLightDirection", l.direction);
    program.set("uLightColor", l.color);
    program.set("uAmbient", l.ambient);
    program.set("uGroundAmbient", l.ground);
    program.set("uSkyColor", settings ? glm::mix(settings->skyHorizonColor, settings->skyTopColor, 0.35f) : l.ambient);
    program.set("uWet", l.wet);
    program.set("uFogColor", fog ? settings->fogColor : engine::Vec3(0));
    program.set("uFog", fog ? engine::Vec3(settings->fogStartDistance, settings->fogEndDistance, l.haze > 0.9f ? 2.0f : 1.0f)
                            : engine::Vec3(0));
    program.set("uMainTexture", 0);
    program.set("uSurfaceAlbedo", 1);
    program.set("uSurfaceRelief", 2);
    std::array<engine::Vec4, 16> looks{};
    for (int k = 0; k < engine::kSurfaceCount; ++k) {
        const engine::SurfaceLook& s = engine::surfaceLook(static_cast<engine::Surface>(k));
        looks[static_cast<std::size_t>(k)] = {s.specular, s.shininess, s.reflectance, s.reflectance > 0.3f ? 0.05f : 0.3f};
    }
    glUniform4fv(program.location("uSurfaceLooks"), 16, &looks[0].x);
    program.set("uShadowMap", 3);
    program.set("uShadowMatrix", l.shadows ? l.shadowMatrix : engine::Mat4(0.0f));
    program.set("uShadowTexel", engine::Vec2(1.0f / static_cast<float>(std::max(shadowMap_.size(), 1))));
    if (!l.lamps.empty()) {
        LampSet::Packed packed;
        l.lamps.pack(packed);
        const auto n = static_cast<GLsizei>(l.lamps.size());
        glUniform4fv(program.location("uPointPosition"), n, &packed.positions[0].x);
        glUniform3fv(program.location("uPointColor"), n, &packed.colors[0].x);
    }
}

void SceneRenderer::useLit(bool textured, bool lamps) {
    GlProgram& program = litProgram(textured, lamps);
    if (view_.current == &program) return;
    program.use();
    view_.current = &program;
    GlProgram*& ready = view_.ready[(lamps ? 2 : 0) + (textured ? 1 : 0)];
    if (ready != &program) {
        setLitUniforms(program);
        ready = &program;
    }
}

void SceneRenderer::uploadInstances(const std::vector<const Item*>& items) {
    const bool lightsOn = lighting_.lightsOn;
    instances_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::Material& m = items[i]->renderer->material;
        const engine::Mat4& model = items[i]->renderer->transform().localToWorld();
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        MeshInstance& out = instances_[i];
        std::copy_n(&model[0][0], 16, out.model);
        std::copy_n(&normal[0][0], 9, out.normalMatrix);
        std::copy_n(&m.color[0], 4, out.color);
        std::copy_n(&m.mainTextureOffset[0], 2, out.textureOffset);
        out.textureOffset[2] = items[i]->textureLayer;
        const float tiling = m.tiling > 0.0f ? m.tiling : engine::surfaceLook(m.surface).tiling;
        out.look[0] = static_cast<float>(m.surface);
        out.look[1] = tiling;
        out.look[2] = m.surface == engine::Surface::Glass ? m.glowShare : 1.0f;
        out.look[3] = seedOf(model);
        std::copy_n(&m.emission[0], 3, out.emission);
        const engine::Vec3 glow = lightsOn ? m.glow : engine::Vec3(0.0f);
        std::copy_n(&glow[0], 3, out.glow);
        out.lamps = LampSet::code(items[i]->lamps);
    }
    const std::size_t bytes = instances_.size() * sizeof(MeshInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each time, so the draws of the camera before keep theirs.
    instanceCapacity_ = std::max(bytes, instanceCapacity_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void SceneRenderer::drawRun(const Item& item, std::size_t first, std::size_t count) {
    // Plain colour skips sampling, which software renderers pay for on every pixel.
    useLit(item.texture != 0, item.lamps != 0);
    if (item.texture) glBindTexture(GL_TEXTURE_2D_ARRAY, item.texture);
    item.mesh->drawInstanced(instanceBuffer_, first * sizeof(MeshInstance), static_cast<GLsizei>(count));
    ++drawCalls_;
    cameraTriangles_ += item.mesh->triangles(count);
}

void SceneRenderer::drawSky(const engine::Camera& camera, const engine::RenderSettings& settings) {
    const Lighting& l = lighting_;
    const bool night = settings.timeOfDay == engine::TimeOfDay::Night;
    GlProgram& sky = night ? starrySky_ : sky_;
    sky.use();
    sky.set("uInverseViewProjection", glm::inverse(camera.projectionMatrix() * camera.viewMatrix()));
    sky.set("uSkyTop", settings.skyTopColor);
    sky.set("uSkyHorizon", settings.skyHorizonColor);
    sky.set("uSkyGround", settings.skyGroundColor);
    sky.set("uSunDirection", -l.direction);
    // The moon is smaller and paler than the sun, and there are stars round it.
    engine::Vec3 disc = l.color;
    if (night) disc = glm::mix(disc, engine::Vec3(glm::length(disc)) * 0.6f, 0.6f);
    sky.set("uSunColor", disc);
    sky.set("uSunSize", std::cos(glm::radians(night ? 0.9f : 1.4f)));
    sky.set("uStars", night && settings.weather == engine::Weather::Clear ? 1.0f : night ? 0.3f : 0.0f);
    // Haze: the gradient climbs, the glow widens (its exponent as exp2's, x^k ~ 2^(k log2(e) (x - 1))),
    // the disc blurs.
    sky.set("uHaze", engine::Vec4(l.haze, glm::mix(0.55f, 1.4f, l.haze), glm::mix(24.0f, 6.0f, l.haze) * 1.4427f,
                                  glm::mix(0.00002f, 0.0004f, l.haze)));
    const float cover = settings.weather == engine::Weather::Rain   ? 0.85f
                        : settings.weather == engine::Weather::Haze ? 0.25f
                                                                    : 0.45f;
    const float t = static_cast<float>(engine::Time::time());
    const float bright = night                                           ? 0.12f
                         : settings.timeOfDay == engine::TimeOfDay::Dusk ? 0.7f
                         : settings.weather == engine::Weather::Rain     ? 0.55f
                                                                         : 0.95f;
    sky.set("uClouds", engine::Vec4(cover, t * 0.0015f, t * 0.0006f, bright));
    sky.set("uCloudTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, surfaces_.clouds());
    // At the far plane: drawn where the depth buffer still holds its clear value.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky.set("uGrid", engine::Vec2(kSkyColumns, kSkyRows));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Outlined characters through whatever stands in front: each mesh first marks the stencil and
// fills faintly, then its grown copy draws the rim where the stencil is unmarked.
void SceneRenderer::drawOutlines(const engine::Camera& camera, const engine::Mat4& viewProjection, int viewportHeight) {
    outlined_.clear();
    for (const Item* item : ordered_)
        if (item->outline >= 0) outlined_.push_back(item);
    if (outlined_.empty()) return;
    // By colour, and by mesh within one, so that each mesh of a colour is one call.
    std::stable_sort(outlined_.begin(), outlined_.end(), [](const Item* a, const Item* b) {
        return a->outline != b->outline ? a->outline < b->outline : a->meshOrder < b->meshOrder;
    });
    uploadInstances(outlined_);
    outline_.use();
    outline_.set("uViewProjection", viewProjection);
    outline_.set("uCameraPosition", camera.transform().position());
    const float pixel =
        2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f) / static_cast<float>(std::max(viewportHeight, 1));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
    auto pass = [&](float grow, float alpha) {
        for (std::size_t first = 0; first < outlined_.size();) {
            std::size_t end = first + 1;
            while (end < outlined_.size() && outlined_[end]->outline == outlined_[first]->outline) ++end;
            const engine::Vec4 c = outlines_[static_cast<std::size_t>(outlined_[first]->outline)];
            outline_.set("uColor", engine::Vec4(c.r, c.g, c.b, c.a * alpha));
            outline_.set("uGrow", grow);
            for (std::size_t run = first; run < end;) {
                std::size_t runEnd = run + 1;
                while (runEnd < end && outlined_[runEnd]->mesh == outlined_[run]->mesh) ++runEnd;
                outlined_[run]->mesh->drawInstanced(instanceBuffer_, run * sizeof(MeshInstance),
                                                    static_cast<GLsizei>(runEnd - run));
                ++drawCalls_;
                cameraTriangles_ += outlined_[run]->mesh->triangles(runEnd - run);
                run = runEnd;
            }
            first = end;
        }
    };
    // The fill marks the stencil; the rim draws only outside it.
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    pass(0.0f, 0.22f);
    glStencilFunc(GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    pass(pixel * kOutlinePixels, 1.0f);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

// Streaks of rain round the eye, as lines in one call.
void SceneRenderer::drawRain(const engine::Camera& camera, const engine::Mat4& viewProjection,
                             const engine::RenderSettings& settings) {
    const int drops = currentRenderQuality().rainDrops;
    if (drops <= 0) return;
    rain_.use();
    rain_.set("uViewProjection", viewProjection);
    rain_.set("uCameraPosition", camera.transform().position());
    rain_.set("uTime", static_cast<float>(engine::Time::time()));
    // A narrow scoped view sees far less of the box: the rain is spread wider the more it zooms.
    rain_.set("uBox", std::clamp(40.0f * 60.0f / std::max(camera.fieldOfView, 1.0f), 40.0f, 400.0f));
    rain_.set("uFall", engine::Vec3(1.2f, -14.0f, 0.6f));
    rain_.set("uColor", glm::mix(settings.fogColor, engine::Vec3(0.85f), 0.5f));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_LINES, 0, drops * 2);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace app::gl
