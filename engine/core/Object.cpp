/*
 * Gives each object a unique increasing id and a token that its references watch.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : token_(std::make_shared<detail::LifeToken>()), id_(nextObjectId++) { token_->object = this; }

Object::~Object() { token_->object = nullptr; }

} // namespace engine
