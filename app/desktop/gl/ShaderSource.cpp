/*
 * Joins a short preamble, which sets the GLSL version, default precisions and feature macros, to
 * shader bodies kept as raw strings. The bodies carry no #version of their own, so they need that
 * preamble before they compile. They come in vertex and fragment pairs, and what the first stage
 * sends out must match what the second takes in by name and type. The lit, shadow and outline
 * vertex shaders read the position at location 0 and the model matrix at location 3, so one
 * instance layout can feed all three. The rain, sky and lens ones read no attributes and work from
 * gl_VertexID.
 */
#include "app/desktop/gl/ShaderSource.h"

namespace app::gl {

// Both stages get the same text, so one define list serves a whole program. For Desktop330 with
// SHADOWS and SHADOW_PCF the result is three lines: the version, then the two defines in the order
// given. With an empty list it is the version line, plus the two precision lines for Es300. The
// text ends in a newline in each case, which assembleShader relies on to keep the body's first
// line apart from the last directive.
std::string shaderPreamble(GlslDialect dialect, ShaderStage, const std::vector<std::string>& defines) {
    // GLSL lets only white space and comments stand before #version, so it leads. ES fragment
    // shaders have no default float precision, and the bodies' plain floats would not compile
    // without one. Their ints default to mediump, which need hold only 16 bits, while the lit
    // shader's vLamps takes up to 21: three for the count and three for each of six lamps. Lamps 5
    // and 1 pack as 2 + 5 * 8 + 1 * 64 = 106; 106 & 7 gives the count 2, 13 & 7 gives lamp 5, and
    // what is left is lamp 1.
    std::string out =
        dialect == GlslDialect::Es300 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    // Each entry is pasted as it stands, so it may carry a value after a space: "TAPS 4" becomes
    // "#define TAPS 4". The "TAPS=4" form of a compiler's command line does not work here, and an
    // empty entry makes a directive with no name, which GLSL rejects. The lines have to come
    // before the body, as its #ifdef tests see only macros defined above them.
    for (const std::string& d : defines) out += "#define " + d + "\n";
    return out;
}

// Call it with the same defines for both stages of a program. The lit pair declares its varyings
// under #ifdef, so a fragment shader built with TEXTURED reads vUv and vLayer, and a vertex shader
// built without it never declares them: each compiles alone, but the program does not link.
// FOG_PER_PIXEL works the other way round, as leaving it out is what adds vFogFactor. Some defines
// count only beside another: SHADOW_PCF does nothing without SHADOWS, and RELIEF bends the normals
// only with SURFACES.
std::string assembleShader(GlslDialect dialect, ShaderStage stage, std::string_view body,
                           const std::vector<std::string>& defines) {
    // The text is built anew on each call and handed to the caller as its own string, so one body
    // can be assembled many times with different defines and is never changed itself.
    std::string out = shaderPreamble(dialect, stage, defines);
    // The view brings its own length, so a body cut from a longer text works without a closing
    // null. An empty body leaves just the preamble.
    out.append(body);
    return out;
}

namespace shaders {

// Lit surfaces, drawn instanced: each copy brings its model and normal matrices, colour, texture
// offset and array layer, look (surface kind, metres per repeat, share of lit panes, seed), emission and night glow
// (locations 3 to 14, see GpuMesh.h). Features switch on by define with the quality:
// FOG_PER_PIXEL, SHADOWS (SHADOW_PCF for four taps), SURFACES (the generated patterns),
// RELIEF (their normal maps) and POINT_LIGHTS; and with the frame: LIT_PANES (dusk and night: a
// share of the window panes lit, the bays cut from the box mapping even without patterns),
// WET (rain), TEXTURED (a content texture, else plain colour).
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec3 aTextureOffset; // and the texture's layer
layout(location = 12) in vec4 aLook;
layout(location = 13) in vec3 aEmission;
layout(location = 14) in vec4 aGlow; // and the lamps that reach the copy
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uFog; // start, end, enabled
uniform mat4 uShadowMatrix;
// Software renderers interpolate every varying at every pixel: only those the variant reads, and
// what is the same over a copy (colour, emission, array layers) flat.
out vec3 vNormal;
#ifdef TEXTURED
out vec2 vUv;
flat out float vLayer;
#endif
out vec3 vWorld;
flat out vec4 vColor;
#ifndef FOG_PER_PIXEL
out float vFogFactor;
#endif
flat out vec3 vEmission; // with the night glow, unless the panes are lit one by one
#ifdef LIT_PANES
flat out vec3 vGlow; // the same over a copy: nothing to interpolate
#endif
#ifdef POINT_LIGHTS
flat out int vLamps; // how many, then their indices, three bits each
#endif
flat out vec4 vLook;
#ifdef SURFACES
flat out vec4 vSurfaceLook; // the kind's specular, shininess, reflectance, wet darkening
uniform vec4 uSurfaceLooks[16];
#endif
#if defined(SURFACES) || defined(LIT_PANES)
out vec2 vSurfaceUv; // pattern coordinates (a window bay a repeat); the layer is the look's kind
#endif
#ifdef RELIEF
out vec3 vTangent;
out vec3 vBitangent;
#endif
#ifdef SHADOWS
out vec3 vShadow;
#endif
float fogFactor(float distance) {
    if (uFog.z < 0.5) return 1.0;
    float f = clamp((uFog.y - distance) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    return uFog.z > 1.5 ? f * f * (3.0 - 2.0 * f) : f; // haze thickens smoothly
}
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
#ifdef TEXTURED
    vUv = aUv + aTextureOffset.xy;
    vLayer = aTextureOffset.z;
#endif
    vColor = aColor;
#ifdef LIT_PANES
    vEmission = aEmission;
    vGlow = aGlow.xyz;
#else
    vEmission = aEmission + aGlow.xyz;
#endif
#ifdef POINT_LIGHTS
    vLamps = int(aGlow.w + 0.5);
#endif
    vLook = aLook;
#ifdef SURFACES
    vSurfaceLook = uSurfaceLooks[int(aLook.x + 0.5)];
#endif
#ifndef FOG_PER_PIXEL
    vFogFactor = fogFactor(length(world.xyz - uCameraPosition));
#endif
#if defined(SURFACES) || defined(LIT_PANES)
    // Box mapping on the mesh's own axes, the face split into whole repeats of the pattern so
    // bricks and window bays meet its edges; sides keep the pattern upright.
    vec3 scale = vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
    vec3 an = abs(aNormal);
    vec2 along, size;
    vec3 t, b;
    if (an.x >= an.y && an.x >= an.z) {
        along = aPosition.zy; size = scale.zy; t = vec3(0.0, 0.0, 1.0); b = vec3(0.0, 1.0, 0.0);
    } else if (an.y >= an.z) {
        along = aPosition.xz; size = scale.xz; t = vec3(1.0, 0.0, 0.0); b = vec3(0.0, 0.0, 1.0);
    } else {
        along = aPosition.xy; size = scale.xy; t = vec3(1.0, 0.0, 0.0); b = vec3(0.0, 1.0, 0.0);
    }
    vec2 repeats = max(vec2(1.0), floor(size / max(aLook.y, 0.01) + 0.5));
    vSurfaceUv = (along + 0.5) * repeats;
#ifdef RELIEF
    vTangent = mat3(aModel) * t;
    vBitangent = mat3(aModel) * b;
#endif
#endif
#ifdef SHADOWS
    vShadow = (uShadowMatrix * world).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Works in a fixed order: base colour, pattern and relief, rain, sun, lamps, sky mirror, glow,
// fog. Relief has to bend n before rain, light and mirror read it. Glow is added after the light,
// so it shows in shadow too, and fog comes last to cover it all. vShadow is used with no divide by
// w, so uShadowMatrix must be orthographic; points past the map's sides or far end count as lit.
// With a lit share of 0.3, a pane hashed to 0.15 glows at 0.75 + 0.5 * 0.15 / 0.3 = 1.0, and one
// hashed to 0.6 stays dark.
const char* const kLitFragment = R"(
in vec3 vNormal;
#ifdef TEXTURED
in vec2 vUv;
flat in float vLayer;
#endif
in vec3 vWorld;
flat in vec4 vColor;
#ifndef FOG_PER_PIXEL
in float vFogFactor;
#endif
flat in vec3 vEmission;
#ifdef LIT_PANES
flat in vec3 vGlow;
#endif
#ifdef POINT_LIGHTS
flat in int vLamps;
#endif
flat in vec4 vLook;
#if defined(SURFACES) || defined(LIT_PANES)
in vec2 vSurfaceUv;
#endif
#ifdef SURFACES
uniform highp sampler2DArray uSurfaceAlbedo;
flat in vec4 vSurfaceLook;
#endif
#ifdef RELIEF
in vec3 vTangent;
in vec3 vBitangent;
uniform highp sampler2DArray uSurfaceRelief;
#endif
#ifdef SHADOWS
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel; // one texel, in map coordinates
#endif
#ifdef POINT_LIGHTS
uniform vec4 uPointPosition[8]; // xyz, 1 / range
uniform vec3 uPointColor[8];
#endif
#ifdef TEXTURED
uniform highp sampler2DArray uMainTexture;
#endif
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;       // sky light on faces turned up
uniform vec3 uGroundAmbient; // bounce light on faces turned down
uniform vec3 uSkyColor;      // what shiny surfaces mirror
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec3 uCameraPosition;
#ifdef WET
uniform float uWet; // 0 dry .. 1 soaked by rain
#endif
out vec4 fragColor;
float hash12(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
#ifdef LIT_PANES
// Of lit windows, only a share of the panes, each a little brighter or dimmer: the same ones every
// night. One hash does both: below the share it is spread evenly, so its place there sets the light.
float litPane() {
    float h = hash12(floor(vSurfaceUv.xy) + vLook.w);
    return step(h, vLook.z) * (0.75 + 0.5 * h / max(vLook.z, 0.01));
}
#endif
float sunShadow() {
#ifdef SHADOWS
    if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0) return 1.0;
#ifdef SHADOW_PCF
    float s = 0.0;
    s += texture(uShadowMap, vShadow + vec3(-0.5, -0.5, 0.0) * vec3(uShadowTexel, 0.0));
    s += texture(uShadowMap, vShadow + vec3(0.5, -0.5, 0.0) * vec3(uShadowTexel, 0.0));
    s += texture(uShadowMap, vShadow + vec3(-0.5, 0.5, 0.0) * vec3(uShadowTexel, 0.0));
    s += texture(uShadowMap, vShadow + vec3(0.5, 0.5, 0.0) * vec3(uShadowTexel, 0.0));
    return s * 0.25;
#else
    return texture(uShadowMap, vShadow);
#endif
#else
    return 1.0;
#endif
}
void main() {
#ifdef TEXTURED
    vec4 albedo = vColor * texture(uMainTexture, vec3(vUv, vLayer));
#else
    vec4 albedo = vColor;
#endif
    vec3 n = normalize(vNormal);
    float shine = 0.1, shininess = 16.0, mirror = 0.0, mask = 0.0, wetDark = 0.3;
#ifdef LIT_PANES
    vec3 glow = vGlow;
#else
    vec3 glow = vec3(0.0);
#endif
#ifdef SURFACES
    int kind = int(vLook.x + 0.5);
    if (kind > 0) {
        vec4 pattern = texture(uSurfaceAlbedo, vec3(vSurfaceUv, vLook.x));
        albedo.rgb *= pattern.rgb * 2.0;
        mask = pattern.a;
        vec4 look = vSurfaceLook;
        shine = look.x * (0.35 + 0.65 * mask);
        shininess = look.y;
        mirror = look.z * mask;
        wetDark = look.w;
#ifdef LIT_PANES
        glow *= mask * litPane();
#endif
#ifdef RELIEF
        vec3 r = texture(uSurfaceRelief, vec3(vSurfaceUv, vLook.x)).xyz * 2.0 - 1.0;
        vec3 t = normalize(vTangent - n * dot(n, vTangent));
        vec3 b = normalize(vBitangent - n * dot(n, vBitangent));
        n = normalize(t * r.x + b * r.y + n * r.z);
#endif
    }
#elif defined(LIT_PANES)
    // No patterns to mask the glass: a pane is the middle of its bay.
    if (vLook.x > 0.5) {
        vec2 inBay = abs(fract(vSurfaceUv.xy) - 0.5);
        glow *= step(inBay.x, 0.36) * step(inBay.y, 0.32) * litPane();
    }
#endif
    vec3 toEye = uCameraPosition - vWorld;
    float eyeSquared = dot(toEye, toEye), inverseDistance = inversesqrt(max(eyeSquared, 1e-12));
    vec3 view = toEye * inverseDistance;
#ifdef WET
    // Rain darkens what it soaks and makes it shine, most on faces turned to the sky.
    float wet = uWet * clamp(n.y * 0.7 + 0.3, 0.0, 1.0);
    albedo.rgb *= 1.0 - wet * wetDark;
    shine = mix(shine, max(shine, 0.5), wet * (0.4 + 0.6 * mask));
    shininess = mix(shininess, 60.0, wet);
#endif
    float sun = max(dot(n, -uLightDirection), 0.0);
    sun *= sunShadow(); // unguarded: a software renderer would run it for every pixel anyway
    vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);
    vec3 h = normalize(view - uLightDirection);
    // x^k as 2^(k log2(e) (x - 1)): one call instead of pow's two, alike where the highlight shows.
    vec3 specular = uLightColor * (shine * exp2(shininess * 1.4427 * (dot(n, h) - 1.0)) * step(0.0001, sun) * sun);
    vec3 light = ambient + uLightColor * sun;
#ifdef POINT_LIGHTS
    // Only the lamps that reach this copy: a loop runs as long as its longest lane.
    int lamps = vLamps;
    int count = lamps & 7;
    for (int i = 0; i < 6; ++i) {
        if (i >= count) break;
        lamps >>= 3;
        int k = lamps & 7;
        vec3 to = uPointPosition[k].xyz - vWorld;
        float d2 = dot(to, to);
        float inverse = inversesqrt(max(d2, 1e-6));
        float fade = clamp(1.0 - d2 * inverse * uPointPosition[k].w, 0.0, 1.0);
        light += uPointColor[k] * (fade * fade * max(dot(n, to) * inverse, 0.0));
    }
#endif
    vec3 lit = albedo.rgb * light + specular;
    // Glass and water mirror the sky at grazing angles.
    float grazing = 1.0 - max(dot(n, view), 0.0);
    float fresnel = grazing * grazing * grazing * grazing;
    float reflected = mirror * (0.25 + 0.75 * fresnel);
#ifdef WET
    reflected += wet * 0.15 * fresnel;
#endif
    lit = mix(lit, uSkyColor, clamp(reflected, 0.0, 1.0));
    lit += vEmission + glow;
#ifdef FOG_PER_PIXEL
    float f = 1.0;
    if (uFog.z > 0.5) {
        f = clamp((uFog.y - eyeSquared * inverseDistance) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        if (uFog.z > 1.5) f = f * f * (3.0 - 2.0 * f);
    }
#else
    float f = vFogFactor;
#endif
    fragColor = vec4(mix(uFogColor, lit, f), albedo.a);
}
)";

// Depth from the sun for the shadow map: the same instances as the lit pass.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

// The colour goes nowhere when the target is one of ShadowMap's framebuffers, which have a depth
// attachment alone and their draw buffer set to none; the depth that counts comes from
// gl_Position. No texture or alpha is read and nothing is discarded, so a see-through surface
// drawn with this pair casts the shadow of its whole mesh.
const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The outline highlight: each mesh grown by `uGrow` metres per metre of distance (a constant
// width on screen) and drawn in plain colour where the stencil does not hold the mesh itself.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uGrow;
void main() {
    vec3 scale = max(vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz)), vec3(0.001));
    float d = length(aModel[3].xyz - uCameraPosition) * uGrow;
    vec3 p = aPosition + aPosition * (2.0 * d / scale);
    gl_Position = uViewProjection * (aModel * vec4(p, 1.0));
}
)";

// No light or fog is applied, so the outline keeps one colour at any distance. The width comes
// from kOutlineVertex, whose factor of two suits meshes that reach from -0.5 to 0.5 about their
// origin. With uGrow 0.005, a cube scaled to 2 m and seen from 10 m has d = 0.05, so its face
// moves from 0.5 to 0.5 * (1 + 2 * 0.05 / 2) = 0.525, which is 1.05 m in the world instead of 1 m.
// The distance is taken to the copy's origin, so all its corners grow by the same factor.
const char* const kOutlineFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Rain: streaks falling through a box round the view, each drop placed and timed by its index.
const char* const kRainVertex = R"(
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uTime;
uniform float uBox;
uniform vec3 uFall; // metres a second
out float vAlpha;
float hash(float n) { return fract(sin(n) * 43758.5453); }
void main() {
    int drop = gl_VertexID / 2;
    float fd = float(drop);
    vec3 seed = vec3(hash(fd * 1.31), hash(fd * 2.17 + 3.0), hash(fd * 0.73 + 7.0));
    vec3 p = seed * uBox + uFall * uTime;
    // Wrapped into the box centred on the eye, so the rain follows the view.
    p = mod(p - uCameraPosition + uBox * 0.5, uBox) - uBox * 0.5 + uCameraPosition;
    if ((gl_VertexID & 1) == 1) p -= uFall * 0.035;
    vAlpha = 0.16 + 0.2 * seed.y;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// The streak shows faint only with alpha blending on, as vAlpha runs from 0.16 to just under 0.36.
// Both ends of a streak take it from the same drop index, so it does not change along the line.
// Vertices 2n and 2n + 1 make one drop, which asks for separate lines as the primitive. The odd
// end lies 0.035 seconds of fall behind: at 20 metres a second straight down it is 0.7 m higher.
// That step follows the wrap into the box; done before it, a streak at the box's edge could be
// torn across the view.
const char* const kRainFragment = R"(
in float vAlpha;
uniform vec3 uColor;
out vec4 fragColor;
void main() { fragColor = vec4(uColor, vAlpha); }
)";

// A gradient sky behind the world, drawn as a grid of cells over the viewport: what changes
// smoothly (the gradient, the glows, the clouds' colour and fade) is found at the grid's corners and
// carried across, so a pixel pays only for the sun's disc and one cloud sample. The view ray
// changes linearly over the screen; the cloud coordinates are a ratio of two linear terms, divided
// per pixel. The stars come in by define (STARS), as they are needed only at night.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec2 uGrid; // cells across, down
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSunDirection; // toward the sun (or moon)
uniform vec3 uSunColor;
uniform vec4 uHaze; // 0 clear .. 1 thick; then the gradient's exponent, the glow's tightness, the disc's blur
uniform vec4 uClouds; // cover 0..1, drift x, drift z, brightness
out vec3 vRay;
out vec3 vColor;
out vec4 vCloud; // colour, how much of it shows where the cover is thick
out vec3 vAt;    // cloud coordinates times the last term, and that term
void main() {
    // Two triangles a cell, six corners each.
    const int cornerX[6] = int[6](0, 1, 0, 1, 1, 0);
    const int cornerY[6] = int[6](0, 0, 1, 0, 1, 1);
    int cols = int(uGrid.x);
    int cell = gl_VertexID / 6, corner = gl_VertexID - cell * 6;
    vec2 at = vec2(float(cell - (cell / cols) * cols + cornerX[corner]), float(cell / cols + cornerY[corner]));
    vec2 p = at / uGrid * 2.0 - 1.0;
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    float size = max(length(vRay), 1e-6);
    vec3 dir = vRay / size;
    float y = dir.y;
    vec3 c = mix(uSkyHorizon, uSkyTop, pow(max(y, 0.0), uHaze.y));
    float toSun = min(dot(dir, uSunDirection), 1.0);
    // The glow round the sun, wide in haze (toSun^k as exp2, one call).
    vColor = c + uSunColor * (exp2(uHaze.z * (toSun - 1.0)) * 0.25);
    vec3 cloud = mix(uSkyHorizon, vec3(uClouds.w), 0.7) + uSunColor * 0.15 * exp2(8.66 * (toSun - 1.0));
    vCloud = vec4(cloud, 0.85 * smoothstep(0.0, 0.18, y));
    float below = max(vRay.y, 0.0) + 0.08 * size;
    vAt = vec3(vRay.xz * 0.18 + uClouds.yz * below, below);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vRay;
in vec3 vColor;
in vec4 vCloud;
in vec3 vAt;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunSize; // cosine of the disc's angular radius
uniform vec4 uHaze;
uniform vec4 uClouds;
uniform sampler2D uCloudTexture;
#ifdef STARS
uniform float uStars;       // 0 none .. 1 a clear night
#endif
out vec4 fragColor;
#ifdef STARS
float hash13(vec3 p) {
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}
#endif
void main() {
    vec3 dir = vRay * inversesqrt(dot(vRay, vRay));
    float y = dir.y;
    // Below the horizon (seen past the world's edge) a quick fall to the ground colour, sharp at
    // the horizon: found here, as the grid would blur it.
    vec3 c = mix(vColor, uSkyGround, sqrt(sqrt(max(-y, 0.0))));
    float disc = smoothstep(uSunSize - uHaze.w, uSunSize, dot(dir, uSunDirection));
    c = mix(c, uSunColor * mix(2.2, 1.2, uHaze.x), disc * step(0.0, y + 0.02));
    float cover = texture(uCloudTexture, vAt.xy / vAt.z).r;
    c = mix(c, vCloud.rgb, smoothstep(1.0 - uClouds.x, 1.0, cover) * vCloud.a);
#ifdef STARS
    // One hash a pixel: the few cells above the cut are stars, their brightness how far above.
    float h = hash13(floor(dir * 260.0));
    float star = step(0.9965, h) * smoothstep(0.02, 0.2, y);
    c += vec3(star * uStars * (0.5 + 0.5 * (h - 0.9965) / 0.0035));
#endif
    fragColor = vec4(c, 1.0);
}
)";

// The scope's lens: the world's view drawn again through the glass, bent a little toward the
// rim and darkened at it, and dimmed outside. Coordinates in window pixels.
const char* const kLensVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The lens radius must be above zero, as rel is divided by it, and the centre's y is counted up
// from the bottom edge. The bend grows with the square of r: with distortion 0.1 and a radius of
// 200 pixels, the middle is unmoved, a point halfway out samples at 0.4875 of the radius and the
// rim at 0.9, which is 180 pixels out. The fringe there is 200 * 0.1 * 0.08 = 1.6 pixels each way.
// uView has to be a finished copy of the view, since a shader cannot reliably sample the texture
// it is drawing into.
const char* const kLensFragment = R"(
in vec2 vNdc;
uniform sampler2D uView;
uniform vec2 uScreen;     // pixels
uniform vec3 uLens;       // centre x, y, radius (pixels)
uniform vec3 uOptics;     // distortion, vignette, outside dim
out vec4 fragColor;
void main() {
    vec2 px = (vNdc * 0.5 + 0.5) * uScreen;
    vec2 rel = (px - uLens.xy) / uLens.z;
    float r = length(rel);
    vec2 uv = px / uScreen;
    float shade = 1.0;
    if (r < 1.0) {
        // Barrel bend: the rim shows a touch more than the flat view, pulled toward the middle.
        vec2 bent = rel * (1.0 - uOptics.x * r * r);
        uv = (uLens.xy + bent * uLens.z) / uScreen;
        shade = 1.0 - uOptics.y * smoothstep(0.55, 1.0, r);
        // A faint blue-red fringe at the rim, as cheap glass has.
        vec3 c;
        vec2 fringe = rel * (uOptics.x * 0.08 * r * r) * uLens.z / uScreen;
        c.r = texture(uView, uv + fringe).r;
        c.g = texture(uView, uv).g;
        c.b = texture(uView, uv - fringe).b;
        fragColor = vec4(c * shade, 1.0);
        return;
    }
    shade = 1.0 - uOptics.z;
    fragColor = vec4(texture(uView, uv).rgb * shade, 1.0);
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
layout(location = 4) in vec3 aVelocity;
layout(location = 5) in vec2 aLook; // look (0 soft, 1 streak, 2 shard), angle in radians
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
uniform vec3 uFog; // start, end, enabled
out vec2 vCorner;
out vec4 vColor;
out float vFogFactor;
out float vLook;
void main() {
    vec3 right = uCameraRight;
    vec3 up = uCameraUp;
    vec2 extent = vec2(0.5 * aSize);
    vec4 color = aColor;
    if (aLook.x > 1.5) {
        // A flake turning in the view plane, half as wide as long; it catches the light as it turns.
        float c = cos(aLook.y), s = sin(aLook.y);
        right = uCameraRight * c + uCameraUp * s;
        up = uCameraUp * c - uCameraRight * s;
        extent.x *= 0.45;
        color.rgb *= 0.55 + 0.6 * abs(sin(aLook.y * 1.7));
    } else if (aLook.x > 0.5) {
        // Stretched along its flight across the view: a fast particle leaves a longer streak.
        vec3 toEye = normalize(uCameraPosition - aCenter);
        vec3 across = aVelocity - toEye * dot(aVelocity, toEye);
        float speed = length(across);
        if (speed > 1e-3) {
            up = across / speed;
            right = normalize(cross(up, toEye));
            extent = vec2(0.25 * aSize, 0.5 * aSize + speed * 0.025);
        }
    }
    vec3 world = aCenter + right * (aCorner.x * extent.x) + up * (aCorner.y * extent.y);
    vCorner = aCorner;
    vColor = color;
    vLook = aLook.x;
    vFogFactor = 1.0;
    if (uFog.z > 0.5)
        vFogFactor = clamp((uFog.y - length(world - uCameraPosition)) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The looks are told apart at 0.5 and 1.5, halfway between their whole numbers, so a small error
// from interpolation cannot change the shape. A soft disc starts to fade at 0.25 of its radius and
// a streak at 0.5: a soft one at 0.625 is halfway through its fade and keeps half its alpha.
// Additive particles are dimmed through alpha, because mixing in the fog's colour would add that
// colour to the scene; in full fog they keep 0.4 of it. This needs a blend mode that multiplies
// the source by its alpha.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vLook;
in float vFogFactor;
uniform vec3 uFogColor;
uniform int uAdditive;
out vec4 fragColor;
void main() {
    float a;
    if (vLook > 1.5) {
        // Hard-edged diamond.
        float d = abs(vCorner.x) + abs(vCorner.y);
        if (d > 1.0) discard;
        a = vColor.a * (1.0 - smoothstep(0.8, 1.0, d));
    } else {
        float d = length(vCorner);
        if (d > 1.0) discard;
        a = vColor.a * (1.0 - smoothstep(vLook > 0.5 ? 0.5 : 0.25, 1.0, d));
    }
    vec3 c = uAdditive == 1 ? vColor.rgb : mix(uFogColor, vColor.rgb, vFogFactor);
    if (uAdditive == 1) a *= 0.4 + 0.6 * vFogFactor;
    fragColor = vec4(c, a);
}
)";

} // namespace shaders

} // namespace app::gl
