/*
 * Assembles the shader sources for both GLSL dialects, with the defines they are used with, and
 * runs each through glslangValidator. The compile helper returns an empty string on success and
 * the tool's log otherwise, so a failed comparison with "" prints the compiler's own messages.
 * Sources and logs go to a temporary folder that is removed once both dialects are done.
 */
#include "app/desktop/gl/ShaderSource.h"

#include "app/desktop/gl/RenderQuality.h"
#include "app/desktop/ui/UiShaders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace app::gl;

namespace {

// The reference GLSL compiler, when installed (scripts/deps.sh --ci): the shaders are checked as
// phones would compile them (ES 3.00) and as desktops do (3.30 core), without a GL context.
bool haveValidator() { return std::system("command -v glslangValidator >/dev/null 2>&1") == 0; }

// A folder of this run's own: other suites may be compiling shaders at the same time.
std::filesystem::path scratch() {
    // The process id keeps runs apart, yet gives the same path on each call within a run, so
    // compile and the final clean-up agree on the folder.
    return std::filesystem::temp_directory_path() / ("longshot-glsl-" + std::to_string(::getpid()));
}

// The stage doubles as the file extension, "vert" or "frag", from which the validator tells what
// kind of shader it is reading.
std::string compile(const std::string& source, const char* stage) {
    const auto dir = scratch();
    std::filesystem::create_directories(dir);
    const auto file = dir / (std::to_string(std::hash<std::string>{}(source)) + "." + stage);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the validator opens it.
    std::ofstream(file) << source;
    const std::string out = (dir / "out.txt").string();
    const int rc = std::system(("glslangValidator " + file.string() + " >" + out + " 2>&1").c_str());
    std::ifstream in(out);
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The exit status decides, not the log: the validator prints the file's name even when all is
    // well.
    return rc == 0 ? std::string() : log;
}

TEST(ShaderSourceTest, EveryShaderCompilesAsEsAndDesktopGlslAtEveryPreset) {
    if (!haveValidator()) GTEST_SKIP() << "glslangValidator is not installed";
    struct Pair {
        const char* name;
        const char* vertex;
        const char* fragment;
    };
    const Pair pairs[] = {
        {"sky", shaders::kSkyVertex, shaders::kSkyFragment},
        {"particles", shaders::kParticleVertex, shaders::kParticleFragment},
        {"shadow", shaders::kShadowVertex, shaders::kShadowFragment},
        {"outline", shaders::kOutlineVertex, shaders::kOutlineFragment},
        {"rain", shaders::kRainVertex, shaders::kRainFragment},
        {"lens", shaders::kLensVertex, shaders::kLensFragment},
    };
    for (GlslDialect dialect : {GlslDialect::Es300, GlslDialect::Desktop330}) {
        const char* dname = dialect == GlslDialect::Es300 ? "ES" : "desktop";
        for (const Pair& p : pairs) {
            EXPECT_EQ(compile(assembleShader(dialect, ShaderStage::Vertex, p.vertex), "vert"), "") << p.name << " " << dname;
            EXPECT_EQ(compile(assembleShader(dialect, ShaderStage::Fragment, p.fragment), "frag"), "") << p.name << " " << dname;
        }
        // The sky's fragment shader has a second form behind a define, which the plain pairs above
        // do not reach.
        EXPECT_EQ(compile(assembleShader(dialect, ShaderStage::Fragment, shaders::kSkyFragment, {"STARS"}), "frag"), "")
            << "starry sky " << dname;
        EXPECT_EQ(compile(assembleShader(dialect, ShaderStage::Vertex, app::ui::kUiVertex), "vert"), "") << "interface " << dname;
        for (const std::vector<std::string>& kind : {std::vector<std::string>{}, {"GLYPHS"}, {"SOLID"}})
            EXPECT_EQ(compile(assembleShader(dialect, ShaderStage::Fragment, app::ui::kUiFragment, kind), "frag"), "")
                << "interface quads " << (kind.empty() ? "textured" : kind[0]) << " " << dname;
        // Each preset with none of a frame's extras and with all of them (a rainy night of
        // lamps and textures), then each extra alone at the top preset.
        const LitVariant all{true, true, true, true};
        // Six levels with two variants each make 12 cases, and the single extras 4 more: 16 cases,
        // or 32 compilations of the lit shader for each dialect.
        std::vector<std::pair<int, LitVariant>> cases;
        for (int level = 0; level < 6; ++level) cases.insert(cases.end(), {{level, LitVariant{}}, {level, all}});
        cases.insert(cases.end(), {{5, {true, false, false, false}},
                                   {5, {false, true, false, false}},
                                   {5, {false, false, true, false}},
                                   {5, {false, false, false, true}}});
        for (const auto& [level, variant] : cases) {
            // Both stages get the same defines, as they would in one program. Each is compiled by
            // itself here; the two are not linked.
            const auto defines = litFeatures(renderQuality(level), variant);
            // The defines go into the failure message, since the level alone does not tell which
            // variant broke.
            std::string named;
            for (const std::string& d : defines) named += " " + d;
            EXPECT_EQ(compile(assembleShader(dialect, ShaderStage::Vertex, shaders::kLitVertex, defines), "vert"), "")
                << "lit, level " << level << named << " " << dname;
            EXPECT_EQ(compile(assembleShader(dialect, ShaderStage::Fragment, shaders::kLitFragment, defines), "frag"), "")
                << "lit, level " << level << named << " " << dname;
        }
    }
    std::filesystem::remove_all(scratch());
}

} // namespace
