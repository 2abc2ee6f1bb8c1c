/*
 * Reads typed fields from parsed JSON and reports the first problem through a string the caller
 * owns. The field readers look a key up with member, check its type and hand mismatches to fail,
 * while child extends the pointer on the way down. The error string is the only state: it must
 * start empty, since fail writes only then and ok tests just that. A caller may therefore keep
 * reading after a failure and check once at the end.
 */
#include "engine/animation/JsonReader.h"

#include <fmt/format.h>

namespace engine {

const char* jsonTypeName(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a number";
    // Reached by the library's binary and discarded values.
    default:
        return "an unsupported value";
    }
}

// An empty pointer means the whole document and is shown as "/". The constant false lets a check
// end with "return fail(...)".
bool JsonReader::fail(const std::string& pointer, const std::string& what) {
    if (error_->empty()) *error_ = (pointer.empty() ? std::string("/") : pointer) + ": " + what;
    return false;
}

// Applies the JSON Pointer escapes one character at a time, so an escape is not escaped again. The
// key "humanoid/Walk" under "/clips" gives "/clips/humanoid~1Walk", keeping its slash apart from
// the separators.
std::string JsonReader::child(const std::string& pointer, std::string_view key) {
    std::string out = pointer + "/";
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string JsonReader::child(const std::string& pointer, std::size_t index) { return pointer + "/" + std::to_string(index); }

// Stops at the first unknown key and lists the accepted ones in the message. Run expectObject
// first: asking an array's iterator for its key throws.
bool JsonReader::onlyKeys(const json& object, const std::string& pointer, std::initializer_list<std::string_view> allowed) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (std::string_view a : allowed) known = known || it.key() == a;
        if (!known) {
            std::string list;
            for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            return fail(child(pointer, it.key()), fmt::format("unknown field \"{}\" (expected one of: {})", it.key(), list));
        }
    }
    return true;
}

// Checks the value itself instead of a member of it, which suits the document root or an array
// element.
bool JsonReader::expectObject(const json& value, const std::string& pointer) {
    if (value.is_object()) return true;
    return fail(pointer, fmt::format("expected an object, found {}", jsonTypeName(value)));
}

// A missing key gives null and counts as an error only when required. The result points into the
// document, so it is valid only while that stays alive and unchanged.
const nlohmann::json* JsonReader::member(const json& object, const std::string& pointer, const char* key, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) fail(child(pointer, key), "required field is missing");
        return nullptr;
    }
    return &*it;
}

bool JsonReader::number(const json& object, const std::string& pointer, const char* key, float& out, bool required) {
    const json* v = member(object, pointer, key, required);
    // A missing optional field is a success, a missing required one a failure that member has
    // already recorded.
    if (!v) return !required;
    // Integers pass as well, so 3 is read as 3.0.
    if (!v->is_number()) return fail(child(pointer, key), fmt::format("expected a number, found {}", jsonTypeName(*v)));
    out = v->get<float>();
    return true;
}

bool JsonReader::integer(const json& object, const std::string& pointer, const char* key, int& out, bool required) {
    const json* v = member(object, pointer, key, required);
    if (!v) return !required;
    // Goes by how the number was written: 2 passes, 2.0 is stored as a float and is refused.
    if (!v->is_number_integer()) return fail(child(pointer, key), fmt::format("expected an integer, found {}", jsonTypeName(*v)));
    out = v->get<int>();
    return true;
}

bool JsonReader::boolean(const json& object, const std::string& pointer, const char* key, bool& out, bool required) {
    const json* v = member(object, pointer, key, required);
    if (!v) return !required;
    if (!v->is_boolean()) return fail(child(pointer, key), fmt::format("expected true or false, found {}", jsonTypeName(*v)));
    out = v->get<bool>();
    return true;
}

bool JsonReader::string(const json& object, const std::string& pointer, const char* key, std::string& out, bool required) {
    const json* v = member(object, pointer, key, required);
    if (!v) return !required;
    if (!v->is_string()) return fail(child(pointer, key), fmt::format("expected a string, found {}", jsonTypeName(*v)));
    out = v->get<std::string>();
    return true;
}

// Null can mean an absent optional field or an error; ok tells the two apart.
const nlohmann::json* JsonReader::array(const json& object, const std::string& pointer, const char* key, bool required) {
    const json* v = member(object, pointer, key, required);
    if (v && !v->is_array()) {
        fail(child(pointer, key), fmt::format("expected an array, found {}", jsonTypeName(*v)));
        return nullptr;
    }
    return v;
}

const nlohmann::json* JsonReader::object(const json& object, const std::string& pointer, const char* key, bool required) {
    const json* v = member(object, pointer, key, required);
    if (v && !v->is_object()) {
        fail(child(pointer, key), fmt::format("expected an object, found {}", jsonTypeName(*v)));
        return nullptr;
    }
    return v;
}

} // namespace engine
