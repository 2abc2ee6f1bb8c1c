#pragma once

#include "app/desktop/gl/GlProgram.h"
#include "app/desktop/gl/GpuMesh.h"
#include "app/desktop/gl/ParticleRenderer.h"
#include "app/desktop/gl/RenderTarget.h"
#include "app/desktop/gl/TextureCache.h"
#include "engine/render/MeshFilter.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class MeshRenderer;
class RenderSettings;
} // namespace engine

namespace app::gl {

// Draws the 3D world: every enabled camera by ascending depth, each into its viewport with its
// field of view and layer mask; cameras that clear only depth draw over the ones before (the
// weapon camera over the world). The quality level sets the view's scale, multisampling and fog.
class SceneRenderer {
public:
    SceneRenderer(TextureCache& textures, std::string contentRoot);
    bool init();

    // Draws into the window's framebuffer `window` of the given pixel size.
    void render(GLuint window, int width, int height);
    int drawCalls() const { return drawCalls_; }

private:
    struct Item {
        engine::MeshRenderer* renderer;
        const GpuMesh* mesh;
        int layer;
        float distance; // from the camera, for blended items
    };

    void drawCamera(engine::Camera& camera, int targetWidth, int targetHeight, engine::RenderSettings* settings);
    void drawSky(const engine::Camera& camera, const engine::RenderSettings& settings);
    void drawItem(GlProgram& program, const Item& item);
    const GpuMesh* meshFor(const engine::MeshFilter& filter);
    GlProgram& litProgram();

    TextureCache* textures_;
    std::string contentRoot_;
    GlProgram litVertexFog_, litPixelFog_, sky_;
    GLuint emptyVao_ = 0;
    std::array<std::unique_ptr<GpuMesh>, 6> primitives_;
    std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> models_; // null: failed to load
    ParticleRenderer particles_;
    RenderTarget target_;
    std::vector<Item> items_;
    int maxSamples_ = 0;
    int drawCalls_ = 0;
};

} // namespace app::gl
