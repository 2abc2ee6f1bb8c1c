#pragma once

#include "engine/content/ContentError.h"
#include "engine/content/Document.h"
#include "engine/content/FieldReader.h"
#include "engine/content/Json.h"
#include "engine/content/ParseContext.h"
#include "engine/content/ReferenceResolver.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Scenes may list any number of top-level objects; a template is exactly one object (its root).
enum class DocumentKind { Scene, Template };

// Reads a content document ({"objects": [...]}, see docs/content-format.md) into a checked
// Document: component types, fields, values, ids, references and event operations.
class DocumentParser {
public:
    // Null when the document has any error; every error found is appended to `errors`.
    // Numbers outside their fields' ranges are clamped with a log line, unless `ranges` refuses them.
    static std::shared_ptr<Document> parse(std::string_view text, const std::string& file, DocumentKind kind,
                                           ContentErrors& errors,
                                           ParseContext::RangeFaults ranges = ParseContext::RangeFaults::Clamp);
    static std::shared_ptr<Document> parseFile(const std::filesystem::path& file, DocumentKind kind, ContentErrors& errors,
                                               ParseContext::RangeFaults ranges = ParseContext::RangeFaults::Clamp);

private:
    DocumentParser(ParseContext& ctx, Document& doc) : ctx_(&ctx), doc_(&doc), reader_(ctx, &requests_, &doc.refs) {}

    void readDocument(const Json& json, DocumentKind kind);
    void readObject(const Json& json, int parent);
    void readObjectProperties(const Json& json, DocumentObject& object);
    void readInstance(const Json& json, DocumentObject& object);
    void readTransform(const Json& json, DocumentObject& object);
    void readComponent(const Json& json, int object);
    const TypeInfo* readComponentType(const Json& json);
    void readFields(const Json& json, const TypeInfo& type, std::vector<ComponentField>& out);
    void readOverrides(const Json& json, DocumentObject& object);
    void readId(const Json& json, RefSlot slot, std::string& out);
    bool readString(const Json& json, std::string& out);
    bool readBool(const Json& json, bool& out);
    // Reports keys other than `known` (typos would otherwise be dropped silently).
    void checkKeys(const Json& json, std::initializer_list<std::string_view> known, std::string_view where);

    ParseContext* ctx_;
    Document* doc_;
    std::vector<RefRequest> requests_;
    ReferenceResolver::Ids ids_;
    FieldReader reader_;
};

} // namespace engine
