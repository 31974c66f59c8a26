#pragma once
// A list of records as a scene and template field, each entry written as the list of the
// record's own fields: "opt": [["korean", "fonts/wqy-microhei", 0.9, 1.1]]. The tree reader
// keeps only one level of a field's element type, so the entries are taken as written and the
// record's conversion checks each one; a bad entry fails the build naming the field.

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/reflect/ObjectStream.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

template <typename T, typename R>
void RecordListField(eng::TypeBuilder<T>& t, const char* name, std::vector<R> T::*member) {
    using Traits = eng::ValueTraits<std::vector<R>>;
    t.property(
        name, [member](const T& self) { return Traits::to(self.*member); },
        [member](T& self, eng::Value value) {
            std::vector<R> rows;
            if (!Traits::from(value, rows)) throw std::invalid_argument("expected a list of records");
            self.*member = std::move(rows);
        });
}

}  // namespace game
