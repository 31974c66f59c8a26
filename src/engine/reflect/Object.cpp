/*
 * Gives each object its id and, on demand, the Life record its Refs share; the destructor nulls
 * Life::self, so Refs that outlive the object read empty.
 */
#include "engine/reflect/Object.h"

#include "engine/reflect/TypeRegistry.h"

namespace eng {

namespace {
std::uint64_t nextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

Object::Object() : id_(nextInstanceId()) {}

Object::~Object() {
    if (life_) life_->self = nullptr;
}

const std::shared_ptr<Object::Life>& Object::life() const {
    if (!life_) life_ = std::make_shared<Life>(Life{const_cast<Object*>(this)});
    return life_;
}

const TypeInfo& Object::typeInfo() const {
    return TypeRegistry::shared().typeOf(*this);
}

}  // namespace eng
