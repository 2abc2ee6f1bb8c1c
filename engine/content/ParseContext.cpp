/*
 * Collects the errors of one content file, each with a JSON pointer to the value at fault, and
 * reads and parses the file so that those failures land in the same list. Live Scopes maintain
 * steps_ as the path to the current value, and pointer turns that path into text when an error is
 * raised.
 */
#include "engine/content/ParseContext.h"

#include "engine/content/JsonText.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

// JSON pointers reserve both characters: "a/b~c" becomes "a~1b~0c".
void appendEscaped(std::string& out, std::string_view key) {
    for (char ch : key) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
}

} // namespace

void ParseContext::errorAt(std::string pointer, std::string message) {
    // Counting continues past the limit, so errorCount gives the full total. The 100th error is
    // replaced by the notice, leaving at most 99 real messages.
    ++count_;
    if (count_ > kMaxErrors) return;
    if (count_ == kMaxErrors) message = "too many errors; the rest of this file is not reported";
    errors_->push_back(ContentError{file_, std::move(pointer), std::move(message)});
}

void ParseContext::expected(std::string_view what, const Json& got) {
    error(fmt::format("expected {}, got {}", what, typeName(got)));
}

std::string ParseContext::pointer() const {
    std::string out;
    for (const Step& step : steps_) {
        out += '/';
        if (step.index > 0)
            out += std::to_string(step.index - 1);
        else
            appendEscaped(out, step.key);
    }
    return out;
}

bool ParseContext::parseJson(std::string_view text, Json& out) {
    std::string problem;
    switch (JsonText::parse(text, out, problem, kMaxDepth)) {
    case JsonText::Result::Ok:
        return true;
    case JsonText::Result::TooDeep:
        // Text nested too deeply may still be well-formed, so this message goes out without the
        // "not valid JSON" prefix.
        error(std::move(problem));
        return false;
    case JsonText::Result::Invalid:
        break;
    }
    error(fmt::format("not valid JSON: {}", problem));
    return false;
}

bool ParseContext::readFile(const std::string& path, std::string& out) {
    std::error_code ec;
    // With an error code passed in, a failed query yields false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error(std::filesystem::exists(path, ec) ? "not a regular file" : "file not found");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error("cannot read the file");
        return false;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the failbit of `text`, but the result is still the
    // empty string and counts as success.
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

std::string ParseContext::withArticle(std::string_view name) {
    const bool vowel = !name.empty() && std::string_view("AEIOUaeiou").find(name.front()) != std::string_view::npos;
    return fmt::format("{} {}", vowel ? "an" : "a", name);
}

const char* ParseContext::typeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "integer";
    case Json::value_t::number_float:
        return "number";
    case Json::value_t::string:
        return "string";
    case Json::value_t::array:
        return "array";
    case Json::value_t::object:
        return "object";
    default:
        return "value";
    }
}

} // namespace engine
