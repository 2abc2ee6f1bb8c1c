#pragma once

#include "engine/content/Document.h"
#include "engine/content/ParseContext.h"
#include "engine/content/RefRequest.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Resolves the references of a parsed document against its ids: checks that each id exists, that
// a component reference meets a component of the field's type and that an event target answers
// the operation it is asked for, and fills Document::refs.
class ReferenceResolver {
public:
    using Ids = std::unordered_map<std::string, RefSlot>;

    ReferenceResolver(ParseContext& ctx, Document& doc, const Ids& ids) : ctx_(&ctx), doc_(&doc), ids_(&ids) {}

    void resolve(const std::vector<RefRequest>& requests);

    // Whether a component type is `base` or declares it as a base class.
    static bool isA(const TypeInfo& type, const TypeInfo& base);
    // Whether a component of `type` can be stored in a component reference field.
    static bool fits(const TypeInfo& type, const FieldType& field);

private:
    bool resolveOne(const RefRequest& request, RefSlot& out);
    bool pickComponent(const RefRequest& request, int object, RefSlot& out);
    bool checkOperation(const RefRequest& request, const RefSlot& target);
    std::string describe(const RefSlot& slot) const;

    ParseContext* ctx_;
    Document* doc_;
    const Ids* ids_;
};

} // namespace engine
