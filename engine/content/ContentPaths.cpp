/*
 * Maps content paths to files under one process-wide root and tells which paths and files may be
 * used. The test has two steps: check() looks at the path as text, before a file name is built
 * from it, and checkInside() looks at the file system, where a symbolic link could still lead
 * elsewhere. The functions that build file names do not call check() themselves, so a caller runs
 * it first. Names built before a change of root keep the old one.
 */
#include "engine/content/ContentPaths.h"

#include <cstdlib>
#include <fmt/format.h>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// Set up on first use, so the environment is read once and not at each call.
std::filesystem::path& rootStorage() {
    static std::filesystem::path root = ContentPaths::defaultRoot();
    return root;
}

std::filesystem::path jsonFile(std::string_view folder, std::string_view path) {
    std::string name(path);
    // Appended as text, so a dot in the name survives: "v1.2" becomes "v1.2.json".
    name += ".json";
    return ContentPaths::root() / folder / std::filesystem::path(name);
}

// True when the kernel finds `file` below `root` without leaving it (RESOLVE_BENEATH): one
// look-up instead of a readlink for every part of both paths, which on some file systems costs
// more than parsing the file. False means "not shown here", never "outside".
bool openableBeneath(const std::filesystem::path& root, const std::filesystem::path& file) {
#if defined(__linux__) && defined(SYS_openat2)
    // Files are named as <root>/<folder>/<name>: the part after the root, as text.
    const std::string_view whole = file.native();
    std::string_view base = root.native();
    if (base.ends_with('/')) base.remove_suffix(1);
    // With root "content" and file "content/scenes/A.json", base has 7 characters, whole[7] is the
    // '/', and rel starts at 8 as "scenes/A.json". The test for '/' keeps "content2/A.json" from
    // matching. A root of "/" leaves base empty and goes to the full check.
    if (base.empty() || whole.size() <= base.size() + 1 || !whole.starts_with(base) || whole[base.size()] != '/') return false;
    const char* rel = file.c_str() + base.size() + 1;
    const int dir = ::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    open_how how{};
    how.flags = O_PATH | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH;
    const long fd = ::syscall(SYS_openat2, dir, rel, &how, sizeof how);
    ::close(dir);
    if (fd < 0) return false;
    ::close(static_cast<int>(fd));
    return true;
#else
    (void)root;
    (void)file;
    return false;
#endif
}

} // namespace

const std::filesystem::path& ContentPaths::root() { return rootStorage(); }

void ContentPaths::setRoot(std::filesystem::path root) { rootStorage() = std::move(root); }

std::filesystem::path ContentPaths::defaultRoot() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("LONGSHOT_CONTENT"); env && *env) return env;
#ifdef LONGSHOT_SOURCE_DIR
    return std::filesystem::path(LONGSHOT_SOURCE_DIR) / "content";
#else
    return "content";
#endif
}

std::string ContentPaths::check(std::string_view path) {
    if (path.empty()) return "empty content path";
    if (path.find('\0') != std::string_view::npos) return "content path contains a NUL character";
    if (path.find('\\') != std::string_view::npos) return "content path contains a backslash (use '/')";
    if (path.front() == '/') return "content path must be relative to the content root";
    std::size_t start = 0;
    while (true) {
        // Takes the path part by part. In "a/" the second round starts at 2, finds no further '/'
        // and gets an empty part, so a trailing slash is refused just as "a//b" is.
        const std::size_t end = path.find('/', start);
        const std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty()) return "content path has an empty part";
        if (part == "." || part == "..") return "content path must not contain '.' or '..'";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {};
}

std::filesystem::path ContentPaths::resourceFile(std::string_view path) { return jsonFile("resources", path); }
std::filesystem::path ContentPaths::assetFile(std::string_view path) { return jsonFile("assets", path); }
std::filesystem::path ContentPaths::sceneFile(std::string_view name) { return jsonFile("scenes", name); }
std::filesystem::path ContentPaths::buildListFile() { return root() / "scenes" / "build.json"; }

std::string ContentPaths::checkInside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // A link that stays inside, a missing file or an older kernel take the full check below.
    if (openableBeneath(ContentPaths::root(), file)) return {};
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(ContentPaths::root(), ec);
    if (ec) return {};
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return {};
    // Links are resolved by now, so comparing names is enough: /g/other/x.json seen from
    // /g/content gives "../other/x.json", whose first part shows that it lies outside.
    const fs::path rel = real.lexically_relative(root);
    if (!rel.empty() && *rel.begin() != "..") return {};
    return fmt::format("a symbolic link leads out of the content root (to {})", display(real));
}

std::string ContentPaths::display(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (ec || file.is_relative()) return file.generic_string();
    // From /w, the file /w/content/a.json is shown as content/a.json, while /v/a.json would become
    // ../v/a.json and is shown in full.
    const std::filesystem::path rel = file.lexically_proximate(cwd);
    if (rel.empty() || *rel.begin() == "..") return file.generic_string();
    return rel.generic_string();
}

} // namespace engine
