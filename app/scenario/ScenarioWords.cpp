/*
 * Splits script lines into words and turns words into typed values. A quoted word carries its
 * opening quote along from tokenize, and the number readers refuse a word with that mark, which is
 * how text and numbers stay apart until unquote removes it. An object argument travels as a string
 * behind a marker, which objectArgument checks for and strips.
 */
#include "app/scenario/ScenarioWords.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {
// The leading control character keeps a quoted "object:Door" from passing for an object argument.
// The hex escape ends at the 'o'; a letter from a to f there would be read as part of it.
constexpr const char* kObjectMarker = "\x01object:";
}

bool tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // A # ends the line only where a word would begin; inside an unquoted word such as a#b
            // it is kept.
            break;
        } else if (c == '"') {
            // Starting with the mark means "" still yields a word, one character long, instead of
            // an empty one.
            std::string word = "\"";
            bool closed = false;
            for (++i; i < line.size();) {
                const char d = line[i++];
                if (d == '\\' && i < line.size()) {
                    // The character after a backslash is taken as it stands, so \n gives the
                    // letter n, not a line break.
                    word += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    word += d;
                }
            }
            if (!closed) return error = "unterminated quoted text", false;
            out.push_back(word);
        } else {
            const std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            out.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

bool isQuoted(const std::string& word) { return !word.empty() && word[0] == '"'; }
std::string unquote(const std::string& word) { return isQuoted(word) ? word.substr(1) : word; }

bool toDouble(const std::string& word, double& out) {
    if (word.empty() || isQuoted(word)) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // Stopping short of the end refuses 2.5s; the finite test refuses inf, nan and an overflow
    // such as 1e999. out has been written even when this returns false.
    return end == word.c_str() + word.size() && std::isfinite(out);
}

bool toFloat(const std::string& word, float& out) {
    double d = 0;
    // The range is tested before the cast, because converting a double beyond float range is
    // undefined.
    if (!toDouble(word, d) || std::abs(d) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(d);
    return true;
}

bool toInt(const std::string& word, int& out) {
    if (word.empty() || isQuoted(word)) return false;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && p == word.data() + word.size();
}

bool toCount(const std::string& word, long long& out) {
    if (word.empty() || isQuoted(word)) return false;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && p == word.data() + word.size() && out >= 0;
}

bool parseArgument(const std::string& word, engine::Value& out, std::string& error) {
    std::string kind, text = word;
    // A quoted word is not split, so "a:b" stays one piece of text.
    if (!isQuoted(word))
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            kind = word.substr(0, colon);
            text = word.substr(colon + 1);
        }
    int i = 0;
    float f = 0;
    // Int is tried before float, so a bare 3 is an int and 3.5 a float. A bare 3000000000 does not
    // fit 32 bits and becomes a float, while int:3000000000 is an error.
    if (kind == "int" || (kind.empty() && toInt(text, i))) {
        if (!toInt(text, i)) return error = "expected a whole number (32 bits) in " + word, false;
        out = i;
    } else if (kind == "float" || (kind.empty() && toFloat(text, f))) {
        if (!toFloat(text, f)) return error = "expected a number within float range in " + word, false;
        out = f;
    } else if (kind == "bool" || (kind.empty() && (text == "true" || text == "false"))) {
        if (text != "true" && text != "false") return error = "expected true or false in " + word, false;
        out = text == "true";
    } else if (kind == "string" || (kind.empty() && isQuoted(text))) {
        out = unquote(text);
    } else if (kind == "object") {
        out = kObjectMarker + text;
    } else {
        return error = "cannot read argument " + word + " (use int:, float:, bool:, string: or object:)", false;
    }
    return true;
}

std::string objectArgument(const engine::Value& value) {
    const auto* s = std::get_if<std::string>(&value);
    const std::string marker = kObjectMarker;
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    return s && s->rfind(marker, 0) == 0 ? s->substr(marker.size()) : std::string();
}

} // namespace app
