#include "app/desktop/gl/ShaderSource.h"

namespace app::gl {

std::string shaderPreamble(GlslDialect dialect, ShaderStage, const std::vector<std::string>& defines) {
    std::string out =
        dialect == GlslDialect::Es300 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    for (const std::string& d : defines) out += "#define " + d + "\n";
    return out;
}

std::string assembleShader(GlslDialect dialect, ShaderStage stage, std::string_view body,
                           const std::vector<std::string>& defines) {
    std::string out = shaderPreamble(dialect, stage, defines);
    out.append(body);
    return out;
}

namespace shaders {

// Lit, textured, fogged surfaces, drawn instanced: each copy brings its model and normal matrices,
// colour and texture offset (locations 3 to 11, see GpuMesh.h). Fog is worked out per vertex
// unless FOG_PER_PIXEL is defined.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec2 aTextureOffset;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uFog; // start, end, enabled
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
out vec4 vColor;
out float vFogFactor;
float fogFactor(float distance) {
    if (uFog.z < 0.5) return 1.0;
    return clamp((uFog.y - distance) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
}
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv + aTextureOffset;
    vColor = aColor;
    vFogFactor = fogFactor(length(world.xyz - uCameraPosition));
    gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
in vec4 vColor;
in float vFogFactor;
uniform sampler2D uMainTexture;
uniform int uTextured; // 0: plain colour, nothing to sample
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 albedo = uTextured == 1 ? vColor * texture(uMainTexture, vUv) : vColor;
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 lit = albedo.rgb * (uAmbient + uLightColor * diffuse);
#ifdef FOG_PER_PIXEL
    float f = 1.0;
    if (uFog.z > 0.5) f = clamp((uFog.y - length(vWorld - uCameraPosition)) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
#else
    float f = vFogFactor;
#endif
    fragColor = vec4(mix(uFogColor, lit, f), albedo.a);
}
)";

// A gradient sky behind the world: one triangle covering the viewport, coloured by the
// elevation of the view ray through each pixel.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
out vec4 fragColor;
void main() {
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    float y = dir.y;
    vec3 c = y >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(y, 0.55)) : mix(uSkyHorizon, uSkyGround, pow(-y, 0.35));
    fragColor = vec4(c, 1.0);
}
)";

// Interface quads in window pixels (origin bottom left). uMode 0 samples a colour texture, 1 the
// glyph atlas (whose one channel is coverage), 2 draws plain colour without sampling.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
    if (uMode == 2) {
        fragColor = vColor;
        return;
    }
    vec4 t = texture(uTexture, vUv);
    if (uMode == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = vColor * t;
}
)";

// Particles: a quad per particle spread from its centre along the camera's axes, shaded as a soft
// disc. Blended particles fade into fog by taking its colour; additive ones (flashes, fire) lose
// only part of their brightness, as a flash still pierces the haze.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
uniform vec3 uFog; // start, end, enabled
out vec2 vCorner;
out vec4 vColor;
out float vFogFactor;
void main() {
    vec3 world = aCenter + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (0.5 * aSize);
    vCorner = aCorner;
    vColor = aColor;
    vFogFactor = 1.0;
    if (uFog.z > 0.5)
        vFogFactor = clamp((uFog.y - length(world - uCameraPosition)) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vFogFactor;
uniform vec3 uFogColor;
uniform int uAdditive;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    if (d > 1.0) discard;
    float a = vColor.a * (1.0 - smoothstep(0.25, 1.0, d));
    vec3 c = uAdditive == 1 ? vColor.rgb : mix(uFogColor, vColor.rgb, vFogFactor);
    if (uAdditive == 1) a *= 0.4 + 0.6 * vFogFactor;
    fragColor = vec4(c, a);
}
)";

} // namespace shaders

} // namespace app::gl
