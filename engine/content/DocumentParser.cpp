/*
 * Reads JSON text into a Document, checking every shape on the way so that building needs no
 * checks of its own. Objects and components go into flat lists that refer to each other by index,
 * while ids are gathered in one table; references are resolved against it after the whole text has
 * been read. Templates are fetched through ContentLibrary, which may start another parse inside
 * this one. Most faults are reported and reading goes on, so one run shows many of them, but a
 * single one is enough to withhold the document.
 */
#include "engine/content/DocumentParser.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPaths.h"
#include "engine/reflect/Registry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A field of the type or of one of its declared bases, with the class that declares it.
std::pair<const FieldInfo*, const TypeInfo*> findField(const TypeInfo& type, std::string_view name) {
    // Searches from the type itself up through its bases, so a field of the derived class hides
    // one of the same name further up. The declaring class is returned too, because the builder
    // needs it to find the field's address.
    for (const TypeInfo* t = &type; t; t = t->baseType())
        for (const FieldInfo& f : t->fields)
            if (f.name == name) return {&f, t};
    return {nullptr, nullptr};
}

std::string keyList(std::initializer_list<std::string_view> keys) {
    std::string out;
    for (std::string_view k : keys) out += fmt::format("{}\"{}\"", out.empty() ? "" : ", ", k);
    return out;
}

} // namespace

std::shared_ptr<Document> DocumentParser::parse(std::string_view text, const std::string& file, DocumentKind kind,
                                                ContentErrors& errors, ParseContext::RangeFaults ranges) {
    ParseContext ctx(file, errors);
    ctx.setRangeFaults(ranges);
    // Declared before root, so it is destroyed after it.
    JsonArena arena;
    Json root;
    if (!ctx.parseJson(text, root)) return nullptr;
    auto doc = std::make_shared<Document>();
    doc->file = file;
    DocumentParser parser(ctx, *doc);
    try {
        parser.readDocument(root, kind);
        // Only now are all ids known, which lets a reference name something further down the
        // document.
        ReferenceResolver(ctx, *doc, parser.ids_).resolve(parser.requests_);
    } catch (const std::exception& e) {
        // Every shape is checked before it is read, so this is a loader bug; still no crash.
        ctx.error(fmt::format("{}: {}", ParseContext::kInternalError, e.what()));
    }
    // Callers get either a fully read document or null, not one with parts left out.
    if (ctx.errorCount() > 0) return nullptr;
    return doc;
}

std::shared_ptr<Document> DocumentParser::parseFile(const std::filesystem::path& file, DocumentKind kind, ContentErrors& errors,
                                                    ParseContext::RangeFaults ranges) {
    const std::string shown = ContentPaths::display(file);
    // This context serves the reading of the file only; parse() makes its own with the same shown
    // name, so errors from both steps look alike.
    ParseContext ctx(shown, errors);
    std::string text;
    if (!ctx.readFile(file.string(), text)) return nullptr;
    return parse(text, shown, kind, errors, ranges);
}

void DocumentParser::checkKeys(const Json& j, std::initializer_list<std::string_view> known, std::string_view where) {
    for (const auto& [key, value] : j.items()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || key == k;
        if (ok) continue;
        // While the scope lives, errors point at the offending key instead of the object that
        // holds it.
        auto scope = ctx_->at(key);
        ctx_->error(fmt::format("unknown key '{}' in {} (expected {})", key, where, keyList(known)));
    }
}

void DocumentParser::readDocument(const Json& j, DocumentKind kind) {
    if (!j.is_object()) return ctx_->expected("a document {\"objects\": [...]}", j);
    checkKeys(j, {"objects"}, "a document");
    auto it = j.find("objects");
    if (it == j.end()) return ctx_->error("missing \"objects\"");
    auto scope = ctx_->at("objects");
    if (!it->is_array()) return ctx_->expected("an array of objects", *it);
    // Reported without stopping, so faults inside the objects come out in the same run.
    if (kind == DocumentKind::Template && it->size() != 1)
        ctx_->error(fmt::format("a template holds exactly one top-level object (its root), found {}", it->size()));
    for (std::size_t i = 0; i < it->size(); ++i) {
        auto item = ctx_->at(i);
        readObject((*it)[i], -1);
    }
}

void DocumentParser::readObject(const Json& j, int parent) {
    if (!j.is_object()) return ctx_->expected("an object", j);
    // Kept as an index, since reading children grows doc_->objects and can move its elements. For
    // A with children B and C, and D below B, the list is A, B, D, C with parents -1, 0, 1, 0.
    const int index = static_cast<int>(doc_->objects.size());
    doc_->objects.emplace_back();
    doc_->objects.back().parent = parent;
    if (parent < 0) ++doc_->rootCount;
    readObjectProperties(j, doc_->objects.back());
    if (auto it = j.find("template"); it != j.end()) {
        auto scope = ctx_->at("template");
        readInstance(*it, doc_->objects[static_cast<std::size_t>(index)]);
        if (auto o = j.find("overrides"); o != j.end()) {
            auto overrides = ctx_->at("overrides");
            readOverrides(*o, doc_->objects[static_cast<std::size_t>(index)]);
        }
        // These parts come from the template, and the builder does not read them from an instance,
        // so giving them here is an error and not a silent loss.
        for (const char* key : {"components", "children", "tag", "layer"})
            if (j.contains(key))
                ctx_->error(fmt::format("a template instance takes no \"{}\" (change the template, or wrap the instance)", key));
        return;
    }
    if (auto it = j.find("components"); it != j.end()) {
        auto scope = ctx_->at("components");
        if (!it->is_array()) {
            ctx_->expected("an array of components", *it);
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto item = ctx_->at(i);
                readComponent((*it)[i], index);
            }
        }
    }
    // Children last: they are appended after this object, which keeps parents first.
    if (auto it = j.find("children"); it != j.end()) {
        auto scope = ctx_->at("children");
        if (!it->is_array()) return ctx_->expected("an array of objects", *it);
        for (std::size_t i = 0; i < it->size(); ++i) {
            auto item = ctx_->at(i);
            readObject((*it)[i], index);
        }
    }
}

void DocumentParser::readInstance(const Json& j, DocumentObject& object) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) return ctx_->expected("a template content path", j);
    const std::string& path = j.get_ref<const std::string&>();
    // Collected apart, so this document gets one error that quotes the template's first one. A
    // null document without errors means its cache entry is still being filled. If A includes B
    // and B includes A, the inner request for A ends that way: B fails, and A then reports B with
    // B's message.
    ContentErrors inner;
    std::shared_ptr<const Document> doc = ContentLibrary::templateDocument(path, inner);
    if (!doc) {
        // A template that includes itself arrives here too: it is still being read.
        ctx_->error(fmt::format("template '{}' cannot be used here ({})", path,
                                inner.empty() ? "it includes itself" : inner.front().message));
        return;
    }
    object.instance = doc;
}

void DocumentParser::readOverrides(const Json& j, DocumentObject& object) {
    if (!j.is_object()) return ctx_->expected("overrides {\"<component id of the template>\": {fields}}", j);
    if (!object.instance) return; // the template itself failed, already reported
    const Document& source = *object.instance;
    for (const auto& [id, fields] : j.items()) {
        auto scope = ctx_->at(id);
        int found = -1;
        // Looks through the components written in the template's own document, on its root or on
        // objects below it. Those of a further instance nested in the template are not in this
        // list and cannot be named.
        for (std::size_t c = 0; c < source.components.size() && found < 0; ++c)
            if (source.components[c].id == id) found = static_cast<int>(c);
        if (found < 0) {
            ctx_->error(fmt::format("{} has no component with id '{}'", source.file, id));
            continue;
        }
        InstanceOverride entry{found, {}};
        // The template's component decides the type, so an override is checked just like the
        // fields of a component written out in full.
        readFields(fields, *source.components[static_cast<std::size_t>(found)].type, entry.fields);
        object.overrides.push_back(std::move(entry));
    }
}

void DocumentParser::readObjectProperties(const Json& j, DocumentObject& object) {
    checkKeys(j, {"id", "name", "active", "layer", "tag", "transform", "children", "components", "template", "overrides"},
              "an object");
    if (j.contains("overrides") && !j.contains("template")) {
        auto scope = ctx_->at("overrides");
        ctx_->error("only a template instance takes \"overrides\"");
    }
    // Presence is noted apart from the value, because the defaults cannot tell "not given" from
    // "given as the default". An instance without "name" keeps its template root's name and does
    // not become "GameObject".
    object.nameSet = j.contains("name");
    object.activeSet = j.contains("active");
    object.transformSet = j.contains("transform");
    // Works only while `object` is an element of doc_->objects, as it is when readObject() calls;
    // a separate DocumentObject would give a meaningless index.
    const int index = static_cast<int>(&object - doc_->objects.data());
    if (auto it = j.find("id"); it != j.end()) {
        auto scope = ctx_->at("id");
        // A component index of -1 makes the id stand for the object itself.
        readId(*it, RefSlot{index, -1}, object.id);
    }
    if (auto it = j.find("name"); it != j.end()) {
        auto scope = ctx_->at("name");
        readString(*it, object.name);
    }
    if (auto it = j.find("active"); it != j.end()) {
        auto scope = ctx_->at("active");
        readBool(*it, object.active);
    }
    if (auto it = j.find("tag"); it != j.end()) {
        auto scope = ctx_->at("tag");
        readString(*it, object.tag);
    }
    if (auto it = j.find("layer"); it != j.end()) {
        auto scope = ctx_->at("layer");
        double layer = 0;
        // The number arrives as a double and is narrowed only once it is known to fit: 31 is
        // stored, 32 is reported and the layer stays 0.
        if (reader_.readInt(*it, layer)) {
            if (layer < 0 || layer > 31)
                ctx_->error(fmt::format("expected a layer number 0..31, got {}", layer));
            else
                object.layer = static_cast<int>(layer);
        }
    }
    if (auto it = j.find("transform"); it != j.end()) {
        auto scope = ctx_->at("transform");
        readTransform(*it, object);
    }
}

// Each part is optional, and one that is missing or cannot be read leaves the object's default in
// place.
void DocumentParser::readTransform(const Json& j, DocumentObject& object) {
    if (!j.is_object()) return ctx_->expected("a transform {\"position\", \"rotation\", \"scale\"}", j);
    checkKeys(j, {"position", "rotation", "scale"}, "a transform");
    Vec4 v{0.0f};
    if (auto it = j.find("position"); it != j.end()) {
        auto scope = ctx_->at("position");
        if (reader_.readVector(*it, 3, v)) object.position = Vec3(v);
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        auto scope = ctx_->at("rotation");
        // Documents give rotation as three Euler angles; it is stored as a quaternion, the form
        // the builder writes.
        if (reader_.readVector(*it, 3, v)) object.rotation = fromEuler(Vec3(v));
    }
    if (auto it = j.find("scale"); it != j.end()) {
        auto scope = ctx_->at("scale");
        if (reader_.readVector(*it, 3, v)) object.scale = Vec3(v);
    }
}

void DocumentParser::readComponent(const Json& j, int object) {
    if (!j.is_object()) return ctx_->expected("a component {\"type\", \"fields\"}", j);
    checkKeys(j, {"type", "id", "enabled", "fields"}, "a component");
    DocumentComponent component;
    component.object = object;
    component.type = readComponentType(j);
    // A component that cannot be made still owns its id, so references to it add no second error.
    const int index = component.type ? static_cast<int>(doc_->components.size()) : kBrokenComponent;
    if (auto it = j.find("id"); it != j.end()) {
        auto scope = ctx_->at("id");
        readId(*it, RefSlot{object, index}, component.id);
    }
    // Without a type there is nothing to check the fields against, so the rest is skipped and the
    // component is not stored.
    if (!component.type) return;
    if (auto it = j.find("enabled"); it != j.end()) {
        auto scope = ctx_->at("enabled");
        readBool(*it, component.enabled);
    }
    if (auto it = j.find("fields"); it != j.end()) {
        auto scope = ctx_->at("fields");
        readFields(*it, *component.type, component.fields);
    }
    // The index was taken from the list's size before the component was added, so it is right only
    // if nothing else joins doc_->components in between. Object and list are updated together, in
    // document order.
    doc_->objects[static_cast<std::size_t>(object)].components.push_back(index);
    doc_->components.push_back(std::move(component));
}

const TypeInfo* DocumentParser::readComponentType(const Json& j) {
    auto it = j.find("type");
    // The comma operator runs the error report, then returns null.
    if (it == j.end()) return ctx_->error("missing \"type\""), nullptr;
    auto scope = ctx_->at("type");
    std::string name;
    if (!readString(*it, name)) return nullptr;
    const TypeInfo* type = Registry::instance().find(name);
    if (!type) return ctx_->error(fmt::format("unknown component type '{}'", name)), nullptr;
    // The builder calls both without a test: create makes the component, and self is needed to
    // reach its fields.
    if (!type->create || !type->self)
        return ctx_->error(fmt::format("component type '{}' cannot be created from content", name)), nullptr;
    return type;
}

// Only the fields named in the JSON are collected; the others keep what the component's own
// construction gave them.
void DocumentParser::readFields(const Json& j, const TypeInfo& type, std::vector<ComponentField>& out) {
    if (!j.is_object()) return ctx_->expected(fmt::format("{} fields (an object)", type.name), j);
    out.reserve(j.size());
    for (const auto& [key, value] : j.items()) {
        auto scope = ctx_->at(key);
        auto [field, owner] = findField(type, key);
        if (!field) {
            ctx_->error(fmt::format("{} has no field '{}'", type.name, key));
            continue;
        }
        ComponentField bound{field, owner, {}};
        // A value that does not fit its field is left out, and the loop goes on to the next key.
        if (reader_.read(value, *field, bound.value)) out.push_back(std::move(bound));
    }
}

void DocumentParser::readId(const Json& j, RefSlot slot, std::string& out) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) return ctx_->expected("an id (a non-empty string)", j);
    out = j.get<std::string>();
    // Objects and components share this table, so an object "door" and a component "door" in one
    // document clash. try_emplace keeps the first owner, and references go to that one while the
    // second is reported.
    auto [it, fresh] = ids_.try_emplace(out, slot);
    if (!fresh) ctx_->error(fmt::format("id '{}' is used twice in this document", out));
}

// Leaves `out` untouched on a mismatch, so an object's default name or tag stays. The result
// matters to readComponentType(), which cannot go on without a name; other callers rely on the
// reported error.
bool DocumentParser::readString(const Json& j, std::string& out) {
    if (!j.is_string()) return ctx_->failExpected("string", j);
    out = j.get<std::string>();
    return true;
}

bool DocumentParser::readBool(const Json& j, bool& out) {
    // Strict about the JSON type: 1 or "true" is an error, not a conversion.
    if (!j.is_boolean()) return ctx_->failExpected("bool", j);
    out = j.get<bool>();
    return true;
}

} // namespace engine
