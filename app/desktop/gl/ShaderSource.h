#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::gl {

// Which GLSL dialect a shader is compiled for. The bodies below are written to the common subset
// of GLSL 3.30 core and GLSL ES 3.00, so only the preamble differs.
enum class GlslDialect { Desktop330, Es300 };
enum class ShaderStage { Vertex, Fragment };

// "#version …" plus, for ES, default precisions; then one "#define NAME" line per define.
std::string shaderPreamble(GlslDialect dialect, ShaderStage stage, const std::vector<std::string>& defines = {});
std::string assembleShader(GlslDialect dialect, ShaderStage stage, std::string_view body,
                           const std::vector<std::string>& defines = {});

namespace shaders {
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;
extern const char* const kRainVertex;
extern const char* const kRainFragment;
extern const char* const kLensVertex;
extern const char* const kLensFragment;
} // namespace shaders

} // namespace app::gl
