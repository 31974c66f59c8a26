#pragma once
// Collects the engine log's lines for the lifetime of the object.

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_store {

class LogCapture {
public:
    LogCapture() {
        old_ =
            eng::log::setSink([this](eng::log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() { eng::log::setSink(std::move(old_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // True when some line holds `part`.
    bool saw(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    eng::log::Sink old_;
};

}  // namespace testing_store
