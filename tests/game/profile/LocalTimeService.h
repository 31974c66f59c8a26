#pragma once
// A time service on this machine for the time query's tests: a real HTTP server on 127.0.0.1
// whose page "actualtime.cgi" answers the way the public service does,
//   <timestamp time="<microseconds since 1970 UTC>" delay="1495"/>
// The server's other behaviours (late, 500, garbage, silent, huge) serve as the broken variants.

#include <string>

#include "engine/base/DateTime.h"
#include "support/LocalHttpServer.h"

namespace daytest {

class LocalTimeService {
public:
    static constexpr const char* kPage = "/actualtime.cgi";

    // The public service's answer for the moment `utc`.
    static std::string AnswerFor(eng::DateTime utc);

    // From now on the page tells this moment.
    void Tell(eng::DateTime utc) { server.answer(kPage, AnswerFor(utc)); }
    // The address the game is configured with: the page and its fixed parameter.
    std::string url() const { return server.url(std::string(kPage) + "?lzbc=local"); }

    support::LocalHttpServer server;
};

}  // namespace daytest
