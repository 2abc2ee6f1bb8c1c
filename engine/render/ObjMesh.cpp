/*
 * Reads Wavefront OBJ text into an indexed triangle mesh. loadObj() takes in a whole file and
 * hands its text to parseObj(), which collects positions, texture coordinates and normals line by
 * line and resolves each face corner against them through readCorner(). Equal corners share one
 * vertex, and normals that are absent are worked out once all faces are known. On failure no mesh
 * is returned and `error` holds the reason.
 */
#include "engine/render/ObjMesh.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace engine {

namespace {

// Stops at the first number that is missing or malformed. Further values on the line, such as a
// fourth coordinate, stay unread.
bool readFloats(std::istringstream& in, float* out, int count) {
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i])) return false;
    return true;
}

// One "v/vt/vn" corner; indices are 1-based, negative counts back from the end, 0 is absent.
bool readCorner(const std::string& token, int counts[3], int out[3]) {
    out[0] = out[1] = out[2] = -1;
    std::size_t start = 0;
    // "7//3" gives 6, -1, 2: the empty middle part keeps its -1. The <= lets a trailing slash
    // count as an empty part.
    for (int part = 0; part < 3 && start <= token.size(); ++part) {
        std::size_t end = token.find('/', start);
        if (end == std::string::npos) end = token.size();
        if (end > start) {
            int v = 0;
            auto [ptr, ec] = std::from_chars(token.data() + start, token.data() + end, v);
            // from_chars stops at the first character that does not fit, so the pointer test is
            // what refuses "3x"; a number too large for int is caught by ec.
            if (ec != std::errc() || ptr != token.data() + end || v == 0) return false;
            // With 8 positions read, both 8 and -1 give index 7, while 9 and -9 fall outside and
            // are refused.
            const int index = v > 0 ? v - 1 : counts[part] + v;
            if (index < 0 || index >= counts[part]) return false;
            out[part] = index;
        } else if (part == 0) {
            // Only the position is required, since parseObj() indexes positions without testing
            // for -1.
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

std::optional<Mesh> parseObj(std::string_view text, std::string& error) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    Mesh mesh;
    std::map<std::tuple<int, int, int>, std::uint32_t> corners;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream in(line);
        std::string kind;
        if (!(in >> kind) || kind[0] == '#') continue;
        float f[3] = {0, 0, 0};
        if (kind == "v") {
            if (!readFloats(in, f, 3)) return fail("a position needs three numbers");
            positions.emplace_back(f[0], f[1], f[2]);
        } else if (kind == "vt") {
            if (!readFloats(in, f, 2)) return fail("a texture coordinate needs two numbers");
            uvs.emplace_back(f[0], f[1]);
        } else if (kind == "vn") {
            if (!readFloats(in, f, 3)) return fail("a normal needs three numbers");
            normals.emplace_back(f[0], f[1], f[2]);
        } else if (kind == "f") {
            // Counted anew for each face, because negative indices count back from what has been
            // read so far. A face therefore cannot refer to a later line.
            int counts[3] = {static_cast<int>(positions.size()), static_cast<int>(uvs.size()), static_cast<int>(normals.size())};
            std::vector<std::uint32_t> face;
            std::vector<bool> hasNormal;
            std::string token;
            while (in >> token) {
                int idx[3];
                if (!readCorner(token, counts, idx)) return fail("bad face corner '" + token + "'");
                auto key = std::make_tuple(idx[0], idx[1], idx[2]);
                // The key is the whole triple, so one position used with two normals becomes two
                // vertices and a hard edge stays hard. The size before the push is the new
                // vertex's index.
                auto [it, added] = corners.try_emplace(key, static_cast<std::uint32_t>(mesh.vertices.size()));
                if (added)
                    mesh.vertices.push_back({positions[static_cast<std::size_t>(idx[0])],
                                             idx[2] >= 0 ? glm::normalize(normals[static_cast<std::size_t>(idx[2])]) : Vec3(0),
                                             idx[1] >= 0 ? uvs[static_cast<std::size_t>(idx[1])] : Vec2(0)});
                face.push_back(it->second);
            }
            if (face.size() < 3) return fail("a face needs at least three corners");
            // Splits the face into a fan around its first corner: four corners give (0, 1, 2) and
            // (0, 2, 3). The winding is kept, which the renderer culls by; the split suits convex
            // faces.
            for (std::size_t i = 1; i + 1 < face.size(); ++i)
                mesh.indices.insert(mesh.indices.end(), {face[0], face[i], face[i + 1]});
        }
        // Groups, materials and smoothing lines do not change the shape.
    }
    if (mesh.indices.empty()) return fail("no faces");
    // Corners without a normal take the sum of their faces' normals.
    std::vector<Vec3> summed(mesh.vertices.size(), Vec3(0));
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // Left unnormalised on purpose: its length is twice the triangle's area, so larger faces
        // weigh more in the sum.
        const Vec3 n = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                  mesh.vertices[c].position - mesh.vertices[a].position);
        for (std::uint32_t v : {a, b, c}) summed[v] += n;
    }
    // Normals from the text were normalised to length 1, so a near-zero one marks a corner that
    // had none. If its faces have no area or cancel out, it points up, as a zero vector cannot be
    // normalised.
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v)
        if (glm::dot(mesh.vertices[v].normal, mesh.vertices[v].normal) < 1e-12f)
            mesh.vertices[v].normal = glm::dot(summed[v], summed[v]) > 1e-20f ? glm::normalize(summed[v]) : Vec3(0, 1, 0);
    return mesh;
}

std::optional<Mesh> loadObj(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the file";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseObj(text.str(), error);
}

} // namespace engine
