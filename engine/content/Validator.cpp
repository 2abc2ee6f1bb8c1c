/*
 * Turns a list of paths, or the whole content root, into a printed error report and an exit code.
 * validateContent gathers files first, then sends them one by one to the parser that suits their
 * location or, outside the root, their shape. Every step appends to one shared ContentErrors list
 * instead of stopping, so a single run reports faults from many files. A file counts as failed
 * when that list grew while it was being checked. An engine must exist before the required
 * templates are asked for or any file is parsed.
 */
#include "engine/content/Validator.h"

#include "engine/content/Assets.h"
#include "engine/content/BuildList.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Document.h"
#include "engine/content/DocumentParser.h"
#include "engine/content/ParseContext.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

enum class FileKind { Scene, Template, Asset, BuildList };

// weakly_canonical resolves links in the part of the path that exists, so a missing file still
// gets a usable form. If the file system reports an error, the purely textual form stands in.
fs::path normal(const fs::path& p) {
    std::error_code ec;
    fs::path out = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : out;
}

// The part of `file` below `folder`, or empty when it is not inside it.
fs::path below(const fs::path& file, const fs::path& folder) {
    // Both sides are normalized first, so a relative path or one through a link compares correctly
    // with an absolute folder. With folder root/assets, root/assets/ui/a.json gives ui/a.json,
    // while root/scenes/b.json gives a path starting with ".." and counts as outside.
    const fs::path rel = normal(file).lexically_relative(normal(folder));
    if (rel.empty() || *rel.begin() == "..") return {};
    return rel;
}

// Outside the content root, a file's shape says what it is.
FileKind kindByShape(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Exceptions are off here: malformed text gives a discarded value, which is no object, so the
    // file falls through to Scene.
    const auto doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_object() && doc.contains("scenes")) return FileKind::BuildList;
    if (doc.is_object() && doc.contains("type")) return FileKind::Asset;
    return FileKind::Scene;
}

// The order matters: the build list lies under the root too, so it must be tested before the
// catch-all that makes everything else there a scene.
FileKind kindOf(const fs::path& file) {
    const fs::path& root = ContentPaths::root();
    if (!below(file, root / "assets").empty()) return FileKind::Asset;
    if (!below(file, root / "resources").empty()) return FileKind::Template;
    if (normal(file) == normal(ContentPaths::buildListFile())) return FileKind::BuildList;
    if (!below(file, root).empty()) return FileKind::Scene;
    return kindByShape(file);
}

// The content rules of every component's type (and its bases), said as "<Type> on '<object>': fault".
void checkContentRules(const Document& doc, ContentErrors& errors) {
    for (const DocumentComponent& component : doc.components) {
        std::vector<std::string> faults;
        // Runs from the concrete type up through its bases, so an inherited rule still applies.
        // Its faults are reported under the concrete type's name.
        for (const TypeInfo* t = component.type; t; t = t->baseType())
            if (t->contentRule) t->contentRule(component, faults);
        const std::string& object = doc.objects[static_cast<std::size_t>(component.object)].name;
        for (const std::string& fault : faults)
            errors.push_back({doc.file, "", fmt::format("{} on '{}': {}", component.type->name, object, fault)});
    }
}

void validateDocument(const fs::path& file, DocumentKind kind, ContentErrors& errors) {
    // Content rules need a complete document, so they are skipped when parsing yields none; the
    // parser has the error list to report why.
    if (const auto doc = DocumentParser::parseFile(file, kind, errors, ParseContext::RangeFaults::Refuse))
        checkContentRules(*doc, errors);
}

void validateFile(const fs::path& file, ContentErrors& errors) {
    switch (kindOf(file)) {
    case FileKind::Scene:
        validateDocument(file, DocumentKind::Scene, errors);
        break;
    case FileKind::Template:
        validateDocument(file, DocumentKind::Template, errors);
        break;
    case FileKind::BuildList: {
        std::vector<std::string> names;
        BuildList::read(file, names, errors);
        break;
    }
    case FileKind::Asset: {
        // The asset is named by its path below assets without the extension, with forward slashes
        // on every platform: assets/audio/hit.json becomes "audio/hit". Outside that folder the
        // bare file name serves.
        fs::path path = below(file, ContentPaths::root() / "assets");
        if (path.empty()) path = file.filename();
        path.replace_extension();
        Assets::parseFile(file, path.generic_string(), errors);
        break;
    }
    }
}

// The .json files under folder. A link leading out of the content root is an error, not a file.
void collectJson(const fs::path& folder, std::vector<fs::path>& files, ContentErrors& errors) {
    std::error_code ec;
    // The error_code overloads keep an unreadable or missing folder from throwing; the walk just
    // ends. The checks in the body reuse ec, but increment resets it before the condition reads
    // it. Linked directories are not descended into.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_symlink(ec)) {
            // An empty answer means the link stays inside the root; it then goes through the same
            // regular-file test, which follows the link.
            if (std::string outside = ContentPaths::checkInside(it->path()); !outside.empty()) {
                errors.push_back({ContentPaths::display(it->path()), "", std::move(outside)});
                continue;
            }
        }
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
}

// settings.json: one object of string values; a value that names an address is a web address.
void validateSettings(const fs::path& file, ContentErrors& errors) {
    ParseContext ctx(ContentPaths::display(file), errors);
    std::string text;
    JsonArena arena;
    Json doc;
    if (!ctx.readFile(file.string(), text) || !ctx.parseJson(text, doc)) return;
    if (!doc.is_object()) return ctx.expected("an object of settings (\"name\": \"value\")", doc);
    for (const auto& [key, value] : doc.items()) {
        auto scope = ctx.at(key);
        if (!value.is_string()) {
            ctx.expected("a string", value);
            continue;
        }
        const std::string& v = value.get_ref<const std::string&>();
        // A value without "://" is taken as plain text. The prefixes are case-sensitive, and a
        // value refused here is not tested for control characters as well. That test takes
        // unsigned char so that UTF-8 bytes from 0x80 up don't turn negative and pass for control
        // codes.
        if (v.find("://") != std::string::npos && !v.starts_with("https://") && !v.starts_with("http://"))
            ctx.error(fmt::format("expected an http or https address, got '{}'", v));
        else if (std::any_of(v.begin(), v.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
            ctx.error("a setting holds no control characters");
    }
}

// The whole content root: its documents, the build list, the settings and what the game loads by path.
void collectRoot(std::vector<fs::path>& files, ContentErrors& errors, const std::vector<RequiredTemplate>& required) {
    const fs::path& root = ContentPaths::root();
    std::error_code ec;
    // Stops here, since without a root every later check would add its own missing-file error.
    if (!fs::is_directory(root, ec)) {
        errors.push_back({ContentPaths::display(root), "", "content root not found"});
        return;
    }
    for (const char* folder : {"scenes", "resources", "assets"}) collectJson(root / folder, files, errors);
    const fs::path buildList = ContentPaths::buildListFile();
    if (!fs::is_regular_file(buildList, ec))
        errors.push_back({ContentPaths::display(buildList), "", "build list not found: the game has no scenes to start"});
    for (const RequiredTemplate& r : required) {
        const fs::path file = ContentPaths::resourceFile(r.path);
        if (!fs::is_regular_file(file, ec))
            errors.push_back(
                {ContentPaths::display(file), "", fmt::format("template '{}' not found ({} loads it)", r.path, r.neededBy)});
    }
}

} // namespace

int validateContent(const std::vector<std::string>& paths, std::ostream& out,
                    const std::function<std::vector<RequiredTemplate>()>& required) {
    // The document and asset caches are an engine's; a command-line check runs in one of its own.
    std::optional<Engine> own;
    // Declared at function scope so that it outlives all parsing below; a current engine is reused
    // instead.
    if (!Engine::hasCurrent()) own.emplace();
    ContentErrors errors;
    std::vector<fs::path> files;
    std::error_code ec;
    if (paths.empty()) collectRoot(files, errors, required ? required() : std::vector<RequiredTemplate>{});
    for (const std::string& p : paths) {
        // The .json filter applies to folders; a file named directly is checked whatever its
        // extension.
        if (fs::is_directory(p, ec))
            collectJson(p, files, errors);
        else if (fs::exists(p, ec))
            files.emplace_back(p);
        else
            errors.push_back({p, "", "no such file or folder"});
    }
    // unique drops adjacent duplicates, so sorting must come first; it also makes the report
    // independent of directory order. Paths compare by spelling: "a.json" and "./a.json" both
    // stay.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    std::size_t failed = 0;
    for (const fs::path& file : files) {
        const std::size_t before = errors.size();
        validateFile(file, errors);
        // Adds 0 or 1, so a file with three errors counts once.
        failed += errors.size() > before;
    }
    // settings.json sits outside the three searched folders, so it is added by hand, and just for
    // a full run.
    if (const fs::path settings = ContentPaths::root() / "settings.json"; paths.empty() && fs::is_regular_file(settings, ec)) {
        const std::size_t before = errors.size();
        validateSettings(settings, errors);
        files.push_back(settings);
        failed += errors.size() > before;
    }
    for (const ContentError& e : errors) out << e.format() << '\n';
    if (errors.empty())
        out << fmt::format("{} content files checked, no errors\n", files.size());
    else
        out << fmt::format("{} content files checked, {} with errors, {} errors\n", files.size(), failed, errors.size());
    // Decided by errors, not failed: a missing path given alone yields 0 files, 0 with errors and
    // 1 error, and still returns 1.
    return errors.empty() ? 0 : 1;
}

} // namespace engine
