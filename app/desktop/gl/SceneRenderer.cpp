#include "app/desktop/gl/SceneRenderer.h"

#include "app/desktop/gl/RenderQuality.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjMesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app::gl {

namespace {

struct Sun {
    engine::Vec3 direction{0.3f, -0.8f, 0.5f};
    engine::Vec3 color{1.0f, 0.97f, 0.9f};
    engine::Vec3 ambient{0.4f, 0.42f, 0.48f};
};

Sun currentSun() {
    Sun sun;
    if (engine::Light* light = engine::Light::main()) {
        sun.direction = light->direction();
        sun.color = light->color * light->intensity;
        sun.ambient = light->ambientColor;
    }
    sun.direction = glm::normalize(sun.direction);
    return sun;
}

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures, std::string contentRoot)
    : textures_(&textures), contentRoot_(std::move(contentRoot)) {}

SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &emptyVao_);
}

bool SceneRenderer::init() {
    const GlslDialect d = currentDialect();
    using S = ShaderStage;
    bool ok = litVertexFog_.build("lit", assembleShader(d, S::Vertex, shaders::kLitVertex),
                                  assembleShader(d, S::Fragment, shaders::kLitFragment));
    ok = litPixelFog_.build("lit (per-pixel fog)", assembleShader(d, S::Vertex, shaders::kLitVertex, {"FOG_PER_PIXEL"}),
                            assembleShader(d, S::Fragment, shaders::kLitFragment, {"FOG_PER_PIXEL"})) &&
         ok;
    ok = sky_.build("sky", assembleShader(d, S::Vertex, shaders::kSkyVertex),
                    assembleShader(d, S::Fragment, shaders::kSkyFragment)) &&
         ok;
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceBuffer_);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    for (std::size_t i = 0; i < primitives_.size(); ++i) {
        primitives_[i] = std::make_unique<GpuMesh>(engine::buildPrimitiveMesh(static_cast<engine::PrimitiveType>(i)));
        meshOrder_[primitives_[i].get()] = static_cast<int>(meshOrder_.size());
    }
    return particles_.init() && ok;
}

GlProgram& SceneRenderer::litProgram() { return currentRenderQuality().perPixelFog ? litPixelFog_ : litVertexFog_; }

const GpuMesh* SceneRenderer::meshFor(const engine::MeshFilter& filter) {
    if (!filter.mesh.empty()) {
        auto it = models_.find(filter.mesh);
        if (it == models_.end()) {
            std::unique_ptr<GpuMesh> loaded;
            std::ifstream in(contentRoot_ + "/" + filter.mesh);
            std::stringstream text;
            text << in.rdbuf();
            std::string error = in ? "" : "cannot read the file";
            if (in)
                if (auto mesh = engine::parseObj(text.str(), error)) loaded = std::make_unique<GpuMesh>(*mesh);
            if (!loaded) engine::log::warn("model {}: {}; drawing its primitive instead", filter.mesh, error);
            if (loaded) meshOrder_[loaded.get()] = static_cast<int>(meshOrder_.size());
            it = models_.emplace(filter.mesh, std::move(loaded)).first;
        }
        if (it->second) return it->second.get();
    }
    const auto index = static_cast<std::size_t>(filter.primitive);
    return index < primitives_.size() ? primitives_[index].get() : primitives_[0].get();
}

void SceneRenderer::render(GLuint window, int width, int height) {
    drawCalls_ = 0;
    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    if (cameras.empty()) {
        // Nothing to see (an interface-only scene): no offscreen view to fill and copy.
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const RenderQuality& quality = currentRenderQuality();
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
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    items_.clear();
    for (engine::MeshRenderer* r : engine::findObjectsOfType<engine::MeshRenderer>()) {
        if (!r->enabled()) continue;
        if (auto* filter = r->gameObject().getComponent<engine::MeshFilter>()) {
            const GpuMesh* mesh = meshFor(*filter);
            items_.push_back(
                {r, mesh, meshOrder_[mesh], textures_->get(r->material.mainTexture).id, r->gameObject().layer(), 0.0f});
        }
    }
    particles_.collect();
    engine::RenderSettings* settings = engine::RenderSettings::current();
    glEnable(GL_SCISSOR_TEST);
    for (engine::Camera* camera : cameras) drawCamera(*camera, w, h, settings);
    glDisable(GL_SCISSOR_TEST);
    drawCalls_ += particles_.drawCalls();
    glBindVertexArray(0);
    if (offscreen) target_.present(window, width, height);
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
    const Sun sun = currentSun();
    const bool fog = settings && settings->fog;
    GlProgram& program = litProgram();
    program.use();
    program.set("uViewProjection", viewProjection);
    program.set("uCameraPosition", eye);
    program.set("uLightDirection", sun.direction);
    program.set("uLightColor", sun.color);
    program.set("uAmbient", sun.ambient);
    program.set("uFogColor", fog ? settings->fogColor : engine::Vec3(0));
    program.set("uFog", fog ? engine::Vec3(settings->fogStartDistance, settings->fogEndDistance, 1.0f) : engine::Vec3(0));
    program.set("uMainTexture", 0);
    glActiveTexture(GL_TEXTURE0);

    opaque_.clear();
    blended_.clear();
    for (Item& item : items_) {
        if (item.layer < 0 || item.layer > 31 || !(camera.cullingMask & (1u << item.layer))) continue;
        item.distance = glm::length(item.renderer->transform().position() - eye);
        if (item.renderer->material.color.a < 0.999f)
            blended_.push_back(&item);
        else
            opaque_.push_back(&item);
    }
    // Opaque items by mesh and texture, each run one call, nearest first within it so that
    // hidden pixels fail the depth test before they are shaded; see-through ones farthest first.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item* a, const Item* b) {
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

    for (std::size_t first = 0; first < opaque_.size();) {
        std::size_t end = first + 1;
        while (end < opaque_.size() && opaque_[end]->mesh == opaque_[first]->mesh &&
               opaque_[end]->texture == opaque_[first]->texture)
            ++end;
        drawRun(*opaque_[first], first, end - first);
        first = end;
    }
    if (sky) {
        // Behind everything, so only the pixels nothing opaque covers are shaded.
        drawSky(camera, *settings);
        program.use();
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
    particles_.draw(camera, viewProjection, settings);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::uploadInstances(const std::vector<const Item*>& items) {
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
    litProgram().set("uTextured", item.texture == textures_->white().id ? 0 : 1);
    glBindTexture(GL_TEXTURE_2D, item.texture);
    item.mesh->drawInstanced(instanceBuffer_, first * sizeof(MeshInstance), static_cast<GLsizei>(count));
    ++drawCalls_;
}

void SceneRenderer::drawSky(const engine::Camera& camera, const engine::RenderSettings& settings) {
    sky_.use();
    sky_.set("uInverseViewProjection", glm::inverse(camera.projectionMatrix() * camera.viewMatrix()));
    sky_.set("uSkyTop", settings.skyTopColor);
    sky_.set("uSkyHorizon", settings.skyHorizonColor);
    sky_.set("uSkyGround", settings.skyGroundColor);
    // At the far plane: drawn where the depth buffer still holds its clear value.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

} // namespace app::gl
