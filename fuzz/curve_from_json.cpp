// Curves arrive inside JSON data files: the bytes are parsed as JSON first, then read as a curve.
// A bad curve must be a DataError; a good one must evaluate anywhere and survive its own JSON form.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Curve.h"
#include "engine/base/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return 0;
    try {
        eng::Curve curve = eng::Curve::fromJson(json);
        const float inf = std::numeric_limits<float>::infinity();
        for (float t : {-inf, -1e30f, -1.0f, 0.0f, 0.25f, 1.0f, 3.5f, 1e30f, inf, std::nanf("")})
            (void)curve.evaluate(t);
        eng::Curve again = eng::Curve::fromJson(curve.toJson());
        if (again.keys().size() != curve.keys().size()) std::abort();
    } catch (const eng::DataError&) {
    }
    return 0;
}
