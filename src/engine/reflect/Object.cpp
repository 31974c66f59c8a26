#include "engine/reflect/Object.h"

#include "engine/reflect/TypeRegistry.h"

namespace eng {

namespace {
std::uint64_t nextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : life_(std::make_shared<Life>(Life{this})), id_(nextInstanceId()) {}

Object::~Object() {
    life_->self = nullptr;
}

const TypeInfo& Object::typeInfo() const {
    return TypeRegistry::shared().typeOf(*this);
}

}  // namespace eng
