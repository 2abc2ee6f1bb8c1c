#pragma once

#include "engine/content/Document.h"

#include <optional>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
class World;

// Makes live objects from a checked document. Everything is created inside one world batch and
// every field is bound before the batch closes, so Awake and OnEnable see their fields set and
// their references live. Building cannot fail: the document was checked when it was parsed.
class DocumentBuilder {
public:
    struct Pose {
        Vec3 position{0.0f};
        Quat rotation{1, 0, 0, 0};
    };

    // Returns the top-level objects, created under `parent` (or at the scene's top level). With a
    // pose, each of them is placed there in world space instead of at its own local pose.
    static std::vector<GameObject*> build(const Document& doc, World& world, Transform* parent = nullptr,
                                          const std::optional<Pose>& pose = std::nullopt);

private:
    // `components` receives the component built for each of the document's components.
    static std::vector<GameObject*> buildInto(const Document& doc, World& world, Transform* parent,
                                              const std::optional<Pose>& pose, std::vector<Component*>& components);
    static GameObject* buildInstance(const struct DocumentObject& object, World& world, Transform* under,
                                     std::vector<Component*>& components);
};

} // namespace engine
