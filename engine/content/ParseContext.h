#pragma once

#include "engine/content/ContentError.h"
#include "engine/content/Json.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Error collection while reading one content file: the file's display name, the JSON pointer of
// the value being read and the errors found so far.
class ParseContext {
public:
    // Deeper JSON is refused before it is parsed, so no reader recurses without bound.
    static constexpr int kMaxDepth = 96;
    // After this many errors in one file the rest are dropped; the first ones are the useful ones.
    static constexpr std::size_t kMaxErrors = 100;
    // Prefix of the message reporting an exception out of a reader (a bug, caught all the same).
    static constexpr const char* kInternalError = "internal error while reading";

    // What a number outside its field's declared range is: an error for `longshot validate`, a
    // logged clamp for the game, which plays on with the nearest allowed value.
    enum class RangeFaults { Clamp, Refuse };

    ParseContext(std::string file, ContentErrors& errors) : file_(std::move(file)), errors_(&errors) {}

    const std::string& file() const { return file_; }
    // Built on demand: most values read are fine and never need theirs.
    std::string pointer() const;
    RangeFaults rangeFaults() const { return rangeFaults_; }
    void setRangeFaults(RangeFaults mode) { rangeFaults_ = mode; }
    ContentErrors& errors() { return *errors_; }
    std::size_t errorCount() const { return count_; }

    void error(std::string message) { errorAt(pointer(), std::move(message)); }
    void errorAt(std::string pointer, std::string message);
    // "expected int, got string"
    void expected(std::string_view what, const Json& got);
    // The same, returning false for one-line early exits.
    bool fail(std::string message) {
        error(std::move(message));
        return false;
    }
    bool failExpected(std::string_view what, const Json& got) {
        expected(what, got);
        return false;
    }

    // Extends the pointer by one step for its lifetime.
    class Scope {
    public:
        // `key` must outlive the scope (a key of the JSON being read, or a literal).
        Scope(ParseContext& ctx, std::string_view key) : ctx_(&ctx) { ctx.steps_.push_back({key, 0}); }
        Scope(ParseContext& ctx, std::size_t index) : ctx_(&ctx) { ctx.steps_.push_back({{}, index + 1}); }
        ~Scope() { ctx_->steps_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ParseContext* ctx_;
    };
    Scope at(std::string_view key) { return Scope(*this, key); }
    Scope at(std::size_t index) { return Scope(*this, index); }

    // Parses JSON text; false (with an error) on a syntax error or nesting past kMaxDepth.
    bool parseJson(std::string_view text, Json& out);
    // Reads a whole file; false (with an error) when it cannot be read.
    bool readFile(const std::string& path, std::string& out);

    static const char* typeName(const Json& value);
    // "a Marker", "an OtherTable"
    static std::string withArticle(std::string_view name);

private:
    // One step of the pointer: an object key, or an array index + 1.
    struct Step {
        std::string_view key;
        std::size_t index;
    };

    std::string file_;
    std::vector<Step> steps_;
    ContentErrors* errors_;
    std::size_t count_ = 0;
    RangeFaults rangeFaults_ = RangeFaults::Clamp;
};

} // namespace engine
