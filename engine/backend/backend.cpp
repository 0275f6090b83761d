// The backend that drives the world and shows it: at most one at a time.
#include "engine/backend/backend.h"

namespace engine {

Backend::Backend() {
    current_ = this;
}

Backend::~Backend() {
    if (current_ == this) current_ = nullptr;
}

}  // namespace engine
