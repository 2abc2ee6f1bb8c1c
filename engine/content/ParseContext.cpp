#include "engine/content/ParseContext.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

// Deepest bracket nesting of JSON text, ignoring brackets inside strings.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char ch : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return deepest;
}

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
    ++count_;
    if (count_ > kMaxErrors) return;
    if (count_ == kMaxErrors) message = "too many errors; the rest of this file is not reported";
    errors_->push_back(ContentError{file_, std::move(pointer), std::move(message)});
}

void ParseContext::expected(std::string_view what, const Json& got) {
    error(fmt::format("expected {}, got {}", what, typeName(got)));
}

ParseContext::Scope::Scope(ParseContext& ctx, std::string_view key) : ctx_(&ctx), length_(ctx.pointer_.size()) {
    ctx.pointer_ += '/';
    appendEscaped(ctx.pointer_, key);
}

ParseContext::Scope::Scope(ParseContext& ctx, std::size_t index) : ctx_(&ctx), length_(ctx.pointer_.size()) {
    ctx.pointer_ += '/';
    ctx.pointer_ += std::to_string(index);
}

bool ParseContext::parseJson(std::string_view text, Json& out) {
    if (nestingDepth(text) > kMaxDepth) {
        error(fmt::format("nesting deeper than {} levels", kMaxDepth));
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        std::string_view what = e.what();
        if (auto tag = what.find("] "); what.starts_with("[json.") && tag != std::string_view::npos) what.remove_prefix(tag + 2);
        error(fmt::format("not valid JSON: {}", what));
        return false;
    }
    return true;
}

bool ParseContext::readFile(const std::string& path, std::string& out) {
    std::error_code ec;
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
