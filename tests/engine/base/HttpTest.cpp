/*
 * Exercises the curl-based HTTP client against a local server, then a scripted fake that must
 * follow the same rules without a network. In both, get() hands back a request at once and poll()
 * is what completes it, so a test starts requests, polls, and then reads status, body and error.
 * The real client is polled against wall time through finish(), while the fake's clock moves only
 * by advance(). Failures such as time-outs, oversized bodies and unusable addresses are reported
 * in the request's error text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/CurlHttpClient.h"
#include "engine/base/FakeHttpClient.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace eng;
using namespace std::chrono_literals;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The real client against a real server on this machine, polled the way a frame loop would.
class CurlHttp : public ::testing::Test {
protected:
    // A generous bound so a hung request fails the test instead of hanging it.
    void finish(const std::shared_ptr<const HttpRequest>& r) {
        // The steady clock is used because changes to the system time cannot stretch or cut the
        // wait. Each poll() advances the other running requests too, so waiting for one may
        // complete several.
        auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!r->isDone() && std::chrono::steady_clock::now() < giveUp) {
            client.poll();
            std::this_thread::sleep_for(1ms);
        }
        // A fatal assertion in a helper returns from the helper only; the calling test is marked
        // failed but carries on with its next line.
        ASSERT_TRUE(r->isDone()) << r->url();
    }

    // Declared before the client so that it is destroyed after it: the client goes away while its
    // server still exists.
    support::LocalHttpServer server;
    CurlHttpClient client;
};

TEST_F(CurlHttp, DeliversStatusAndBodyThroughPoll) {
    server.answer("/actualtime.cgi", R"(<timestamp time="1767268800000000" delay="0"/>)");
    // The answer was registered without the query string, so the server has to match and count
    // requests by path alone.
    auto r = client.get(server.url("/actualtime.cgi?lzbc=x"), 5.0, 4096);
    EXPECT_FALSE(r->isDone());  // never answered inside get()
    finish(r);
    EXPECT_TRUE(r->ok()) << r->error();
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->body(), R"(<timestamp time="1767268800000000" delay="0"/>)");
    EXPECT_EQ(server.hits("/actualtime.cgi"), 1);
    // A completed request no longer counts as pending, even though the test still holds it.
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(CurlHttp, ErrorStatusesFailButKeepTheirBody) {
    server.answer500("/broken");
    // No answer was registered for the second path, which makes the server reply 404.
    for (const char* path : {"/broken", "/unknown"}) {
        auto r = client.get(server.url(path), 5.0, 4096);
        finish(r);
        EXPECT_FALSE(r->ok());
        EXPECT_EQ(r->status(), std::string(path) == "/broken" ? 500 : 404);
        EXPECT_TRUE(has(r->error(), "HTTP " + std::to_string(r->status()))) << r->error();
        EXPECT_FALSE(r->body().empty());
    }
}

TEST_F(CurlHttp, BinaryBodiesArriveIntactAndCutAnswersFail) {
    // The helper returns the bytes it will serve, so the comparison below covers the whole body,
    // including bytes that are not text.
    std::string garbage = server.answerGarbage("/garbage");
    server.answerTruncated("/cut");
    auto g = client.get(server.url("/garbage"), 5.0, 4096);
    auto c = client.get(server.url("/cut"), 5.0, 4096);
    finish(g);
    finish(c);
    EXPECT_TRUE(g->ok()) << g->error();
    EXPECT_EQ(g->body(), garbage);
    EXPECT_FALSE(c->ok());
    // What arrived before the cut is not exposed: a failed transfer leaves an empty body, unlike
    // an error status, which keeps it.
    EXPECT_EQ(c->body(), "");
    EXPECT_TRUE(has(c->error(), "GET " + server.url("/cut"))) << c->error();
}

TEST_F(CurlHttp, TimeOutEndsSilentAndSlowServers) {
    server.neverAnswer("/silent");
    server.answerAfter("/slow", 3s, "late");
    server.answerAfter("/prompt", 50ms, "in time");
    // The limits are far from the delays on both sides: 0.3 s against an answer after 3 s, and 10
    // s against one after 50 ms. A busy machine should therefore not change the outcome.
    auto silent = client.get(server.url("/silent"), 0.3, 4096);
    auto slow = client.get(server.url("/slow"), 0.3, 4096);
    auto prompt = client.get(server.url("/prompt"), 10.0, 4096);
    finish(prompt);
    finish(silent);
    finish(slow);
    EXPECT_EQ(prompt->body(), "in time");
    for (const auto& r : {silent, slow}) {
        EXPECT_FALSE(r->ok());
        // Zero means that no HTTP status was received.
        EXPECT_EQ(r->status(), 0);
        EXPECT_TRUE(has(r->error(), "no answer within the time-out of 0.3 s")) << r->error();
    }
}

TEST_F(CurlHttp, BodyCapEndsTheRequest) {
    // 50u << 20 is 52428800 bytes, well above both caps used below. The first answer declares its
    // length in advance; the second does not, so its excess can be noticed only while the body
    // arrives.
    server.answerHuge("/announced", 50u << 20);
    server.answerHuge("/chunked", 50u << 20, /*announceLength=*/false);
    server.answer("/exact", std::string(1000, 'e'));
    auto announced = client.get(server.url("/announced"), 10.0, 1u << 20);
    auto chunked = client.get(server.url("/chunked"), 10.0, 100'000);
    // The cap is inclusive: a body of 1000 bytes passes a limit of 1000 and fails a limit of 999.
    auto atCap = client.get(server.url("/exact"), 10.0, 1000);
    auto overCap = client.get(server.url("/exact"), 10.0, 999);
    for (const auto& r : {announced, chunked, atCap, overCap})
        finish(r);
    EXPECT_TRUE(has(announced->error(), "larger than the limit of 1048576 bytes")) << announced->error();
    EXPECT_TRUE(has(chunked->error(), "larger than the limit of 100000 bytes")) << chunked->error();
    EXPECT_TRUE(has(overCap->error(), "larger than the limit of 999 bytes")) << overCap->error();
    EXPECT_TRUE(announced->body().empty());
    EXPECT_TRUE(atCap->ok()) << atCap->error();
    EXPECT_EQ(atCap->body().size(), 1000u);
}

TEST_F(CurlHttp, RefusedConnectionFails) {
    std::string url;
    {
        // Lives just long enough to supply an address; once the block ends, nothing of this server
        // listens on that port and the connection is refused.
        support::LocalHttpServer gone;
        url = gone.url("/x");
    }
    auto r = client.get(url, 5.0, 4096);
    finish(r);
    EXPECT_FALSE(r->ok());
    EXPECT_TRUE(has(r->error(), "connect")) << r->error();
}

TEST_F(CurlHttp, OnlyHttpAndHttpsWithAUsableTimeOut) {
    // The last two rows use a valid address, so only the time-out can be the reason for their
    // failure.
    const struct {
        std::string url;
        double timeout;
        const char* reason;
    } cases[] = {
        {"ftp://127.0.0.1/x", 5.0, "only http and https"},
        {"file:///etc/passwd", 5.0, "only http and https"},
        {"127.0.0.1/x", 5.0, "only http and https"},
        {"", 5.0, "only http and https"},
        {server.url("/x"), 0.0, "time-out must be a positive number"},
        {server.url("/x"), std::nan(""), "time-out must be a positive number"},
    };
    for (const auto& c : cases) {
        auto r = client.get(c.url, c.timeout, 4096);
        // Even a request refused for its arguments is reported by the next poll and not inside
        // get(), so callers have one path for all outcomes.
        EXPECT_FALSE(r->isDone()) << c.url;
        client.poll();
        ASSERT_TRUE(r->isDone()) << c.url;
        EXPECT_TRUE(has(r->error(), c.reason)) << r->error();
    }
    // The rows with a bad time-out must fail before anything is sent.
    EXPECT_EQ(server.hits("/x"), 0);
    // Upper case schemes are still http.
    server.answer("/upper", "ok");
    auto upper = client.get("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/upper", 5.0, 64);
    finish(upper);
    EXPECT_TRUE(upper->ok()) << upper->error();
}

TEST_F(CurlHttp, RequestsRunSideBySideAndAbandonedOnesAreDropped) {
    server.neverAnswer("/held");
    server.answer("/quick", "quick");
    auto held = client.get(server.url("/held"), 30.0, 64);
    auto dropped = client.get(server.url("/held"), 30.0, 64);
    auto quick = client.get(server.url("/quick"), 30.0, 64);
    finish(quick);
    EXPECT_EQ(quick->body(), "quick");
    EXPECT_FALSE(held->isDone());
    // The two requests for the held path are still running; the quick one has left the count.
    EXPECT_EQ(client.pending(), 2u);
    // Giving up the caller's pointer is how a request is cancelled. The client notices on its next
    // poll, so the count falls from 2 to 1 only after that call.
    dropped.reset();
    client.poll();
    EXPECT_EQ(client.pending(), 1u);
}

TEST(FakeHttp, AnswersOnALaterPollAfterTheirDelay) {
    FakeHttpClient fake;
    // A script holds the status, the body, a transport error and the delay in seconds. A zero
    // delay still needs a poll before the answer shows.
    fake.script("http://time/ok", {200, "body", "", 0.0});
    fake.script("http://time/slow", {200, "late", "", 2.0});
    fake.script("http://time/down", {0, "", "Couldn't connect to server", 0.0});
    auto ok = fake.get("http://time/ok", 5.0, 100);
    auto slow = fake.get("http://time/slow", 5.0, 100);
    auto down = fake.get("http://time/down", 5.0, 100);
    auto later = fake.get("http://time/later", 5.0, 100);
    EXPECT_FALSE(ok->isDone());
    fake.poll();
    EXPECT_EQ(ok->body(), "body");
    EXPECT_EQ(down->error(), "GET http://time/down: Couldn't connect to server");
    EXPECT_FALSE(slow->isDone());
    fake.script("http://time/later", {503, "busy", "", 0.0});  // a script also reaches running requests
    fake.advance(2.0);
    fake.poll();
    EXPECT_EQ(slow->body(), "late");
    EXPECT_EQ(later->status(), 503);
    EXPECT_EQ(later->error(), "GET http://time/later: HTTP 503");
    EXPECT_EQ(fake.requested().size(), 4u);
}

TEST(FakeHttp, TimeOutCapAndSchemeMatchTheRealClient) {
    FakeHttpClient fake;
    fake.script("http://x/big", {200, std::string(101, 'b'), "", 0.0});
    // The answer is due at 6 s but the request allows 5 s, so the time-out has to come first.
    fake.script("http://x/toolate", {200, "late", "", 6.0});
    auto big = fake.get("http://x/big", 5.0, 100);
    auto silent = fake.get("http://x/silent", 5.0, 100);
    auto tooLate = fake.get("http://x/toolate", 5.0, 100);
    auto ftp = fake.get("ftp://x/", 5.0, 100);
    fake.poll();
    EXPECT_TRUE(has(big->error(), "larger than the limit of 100 bytes"));
    EXPECT_TRUE(has(ftp->error(), "only http and https"));
    fake.advance(4.9);
    fake.poll();
    EXPECT_FALSE(silent->isDone());
    // The clock goes from 4.9 to 6.4 s in one step, past both the 5 s limit and the 6 s answer.
    // The late answer must still count as a time-out, although it is already due when poll() runs.
    fake.advance(1.5);
    fake.poll();
    EXPECT_TRUE(has(silent->error(), "no answer within the time-out of 5 s"));
    EXPECT_TRUE(has(tooLate->error(), "no answer within the time-out of 5 s"));
    EXPECT_EQ(fake.pending(), 0u);
}

}  // namespace
