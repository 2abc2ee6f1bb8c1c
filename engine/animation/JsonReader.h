#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Reads the fields of an animation document and keeps the first problem as
// "<JSON pointer>: <what was wrong>", so a designer can find the faulty value.
class JsonReader {
public:
    using json = nlohmann::json;

    explicit JsonReader(std::string& error) : error_(&error) {}

    bool ok() const { return error_->empty(); }
    // Records the problem (only the first one is kept) and returns false.
    bool fail(const std::string& pointer, const std::string& what);

    static std::string child(const std::string& pointer, std::string_view key);
    static std::string child(const std::string& pointer, std::size_t index);

    // Every key of `object` must be one of `allowed`.
    bool onlyKeys(const json& object, const std::string& pointer, std::initializer_list<std::string_view> allowed);

    // Member readers: a missing optional member leaves `out` as it is; a member of the wrong
    // type, or a missing required one, is an error.
    bool number(const json& object, const std::string& pointer, const char* key, float& out, bool required = false);
    bool integer(const json& object, const std::string& pointer, const char* key, int& out, bool required = false);
    bool boolean(const json& object, const std::string& pointer, const char* key, bool& out, bool required = false);
    bool string(const json& object, const std::string& pointer, const char* key, std::string& out, bool required = false);
    // Null when absent (and not required) or of the wrong type (then an error is recorded).
    const json* array(const json& object, const std::string& pointer, const char* key, bool required = false);
    const json* object(const json& object, const std::string& pointer, const char* key, bool required = false);

    bool expectObject(const json& value, const std::string& pointer);

private:
    const json* member(const json& object, const std::string& pointer, const char* key, bool required);

    std::string* error_;
};

// Short description of a JSON value's type for error messages ("a string", "an array").
const char* jsonTypeName(const nlohmann::json& value);

} // namespace engine
