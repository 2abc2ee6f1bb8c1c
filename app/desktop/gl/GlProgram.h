#pragma once

#include "app/desktop/gl/ShaderSource.h"
#include "engine/core/Math.h"

#include <epoxy/gl.h>
#include <string>
#include <unordered_map>

namespace app::gl {

// A linked vertex + fragment program with cached uniform locations.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles both stages; on failure logs the compiler's message with `name` and returns false.
    bool build(const std::string& name, const std::string& vertex, const std::string& fragment);
    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }

    GLint location(const char* uniform);
    void set(const char* uniform, int v) { glUniform1i(location(uniform), v); }
    void set(const char* uniform, float v) { glUniform1f(location(uniform), v); }
    void set(const char* uniform, engine::Vec2 v) { glUniform2f(location(uniform), v.x, v.y); }
    void set(const char* uniform, engine::Vec3 v) { glUniform3f(location(uniform), v.x, v.y, v.z); }
    void set(const char* uniform, engine::Vec4 v) { glUniform4f(location(uniform), v.x, v.y, v.z, v.w); }
    void set(const char* uniform, const glm::mat3& m) { glUniformMatrix3fv(location(uniform), 1, GL_FALSE, &m[0][0]); }
    void set(const char* uniform, const engine::Mat4& m) { glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &m[0][0]); }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

// The dialect of the running context (ES contexts on phones, core 3.3 on desktops).
GlslDialect currentDialect();

} // namespace app::gl
