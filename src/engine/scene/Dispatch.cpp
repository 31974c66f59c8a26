/*
 * Turns a caught exception into one log line, naming the object when a component is given.
 */
#include "engine/scene/Dispatch.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

void reportFailure(const Component* c, std::string_view where, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        // Rethrowing gives access to the exception's type; one not derived from std::exception
        // keeps the default text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string line(where);
    if (c) line += " of '" + c->gameObject().name() + "'";
    log::error(line + " failed: " + what);
}

}  // namespace eng
