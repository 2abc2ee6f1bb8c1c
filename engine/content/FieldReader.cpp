/*
 * Turns JSON values into FieldValues, choosing a routine by the field's kind and recursing through
 * lists and records. A value that does not fit is reported to the ParseContext and makes the read
 * return false, while sibling elements and members are still read so that one pass collects their
 * errors as well. Ranges are checked after the plain read, and just for declared fields.
 * References cannot be looked up yet, so a reference gets an empty slot and a RefRequest that is
 * matched to it by number; assets, in contrast, are loaded on the spot.
 */
#include "engine/content/FieldReader.h"

#include "engine/content/AssetTypes.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string enumNames(const EnumInfo& info) {
    std::string names;
    for (const auto& [name, value] : info.values) names += (names.empty() ? "" : ", ") + name;
    return names;
}

} // namespace

// Checks the kind alone, without the range of a declared field. List elements come through here
// directly, which is why inRange() visits them afterwards.
bool FieldReader::read(const Json& j, const FieldType& type, FieldValue& out) {
    switch (type.kind) {
    case FieldKind::Int:
        return readInt(j, out.number);
    case FieldKind::UInt:
        return readLayerMask(j, out.number);
    case FieldKind::Float: {
        float f = 0;
        if (!readFloat(j, f)) return false;
        out.number = f;
        return true;
    }
    case FieldKind::Bool:
        if (!j.is_boolean()) return ctx_->failExpected("bool", j);
        out.flag = j.get<bool>();
        return true;
    case FieldKind::String:
        if (!j.is_string()) return ctx_->failExpected("string", j);
        out.text = j.get<std::string>();
        return true;
    case FieldKind::Enum:
        return readEnum(j, type, out.number);
    case FieldKind::Vec2:
        return readVector(j, 2, out.vector);
    case FieldKind::Vec3:
        return readVector(j, 3, out.vector);
    case FieldKind::Vec4:
        return readVector(j, 4, out.vector);
    case FieldKind::Quat:
        return readRotation(j, out.rotation);
    case FieldKind::ObjectRef:
        if (!readReference(j, RefRequest::Want::Object, &type, out.ref)) return false;
        // A null reference gets slot -1, and the flag makes FieldBinder::write leave the field
        // alone.
        out.null = out.ref < 0;
        return true;
    case FieldKind::ComponentRef:
        if (!readReference(j, RefRequest::Want::Component, &type, out.ref)) return false;
        out.null = out.ref < 0;
        return true;
    case FieldKind::Template:
        return readTemplate(j, out);
    case FieldKind::Asset:
        return readAsset(j, type, out);
    case FieldKind::Events:
        return readEvents(j, out);
    case FieldKind::List:
        return readList(j, type, out);
    case FieldKind::Struct:
        return readStruct(j, type, out);
    }
    return false;
}

// The range is looked at only after a successful read, since a failed one may leave no usable
// number in out.
bool FieldReader::read(const Json& j, const FieldInfo& field, FieldValue& out) {
    return read(j, *field.type, out) && (!field.bounded() || inRange(field, out));
}

// Applies a field's limits to a number, or to the numbers in a list of Int or Float. Other kinds
// pass unchecked here; the members of a record were already held to their own limits when
// readMembers() read them.
bool FieldReader::inRange(const FieldInfo& field, FieldValue& value) {
    const FieldKind kind = field.type->kind;
    if (kind == FieldKind::Int || kind == FieldKind::Float) return holdInRange(field, value.number);
    if (kind == FieldKind::List && field.type->element &&
        (field.type->element->kind == FieldKind::Int || field.type->element->kind == FieldKind::Float)) {
        bool ok = true;
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            auto scope = ctx_->at(i);
            // The call stands before "&& ok" so that it still runs after an earlier failure; the
            // other way round, later elements would be neither clamped nor reported.
            ok = holdInRange(field, value.items[i].number) && ok;
        }
        return ok;
    }
    return true;
}

// Both ends belong to the range. With limits 0 to 10, a 12 is either an error or, when clamping,
// becomes 10 with a warning and counts as a success.
bool FieldReader::holdInRange(const FieldInfo& field, double& number) {
    if (number >= field.min && number <= field.max) return true;
    const std::string message = fmt::format("expected a number from {} to {}, got {}", field.min, field.max, number);
    if (ctx_->rangeFaults() == ParseContext::RangeFaults::Refuse) return ctx_->fail(message);
    const double held = std::clamp(number, field.min, field.max);
    log::warn("{}: {}: {}; using {}", ctx_->file(), ctx_->pointer(), message, held);
    number = held;
    return true;
}

bool FieldReader::readInt(const Json& j, double& out) {
    // Unsigned has to be tested first, because the JSON library's is_number_integer() is also true
    // for unsigned numbers. A value above the int64 range would otherwise be converted to a wrong
    // signed number before the comparison.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT_MAX)) return ctx_->fail(fmt::format("expected int, got {} (out of range)", u));
        out = static_cast<double>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (i < INT_MIN || i > INT_MAX) return ctx_->fail(fmt::format("expected int, got {} (out of range)", i));
        out = static_cast<double>(i);
        return true;
    }
    if (j.is_number_float()) {
        // 3.0 is an int as far as a designer is concerned; 3.5 is not.
        const double d = j.get<double>();
        // The limits matter as much as the whole-number test: 3e9 has no fraction but does not fit
        // an int, and the later cast from double would be undefined.
        if (std::isfinite(d) && d == std::floor(d) && d >= INT_MIN && d <= INT_MAX) {
            out = d;
            return true;
        }
        return ctx_->fail(fmt::format("expected int, got {}", d));
    }
    return ctx_->failExpected("int", j);
}

// No shipped quantity (metres, seconds, speeds, sizes) comes near a million; anything beyond is a
// slip of the keyboard that would turn into infinities downstream.
constexpr double kMaxContentFloat = 1e6;

// The limit is tested on the double, before narrowing, because a value such as 1e39 does not fit a
// float. Exactly 1e6 or -1e6 is accepted.
bool FieldReader::readFloat(const Json& j, float& out) {
    if (!j.is_number()) return ctx_->failExpected("number", j);
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kMaxContentFloat)
        return ctx_->fail(fmt::format("expected a number from -1e6 to 1e6, got {} (out of range)", d));
    out = static_cast<float>(d);
    return true;
}

// size also indexes kShapes, so it must be 2, 3 or 4. Just the first size components of out are
// written; the caller's values stay in the rest.
bool FieldReader::readVector(const Json& j, int size, Vec4& out) {
    static constexpr const char* kShapes[] = {"", "", "[x, y]", "[x, y, z]", "[x, y, z, w]"};
    if (!j.is_array() || j.size() != static_cast<std::size_t>(size)) {
        const std::string what = fmt::format("an array of {} numbers {}", size, kShapes[size]);
        if (j.is_array()) return ctx_->fail(fmt::format("expected {}, got {} elements", what, j.size()));
        return ctx_->failExpected(what, j);
    }
    bool ok = true;
    for (int i = 0; i < size; ++i) {
        auto scope = ctx_->at(static_cast<std::size_t>(i));
        ok = readFloat(j[static_cast<std::size_t>(i)], out[i]) && ok;
    }
    return ok;
}

// Accepts the mask itself or a list of layer numbers. [0, 3] sets bits 0 and 3 and gives 9, the
// same as writing 9; repeated layers change nothing, and an empty list gives 0. A double holds any
// 32-bit mask exactly, so storing it in out loses nothing.
bool FieldReader::readLayerMask(const Json& j, double& out) {
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<std::int64_t>() >= 0)) {
        const auto u = j.get<std::uint64_t>();
        if (u > 0xFFFFFFFFu) return ctx_->fail(fmt::format("expected a 32-bit layer mask, got {}", u));
        out = static_cast<double>(u);
        return true;
    }
    if (!j.is_array()) return ctx_->failExpected("a layer mask (a number or a list of layer numbers 0..31)", j);
    std::uint32_t mask = 0;
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx_->at(i);
        double layer = 0;
        if (!readInt(j[i], layer)) {
            ok = false;
        } else if (layer < 0 || layer > 31) {
            ctx_->error(fmt::format("expected a layer number 0..31, got {}", layer));
            ok = false;
        } else {
            mask |= 1u << static_cast<int>(layer);
        }
    }
    out = mask;
    return ok;
}

// Accepts a registered name, matched exactly, or a number. Without registered names, a name is
// refused and any int is taken; with them, the number must equal one of the listed values. Numbers
// pass through readInt(), so 2.0 works like 2.
bool FieldReader::readEnum(const Json& j, const FieldType& type, double& out) {
    const EnumInfo* info = FieldTypes::instance().findEnum(type.type);
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        if (!info) return ctx_->fail(fmt::format("'{}': this enumeration has no registered names; use its number", name));
        for (const auto& [valueName, value] : info->values) {
            if (valueName != name) continue;
            out = value;
            return true;
        }
        return ctx_->fail(fmt::format("'{}' is not a value of {} (expected one of {})", name, info->name, enumNames(*info)));
    }
    if (!j.is_number()) return ctx_->failExpected(info ? fmt::format("a {} name or number", info->name) : "an enum number", j);
    if (!readInt(j, out)) return false;
    if (!info) return true;
    for (const auto& [valueName, value] : info->values)
        if (value == out) return true;
    return ctx_->fail(fmt::format("{} is not a value of {} (expected one of {})", out, info->name, enumNames(*info)));
}

bool FieldReader::readRotation(const Json& j, Quat& out) {
    Vec4 euler{0.0f};
    // Tested ahead of readVector() so that a value of the wrong type gets a message about Euler
    // degrees. An array of the wrong length is left to readVector().
    if (!j.is_array()) return ctx_->failExpected("a rotation as Euler degrees [x, y, z]", j);
    if (!readVector(j, 3, euler)) return false;
    out = fromEuler(Vec3(euler));
    return true;
}

// Records a reference for later resolution and returns its slot number, or -1 for null. Null is
// accepted before requests_ is examined, so a reader without a request list can still read null
// references.
bool FieldReader::readReference(const Json& j, RefRequest::Want want, const FieldType* type, int& slot) {
    slot = -1;
    if (j.is_null()) return true;
    if (!j.is_object() || !j.contains("ref")) return ctx_->failExpected("a reference {\"ref\": \"<id>\"} or null", j);
    bool ok = true;
    RefRequest request;
    for (const auto& [key, value] : j.items()) {
        auto scope = ctx_->at(key);
        if (key == "ref" || key == "component") {
            if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
                ctx_->expected(key == "ref" ? "an id (a non-empty string)" : "a component type name", value);
                ok = false;
            } else {
                (key == "ref" ? request.id : request.componentType) = value.get<std::string>();
            }
        } else {
            ctx_->error(fmt::format("unknown key '{}' in a reference (expected \"ref\" and optionally \"component\")", key));
            ok = false;
        }
    }
    // Placed after the key loop, so mistakes inside the reference are reported as well, and ahead
    // of any use of slots_ or requests_.
    if (!requests_) return ctx_->fail("this file cannot refer to scene objects");
    if (!ok) return false;
    request.want = want;
    request.field = type;
    // The pointer is stored because the request outlives the current scopes; an error found during
    // resolution can then still name this place.
    request.pointer = ctx_->pointer();
    // The slot number is the index the new entry is about to get: with four slots present it is 4,
    // and emplace_back() then creates slots_[4]. Taking the size after the insertion would point
    // one past it.
    request.slot = static_cast<int>(slots_->size());
    slots_->emplace_back();
    requests_->push_back(std::move(request));
    slot = requests_->back().slot;
    return true;
}

// check() returns an empty string for an acceptable path. out is assigned before the check, so it
// holds the refused path after a failure. Callers deal with null themselves beforehand.
bool FieldReader::readPath(const Json& j, std::string_view what, std::string& out) {
    if (!j.is_string()) return ctx_->failExpected(fmt::format("{} (a content path string) or null", what), j);
    out = j.get<std::string>();
    if (std::string problem = ContentPaths::check(out); !problem.empty())
        return ctx_->fail(fmt::format("{}: '{}'", problem, out));
    return true;
}

bool FieldReader::readTemplate(const Json& j, FieldValue& out) {
    out.null = j.is_null();
    if (out.null) return true;
    if (!readPath(j, "a template path", out.text)) return false;
    const auto file = ContentPaths::resourceFile(out.text);
    std::error_code ec;
    // The error_code overload reports a file system failure as false instead of throwing, so it
    // ends in the same "not found" message.
    if (!std::filesystem::is_regular_file(file, ec))
        return ctx_->fail(fmt::format("template '{}' not found (expected {})", out.text, ContentPaths::display(file)));
    if (std::string outside = ContentPaths::checkInside(file); !outside.empty())
        return ctx_->fail(fmt::format("template '{}': {}", out.text, outside));
    return true;
}

// Loads the asset while parsing, so a missing or broken file is reported at the field that names
// it. The loaded asset stays in out.asset, from where FieldBinder passes it to the field along
// with the path.
bool FieldReader::readAsset(const Json& j, const FieldType& type, FieldValue& out) {
    out.null = j.is_null();
    if (out.null) return true;
    if (!readPath(j, "an asset path", out.text)) return false;
    std::string problem;
    out.asset = Assets::loadAny(out.text, &problem);
    if (!out.asset) return ctx_->fail(problem);
    if (type.acceptsAsset && !type.acceptsAsset(out.asset.get())) {
        // Both lookups serve the message alone; a type without a registered name falls back to
        // general wording.
        const AssetTypeInfo* want = AssetTypes::instance().find(type.type);
        const Asset& loaded = *out.asset;
        const AssetTypeInfo* got = AssetTypes::instance().find(std::type_index(typeid(loaded)));
        return ctx_->fail(fmt::format("expected {} asset, '{}' is {}",
                                      want ? ParseContext::withArticle(want->name) : "another kind of", out.text,
                                      got ? ParseContext::withArticle(got->name) : "of another type"));
    }
    return true;
}

// Null reads as a list without entries, not as a null value.
bool FieldReader::readEvents(const Json& j, FieldValue& out) {
    if (j.is_null()) return true;
    if (!j.is_array()) return ctx_->failExpected("an event list (an array of {\"target\", \"operation\", \"arg\"})", j);
    bool ok = true;
    out.events.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx_->at(i);
        ok = readEvent(j[i], out.events[i]) && ok;
    }
    return ok;
}

// Checks an entry's shape and attaches the operation and argument to the target's request, because
// whether they suit the target can be judged only once the target is known.
bool FieldReader::readEvent(const Json& j, EventCall& out) {
    if (!j.is_object()) return ctx_->failExpected("an event entry {\"target\", \"operation\", \"arg\"}", j);
    bool ok = true;
    std::string operationPointer, argumentPointer;
    std::optional<ArgKind> argument;
    const Json* target = nullptr;
    for (const auto& [key, value] : j.items()) {
        auto scope = ctx_->at(key);
        if (key == "target") {
            // Remembered here and read after the loop, whatever the order of the keys. An object
            // argument adds a request of its own, and the target's must come last for
            // requests_->back() to find it.
            target = &value;
        } else if (key == "operation") {
            // Set before the value is checked, since an empty pointer later means that the key was
            // absent. A malformed operation thus gets one error, not a second one saying it is
            // missing.
            operationPointer = ctx_->pointer();
            if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
                ctx_->expected("an operation name", value);
                ok = false;
            } else {
                out.operation = value.get<std::string>();
            }
        } else if (key == "arg") {
            argumentPointer = ctx_->pointer();
            ArgKind kind = ArgKind::None;
            if (readArgument(value, out, kind))
                argument = kind;
            else
                ok = false;
        } else {
            ctx_->error(fmt::format("unknown key '{}' in an event entry (expected \"target\", \"operation\", \"arg\")", key));
            ok = false;
        }
    }
    if (!target) return ctx_->fail("event entry has no \"target\"");
    if (operationPointer.empty()) return ctx_->fail("event entry has no \"operation\"");
    {
        // The target's pointer, so its errors point at it.
        auto scope = ctx_->at("target");
        if (!readReference(*target, RefRequest::Want::Target, nullptr, out.target)) return false;
    }
    // A null target adds no request, so back() would be some other reference, such as this entry's
    // object argument, or nothing at all. Returning here keeps that request from being altered.
    if (out.target < 0) return ok;
    RefRequest& request = requests_->back();
    if (!ok) {
        // The entry is reported already; only check that its target exists.
        request.want = RefRequest::Want::Any;
        return false;
    }
    // An unset argument tells apart an entry without "arg" from one that has it.
    request.operation = out.operation;
    request.operationPointer = operationPointer;
    request.argument = argument;
    request.argumentPointer = argumentPointer;
    return true;
}

// The single key names the argument's type, as in {"int": 5}, which stores the int 5 and sets kind
// to Int. kind is changed only on success.
bool FieldReader::readArgument(const Json& j, EventCall& out, ArgKind& kind) {
    if (!j.is_object() || j.size() != 1)
        return ctx_->failExpected(
            "one argument: {\"int\": n}, {\"float\": x}, {\"string\": s}, {\"bool\": b} or {\"object\": ref}", j);
    const auto only = j.begin();
    const std::string& key = only.key();
    const Json& value = only.value();
    auto scope = ctx_->at(key);
    if (key == "int") {
        double n = 0;
        if (!readInt(value, n)) return false;
        out.argument = static_cast<int>(n);
        kind = ArgKind::Int;
    } else if (key == "float") {
        float f = 0;
        if (!readFloat(value, f)) return false;
        out.argument = f;
        kind = ArgKind::Float;
    } else if (key == "string") {
        if (!value.is_string()) return ctx_->failExpected("string", value);
        out.argument = value.get<std::string>();
        kind = ArgKind::String;
    } else if (key == "bool") {
        if (!value.is_boolean()) return ctx_->failExpected("bool", value);
        out.argument = value.get<bool>();
        kind = ArgKind::Bool;
    } else if (key == "object") {
        if (!readReference(value, RefRequest::Want::Any, nullptr, out.objectArgument)) return false;
        // An empty reference stands in until the object exists; FieldBinder::writeEvents replaces
        // it when objectArgument is a slot number, and leaves it empty for null.
        out.argument = Ref<Object>();
        kind = ArgKind::Object;
    } else {
        return ctx_->fail(fmt::format("unknown argument kind '{}' (expected int, float, string, bool or object)", key));
    }
    return true;
}

// Items are sized up front so that item i matches JSON element i. An element that fails keeps its
// place, and the list as a whole returns false.
bool FieldReader::readList(const Json& j, const FieldType& type, FieldValue& out) {
    if (!j.is_array()) return ctx_->failExpected(fmt::format("a list (array) of {}", fieldKindName(type.element->kind)), j);
    bool ok = true;
    out.items.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx_->at(i);
        ok = read(j[i], *type.element, out.items[i]) && ok;
    }
    return ok;
}

bool FieldReader::readStruct(const Json& j, const FieldType& type, FieldValue& out) {
    const StructInfo* info = FieldTypes::instance().findStruct(type.type);
    if (!info) return ctx_->fail("this record type is not registered (registerStruct)");
    // Nested records and lists of records come back here through read(), so each level is checked
    // against its own declared fields.
    return readMembers(j, info->fields, info->name, out);
}

// Fills members and items in step: both grow together and only for a member that was read
// successfully, which FieldBinder relies on when it pairs them by index. Declared fields missing
// from the JSON are no error. The stored pointers lead into fields, so that vector must outlive
// out and must not reallocate.
bool FieldReader::readMembers(const Json& j, const std::vector<FieldInfo>& fields, std::string_view owner, FieldValue& out) {
    if (!j.is_object()) return ctx_->failExpected(fmt::format("{} fields (an object)", owner), j);
    bool ok = true;
    out.members.reserve(j.size());
    out.items.reserve(j.size());
    for (const auto& [key, value] : j.items()) {
        auto scope = ctx_->at(key);
        const FieldInfo* field = nullptr;
        for (const FieldInfo& f : fields)
            if (f.name == key) field = &f;
        if (!field) {
            // Reported without leaving the loop, so several misspelt names show up in one pass.
            ctx_->error(fmt::format("{} has no field '{}'", owner, key));
            ok = false;
            continue;
        }
        FieldValue member;
        // This overload takes the declared field, so a member's range is enforced at any depth of
        // nesting.
        if (!read(value, *field, member)) {
            ok = false;
            continue;
        }
        out.members.push_back(field);
        out.items.push_back(std::move(member));
    }
    return ok;
}

} // namespace engine
