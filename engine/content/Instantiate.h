#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Copies a template (<root>/resources/<path>.json, one root object) into the active scene and
// returns the copy's root; null, with the errors logged, when the template is missing or invalid.
// Each copy is independent; the template is parsed once. Components wake when the copy is complete
// (or, inside a scene load, when the scene is).

// The root placed at a world position and rotation, under `parent` if given.
GameObject* instantiate(const TemplateRef& ref, Vec3 position, Quat rotation, Transform* parent = nullptr);
GameObject* instantiate(std::string_view path, Vec3 position, Quat rotation, Transform* parent = nullptr);
// The root keeps the template's own pose, relative to `parent` if given.
GameObject* instantiate(const TemplateRef& ref, Transform* parent = nullptr);
GameObject* instantiate(std::string_view path, Transform* parent = nullptr);

} // namespace engine
