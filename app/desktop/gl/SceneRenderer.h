#pragma once

#include "app/desktop/gl/GlProgram.h"
#include "app/desktop/gl/GpuMesh.h"
#include "app/desktop/gl/LampSet.h"
#include "app/desktop/gl/LensPass.h"
#include "app/desktop/gl/MeshTextures.h"
#include "app/desktop/gl/ParticleRenderer.h"
#include "app/desktop/gl/RenderQuality.h"
#include "app/desktop/gl/RenderTarget.h"
#include "app/desktop/gl/ShadowMap.h"
#include "app/desktop/gl/StillCasters.h"
#include "app/desktop/gl/SurfaceTextures.h"
#include "engine/render/MeshFilter.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
class Camera;
class MeshRenderer;
class RenderSettings;
} // namespace engine

namespace app::gl {

// Draws the 3D world: every enabled camera by ascending depth, each into its viewport with its
// field of view and layer mask; cameras that clear only depth draw over the ones before (the
// weapon camera over the world). The sun draws a shadow map for the main camera first; the level's
// time of day and weather decide the sky, the lamps and the rain. The quality level sets the
// view's scale, multisampling, fog, shadows, surface patterns, lamps and rain. Opaque renderers
// sharing a mesh and a texture are drawn as instances of one call, so the number of calls follows
// the variety of meshes, not the size of the level.
class SceneRenderer {
public:
    explicit SceneRenderer(std::string contentRoot);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool init();

    // Draws into the window's framebuffer `window` of the given pixel size.
    void render(GLuint window, int width, int height);
    // Redraws the finished view in `window` through a scope lens (before the interface).
    void drawLens(GLuint window, int width, int height, const Lens& lens);
    int drawCalls() const { return drawCalls_; }
    // Triangles of the level's meshes sent last frame by the cameras and by the sun's pass.
    std::int64_t cameraTriangles() const { return cameraTriangles_; }
    std::int64_t sunTriangles() const { return sunTriangles_; }

private:
    struct Item {
        engine::MeshRenderer* renderer;
        const GpuMesh* shape; // at full detail
        int primitive;        // the primitive `shape` is, or -1 for a model
        const GpuMesh* mesh;  // what the pass being drawn draws: `shape` or a coarser copy
        int meshOrder;        // the mesh's place in loading order: runs come in the same order every time
        GLuint texture;       // array of the content texture, 0 for plain colour
        float textureLayer;
        int layer;
        float distance;        // from the camera, for blended items
        int outline;           // index into outlines_ or -1
        engine::Bounds bounds; // in the world, to leave out of a pass what it cannot see
        unsigned lamps;        // the frame's lamps that reach it (LampSet::reaching), for the camera drawn
    };
    // The light of this frame: the sun, the sky light, the lamps that shine.
    struct Lighting {
        engine::Vec3 direction{0.3f, -0.8f, 0.5f};
        engine::Vec3 color{1.0f, 0.97f, 0.9f};
        engine::Vec3 ambient{0.4f, 0.42f, 0.48f};
        engine::Vec3 ground{0.26f, 0.25f, 0.24f};
        bool shadows = false;
        bool lightsOn = false;
        float haze = 0.0f, wet = 0.0f;
        engine::Mat4 shadowMatrix{1.0f};
        LampSet lamps;
    };

    void light(engine::RenderSettings* settings, const engine::Camera* main);
    void drawShadows(const engine::Camera& main);
    void drawCasters(std::vector<const Item*>& casters);
    void drawCamera(engine::Camera& camera, int targetWidth, int targetHeight, engine::RenderSettings* settings);
    void drawSky(const engine::Camera& camera, const engine::RenderSettings& settings);
    void drawOutlines(const engine::Camera& camera, const engine::Mat4& viewProjection, int viewportHeight);
    void drawRain(const engine::Camera& camera, const engine::Mat4& viewProjection, const engine::RenderSettings& settings);
    // Runs of `items` (already uploaded) that share a mesh (and, when `byLook`, a texture and whether
    // lamps reach them).
    template <class Draw> void forEachRun(const std::vector<const Item*>& items, bool byLook, Draw draw);
    // Uploads one instance record per item, in order, for the draws that follow.
    void uploadInstances(const std::vector<const Item*>& items);
    // Items [first, first + count) of the last upload, all of one mesh and texture, and lamps
    // reach all of them or none.
    void drawRun(const Item& item, std::size_t first, std::size_t count);
    const GpuMesh* meshFor(const engine::MeshFilter& filter);
    // Sets the mesh an item is drawn with in this pass, from its size there in pixels (texels for
    // the sun): round primitives get coarser as they shrink.
    void pickDetail(Item& item, float pixels);
    // The lit program of the current preset for this frame, plain or textured, with the lamp loop
    // or without.
    GlProgram& litProgram(bool textured, bool lamps);
    GlProgram& litProgram(const LitVariant& variant);
    void collectItems();
    void prepareFirstFrame();
    void buildPrograms();
    // Makes the lit program for a run current, its uniforms set for the camera being drawn.
    void useLit(bool textured, bool lamps);
    void setLitUniforms(GlProgram& program);
    void bindLitTextures();

    std::string contentRoot_;
    MeshTextures textures_;
    std::map<std::string, std::unique_ptr<GlProgram>> litPrograms_; // by feature defines
    // The camera being drawn, for the lit programs its runs switch to.
    struct View {
        engine::Mat4 viewProjection{1.0f};
        engine::Vec3 eye{0.0f};
        engine::RenderSettings* settings = nullptr;
        // Plain, textured; the same with lamps: uniforms set for this camera.
        std::array<GlProgram*, 4> ready{};
        GlProgram* current = nullptr;
    };
    View view_;
    GlProgram sky_, starrySky_, shadow_, outline_, rain_;
    SurfaceTextures surfaces_;
    ShadowMap shadowMap_;
    bool shadowRefit_ = false;              // the sun's box moved this frame
    StillCasters stillness_;                // which casters have held still
    std::unordered_set<const void*> baked_; // renderers in the still map, if drawn
    bool bakedValid_ = false;
    bool movingDue_ = false; // the moving casters are drawn this frame
    struct Prepared {
        int scene = 0;
        std::size_t renderers = 0;
        bool operator==(const Prepared&) const = default;
    } prepared_; // what the frames without a camera last prepared the first frame for
    std::vector<const Item*> movingCasters_, settledCasters_;
    Lighting lighting_;
    std::vector<engine::Vec4> outlines_; // colours of the enabled outlines this frame
    std::vector<const Item*> shadowCasters_, outlined_;
    GLuint emptyVao_ = 0;
    static constexpr std::size_t kDetailLevels = 3;
    std::array<std::array<std::unique_ptr<GpuMesh>, kDetailLevels>, 6> primitives_; // finest first
    std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> models_;           // null: failed to load
    std::unordered_map<const GpuMesh*, int> meshOrder_;
    ParticleRenderer particles_;
    LensPass lens_;
    RenderTarget target_;
    std::vector<Item> items_;
    std::vector<const Item*> opaque_, blended_, ordered_;
    std::vector<MeshInstance> instances_;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0; // bytes
    int maxSamples_ = 0;
    int drawCalls_ = 0;
    std::int64_t cameraTriangles_ = 0, sunTriangles_ = 0;
};

} // namespace app::gl
