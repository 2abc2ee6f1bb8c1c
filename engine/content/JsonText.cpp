/*
 * Parses JSON by recursive descent, moving one cursor forward through the text. parse opens a
 * Filling, so that Json allocations go to the innermost arena, and runs a Reader made for that
 * single call. readValue chooses a method by the first character; objects and arrays call back
 * into it and keep their finished children on shared stacks until the closing bracket. A false
 * return means the error is already stored, and every caller passes it straight up to run, which
 * turns it into the result.
 */
#include "engine/content/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for anything but a hex digit, which readHex4 tests for.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Encodes a code point in one to four bytes: the lead byte carries the length and the top bits,
// each later byte six more bits. U+20AC becomes E2 82 AC. The caller must have ruled out
// surrogates and values past U+10FFFF, as readEscape does.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Members and elements of the objects and arrays still open wait here, so each one is built
// once at its final size.
class Reader {
public:
    Reader(std::string_view text, int maxDepth)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    JsonText::Result run(Json& out, std::string& error) {
        // Only p_ moves past the mark, so columns on the first line still count its three bytes.
        if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;
        Json value;
        if (readValue(value)) {
            // Whitespace may follow the value, but anything else is an error, so "1 2" is refused
            // although its first value was read.
            skipSpace();
            if (p_ == end_) {
                out = std::move(value);
                return JsonText::Result::Ok;
            }
            fail("unexpected text after the value");
        }
        out = nullptr;
        error = std::move(error_);
        return tooDeep_ ? JsonText::Result::TooDeep : JsonText::Result::Invalid;
    }

private:
    bool fail(std::string_view what) {
        int line = 1;
        const char* lineStart = begin_;
        for (const char* c = begin_; c < p_; ++c)
            if (*c == '\n') ++line, lineStart = c + 1;
        error_ = fmt::format("line {}, column {}: {}", line, p_ - lineStart + 1, what);
        return false;
    }

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Assigns `out` only on success and leaves the cursor right behind the value; the caller skips
    // whatever whitespace follows.
    bool readValue(Json& out) {
        skipSpace();
        if (p_ == end_) return fail("unexpected end of input; expected a value");
        switch (*p_) {
        case '{':
            return readObject(out);
        case '[':
            return readArray(out);
        case '"': {
            std::string text;
            if (!readString(text)) return false;
            out = std::move(text);
            return true;
        }
        case 't':
            return readLiteral("true", out, true);
        case 'f':
            return readLiteral("false", out, false);
        case 'n':
            return readLiteral("null", out, nullptr);
        default:
            if (*p_ == '-' || isDigit(*p_)) return readNumber(out);
            return fail("unexpected character; expected a value");
        }
    }

    // Compares just the length of the word, so "truex" passes here and is refused at the x by the
    // caller, which expects a comma, a bracket or the end.
    template <class T> bool readLiteral(std::string_view word, Json& out, T value) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return fail("invalid literal");
        p_ += word.size();
        out = value;
        return true;
    }

    // Counts the brackets now open: with a limit of 96, the 97th nested one fails. Only a
    // completed object or array lowers the count again, since a failure ends the whole read.
    bool enter() {
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        error_ = fmt::format("nesting deeper than {} levels", maxDepth_);
        return false;
    }

    // Reads `item` until `close`, items separated by commas; the opening bracket is already read.
    template <class ReadItem> bool readItems(char close, std::string_view afterItem, ReadItem item) {
        skipSpace();
        // An empty list is recognised only here, before the first item. After a comma the loop
        // insists on another item, so "[1,]" fails when the item reader meets the bracket.
        if (p_ < end_ && *p_ == close) {
            ++p_;
            return true;
        }
        for (;;) {
            if (!item()) return false;
            skipSpace();
            if (p_ < end_ && *p_ == ',') {
                ++p_;
                continue;
            }
            if (p_ < end_ && *p_ == close) {
                ++p_;
                return true;
            }
            return fail(afterItem);
        }
    }

    bool readObject(Json& out) {
        if (!enter()) return false;
        ++p_;
        // All open objects share members_, and `base` marks where this one's members start. In
        // {"a":1,"b":{"c":2}} the inner object starts at base 1, above "a", takes "c" and cuts the
        // stack back to 1 before "b" is pushed.
        const std::size_t base = members_.size();
        const bool read = readItems('}', "expected ',' or '}' after an object member", [&] {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return fail("expected a string key");
            std::string key;
            if (!readString(key)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return fail("expected ':' after an object key");
            ++p_;
            Json value;
            if (!readValue(value)) return false;
            members_.emplace_back(std::move(key), std::move(value));
            return true;
        });
        if (!read) return false;
        out = Json::object();
        auto& object = *out.get_ptr<Json::object_t*>();
        // With duplicate keys this is an upper bound; otherwise it is the exact size.
        object.reserve(members_.size() - base);
        for (std::size_t i = base; i < members_.size(); ++i) {
            std::string& key = members_[i].first;
            Json& value = members_[i].second;
            // A repeated key replaces the value where the key first stood: {"a":1,"b":2,"a":3}
            // gives a=3, then b=2. The search is needed because emplace_back does not look for an
            // existing key, and being linear it makes the cost grow with the square of the member
            // count.
            auto same = std::find_if(object.begin(), object.end(), [&](const auto& member) { return member.first == key; });
            if (same != object.end())
                same->second = std::move(value);
            else
                object.emplace_back(std::move(key), std::move(value));
        }
        // Drops the moved-from entries but keeps the capacity for later objects.
        members_.resize(base);
        --depth_;
        return true;
    }

    bool readArray(Json& out) {
        if (!enter()) return false;
        ++p_;
        // Works as in readObject, with items_ as the stack and no keys to compare.
        const std::size_t base = items_.size();
        const bool read = readItems(']', "expected ',' or ']' after an array element", [&] {
            Json value;
            if (!readValue(value)) return false;
            items_.push_back(std::move(value));
            return true;
        });
        if (!read) return false;
        out = Json::array();
        auto& array = *out.get_ptr<Json::array_t*>();
        array.reserve(items_.size() - base);
        for (std::size_t i = base; i < items_.size(); ++i) array.push_back(std::move(items_[i]));
        items_.resize(base);
        --depth_;
        return true;
    }

    // Fails when there is not at least one digit, which is how "-", "1." and "1e" are caught.
    bool skipDigits() {
        if (p_ == end_ || !isDigit(*p_)) return false;
        while (p_ < end_ && isDigit(*p_)) ++p_;
        return true;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool readNumber(Json& out) {
        const char* start = p_;
        if (*p_ == '-') ++p_;
        // A leading zero stands alone: in "012" the number ends after the 0, and the caller then
        // refuses the 1.
        if (p_ < end_ && *p_ == '0')
            ++p_;
        else if (!skipDigits())
            return fail("invalid number");
        bool integral = true;
        if (p_ < end_ && *p_ == '.') {
            integral = false;
            ++p_;
            if (!skipDigits()) return fail("invalid number; expected a digit after '.'");
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!skipDigits()) return fail("invalid number; expected a digit in the exponent");
        }
        // Integers too large for 64 bits are read as floating point.
        if (integral && *start == '-') {
            // The minus sign picks the type, so -5 is stored as signed and 5 as unsigned.
            // from_chars reports overflow instead of wrapping, and control then falls through to
            // the double below.
            std::int64_t n = 0;
            if (std::from_chars(start, p_, n).ec == std::errc{}) return out = static_cast<Json::number_integer_t>(n), true;
        } else if (integral) {
            // 18446744073709551615 still fits here; one more and it becomes a double.
            std::uint64_t n = 0;
            if (std::from_chars(start, p_, n).ec == std::errc{}) return out = static_cast<Json::number_unsigned_t>(n), true;
        }
        double d = 0;
        // from_chars gives the same error for too large and too small, without a value to tell
        // them apart. strtod does: 1e400 comes back infinite and is refused, 1e-400 comes back as
        // zero and is kept. The copy supplies the terminating null strtod needs.
        if (std::from_chars(start, p_, d).ec == std::errc::result_out_of_range) {
            d = std::strtod(std::string(start, p_).c_str(), nullptr); // too small reads as zero
            if (!std::isfinite(d)) return fail("number out of range");
        }
        out = d;
        return true;
    }

    bool readHex4(std::uint32_t& out) {
        if (end_ - p_ < 4) return fail("invalid string: '\\u' must be followed by 4 hex digits");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int v = hexValue(p_[i]);
            if (v < 0) return fail("invalid string: '\\u' must be followed by 4 hex digits");
            out = out * 16 + static_cast<std::uint32_t>(v);
        }
        // The cursor moves only after all four digits are accepted, so an error points at the
        // first of them.
        p_ += 4;
        return true;
    }

    bool readEscape(std::string& out) {
        ++p_; // the backslash
        if (p_ == end_) return fail("unexpected end of input inside a string");
        const char c = *p_++;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            // Steps back so that the reported column is that of the refused character.
            --p_;
            return fail("invalid string: forbidden character after backslash");
        }
        std::uint32_t cp = 0;
        if (!readHex4(cp)) return false;
        // Half of a surrogate pair is no character by itself and would encode to ill-formed UTF-8.
        // A low half is accepted only by the branch below, right after its high half.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                return fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
            p_ += 2;
            if (!readHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return fail("invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, cp);
        return true;
    }

    // One well-formed UTF-8 sequence (no overlong forms, surrogates or code points past U+10FFFF).
    bool readUtf8(std::string& out) {
        const auto lead = static_cast<unsigned char>(*p_);
        int continuation = 0;
        unsigned char low = 0x80, high = 0xBF; // range of the first continuation byte
        // C0 and C1 are left out because they could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            // After E0 a byte below A0 would be overlong, and after ED one above 9F would be a
            // surrogate. Below, F0 and F4 are narrowed likewise, against overlong forms and values
            // past U+10FFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return fail("invalid string: ill-formed UTF-8 byte");
        }
        // The lead byte counts too: two continuation bytes need three bytes left.
        if (end_ - p_ <= continuation) return fail("invalid string: ill-formed UTF-8 byte");
        for (int i = 1; i <= continuation; ++i) {
            const auto c = static_cast<unsigned char>(p_[i]);
            if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return fail("invalid string: ill-formed UTF-8 byte");
        }
        out.append(p_, static_cast<std::size_t>(continuation + 1));
        p_ += continuation + 1;
        return true;
    }

    bool readString(std::string& out) {
        ++p_; // the opening quote
        for (;;) {
            // Plain ASCII is copied a run at a time; the loop stops only at bytes that need a
            // decision. The run may be empty, for instance between two escapes.
            const char* run = p_;
            while (p_ < end_) {
                // Where char is signed, bytes from 0x80 up are negative and would pass for control
                // characters without this cast.
                const auto c = static_cast<unsigned char>(*p_);
                if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
                ++p_;
            }
            out.append(run, p_);
            if (p_ == end_) return fail("unexpected end of input inside a string");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                if (!readEscape(out)) return false;
            } else if (c < 0x20) {
                return fail("invalid string: control character must be escaped");
            } else if (!readUtf8(out)) {
                return false;
            }
        }
    }

    const char* begin_;
    const char* p_;
    // The text need not end in a null, so the cursor is compared with this before a byte is read.
    const char* end_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    std::string error_;
    // Ordinary vectors on the heap, so growing them uses up no arena space.
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

} // namespace

JsonText::Result JsonText::parse(std::string_view text, Json& out, std::string& error, int maxDepth) {
    const JsonArena::Filling filling;
    return Reader(text, maxDepth).run(out, error);
}

} // namespace engine
