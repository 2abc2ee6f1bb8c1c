#pragma once

#include "engine/content/Document.h"
#include "engine/content/ParseContext.h"
#include "engine/content/RefRequest.h"

#include <nlohmann/json_fwd.hpp>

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
    bool read(const nlohmann::json& json, const FieldType& type, FieldValue& out);

    // Reads a record's members ({"name": value, ...}) against its declared fields.
    bool readMembers(const nlohmann::json& json, const std::vector<FieldInfo>& fields, std::string_view owner, FieldValue& out);

    // Number helpers shared with the document reader.
    bool readInt(const nlohmann::json& json, double& out);
    bool readFloat(const nlohmann::json& json, float& out);
    bool readVector(const nlohmann::json& json, int size, Vec4& out);

private:
    bool readLayerMask(const nlohmann::json& json, double& out);
    bool readEnum(const nlohmann::json& json, const FieldType& type, double& out);
    bool readRotation(const nlohmann::json& json, Quat& out);
    bool readReference(const nlohmann::json& json, RefRequest::Want want, const FieldType* type, int& slot);
    bool readTemplate(const nlohmann::json& json, FieldValue& out);
    bool readAsset(const nlohmann::json& json, const FieldType& type, FieldValue& out);
    bool readEvents(const nlohmann::json& json, FieldValue& out);
    bool readEvent(const nlohmann::json& json, EventCall& out);
    bool readArgument(const nlohmann::json& json, EventCall& out, ArgKind& kind);
    bool readList(const nlohmann::json& json, const FieldType& type, FieldValue& out);
    bool readStruct(const nlohmann::json& json, const FieldType& type, FieldValue& out);
    bool readPath(const nlohmann::json& json, std::string_view what, std::string& out);

    ParseContext* ctx_;
    std::vector<RefRequest>* requests_;
    std::vector<RefSlot>* slots_;
};

} // namespace engine
