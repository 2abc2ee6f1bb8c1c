#pragma once

#include "engine/content/Document.h"
#include "engine/content/Json.h"
#include "engine/content/ParseContext.h"
#include "engine/content/RefRequest.h"

#include <vector>

namespace engine {

// Reads one JSON value into a FieldValue by the field's kind, reporting what was expected where it
// does not fit. References are recorded as requests for the document to resolve; a reader without
// a request list (asset files) refuses them.
class FieldReader {
public:
    FieldReader(ParseContext& ctx, std::vector<RefRequest>* requests, std::vector<RefSlot>* slots)
        : ctx_(&ctx), requests_(requests), slots_(slots) {}

    // False when the value does not fit; errors are in the context.
    bool read(const Json& json, const FieldType& type, FieldValue& out);
    // The same for a declared field, whose numbers must also lie within its range: outside it, an
    // error or a logged clamp to the nearest end, as the context says.
    bool read(const Json& json, const FieldInfo& field, FieldValue& out);

    // Reads a record's members ({"name": value, ...}) against its declared fields.
    bool readMembers(const Json& json, const std::vector<FieldInfo>& fields, std::string_view owner, FieldValue& out);

    // Number helpers shared with the document reader.
    bool readInt(const Json& json, double& out);
    bool readFloat(const Json& json, float& out);
    bool readVector(const Json& json, int size, Vec4& out);

private:
    bool inRange(const FieldInfo& field, FieldValue& value);
    bool holdInRange(const FieldInfo& field, double& number);
    bool readLayerMask(const Json& json, double& out);
    bool readEnum(const Json& json, const FieldType& type, double& out);
    bool readRotation(const Json& json, Quat& out);
    bool readReference(const Json& json, RefRequest::Want want, const FieldType* type, int& slot);
    bool readTemplate(const Json& json, FieldValue& out);
    bool readAsset(const Json& json, const FieldType& type, FieldValue& out);
    bool readEvents(const Json& json, FieldValue& out);
    bool readEvent(const Json& json, EventCall& out);
    bool readArgument(const Json& json, EventCall& out, ArgKind& kind);
    bool readList(const Json& json, const FieldType& type, FieldValue& out);
    bool readStruct(const Json& json, const FieldType& type, FieldValue& out);
    bool readPath(const Json& json, std::string_view what, std::string& out);

    ParseContext* ctx_;
    std::vector<RefRequest>* requests_;
    std::vector<RefSlot>* slots_;
};

} // namespace engine
