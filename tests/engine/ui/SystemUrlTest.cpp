// Opening addresses with the system: only http and https addresses without spaces or control
// characters reach the opener; everything else is refused and logged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/LogCapture.h"
#include "engine/ui/SystemUrl.h"

namespace {

TEST(SystemUrl, OnlyWebAddressesReachTheOpener) {
    std::vector<std::string> opened;
    eng::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    testing_store::LogCapture log;
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/privacy?lang=ko", true},
        {"http://example.com", true},
        {"https://", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(eng::isOpenableUrl(c.url), c.opens);
        EXPECT_EQ(eng::openUrl(c.url), c.opens);
    }
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.com/privacy?lang=ko", "http://example.com"}));
    EXPECT_TRUE(log.saw("file:///etc/passwd"));
    eng::setUrlOpener(nullptr);
}

}  // namespace
