/*
 * Gives each object its number and a shared liveness record, nulled again in the destructor.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
int next_instance_id = 1;
}

Object::Object()
    : liveness_(std::make_shared<detail::Liveness>()), instance_id_(next_instance_id++) {
    liveness_->object = this;
}

Object::~Object() {
    liveness_->object = nullptr;
}

}  // namespace engine
