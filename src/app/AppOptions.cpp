/*
 * Turns the argument list into an AppOptions in one pass from left to right. The first bad
 * argument ends the pass with an error, so the caller gets either a full set of options or one
 * message. Options that take a value pull the next argument through a local lambda, which also
 * moves the loop on, and numbers go through one strict helper. A repeated option overwrites its
 * earlier value, except taps, which add up. The usage text is a separate string, so a new option
 * has to be added in both places.
 */
#include "AppOptions.h"

#include <charconv>

namespace app {

namespace {
// The whole text must be the number: for "12x" from_chars stops at the x without an error, and the
// test on the end pointer refuses it. Empty text, a leading space and a leading plus sign fail as
// well. After a failure `out` may already be changed, which is harmless here because the callers
// then return an error and drop the options.
template <typename T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

const char* usage() {
    return "usage: windrise [--headless] [--frames N] [--screenshot FILE.png] [--scene PATH] [--template "
           "NAME]\n"
           "                [--start] [--match] [--season N] [--size WxH] [--tap X,Y@FRAME]...\n"
           "  --headless        draw nothing (no window); the scene still runs\n"
           "  --frames N        stop after N frames (with --screenshot and no --frames: 30)\n"
           "  --screenshot F    write the last frame to F as a PNG\n"
           "  --scene PATH      the scene file in the data folder (scenes/demo_field.json)\n"
           "  --template NAME   show one template of the game's assets (items/bw01, fields/bg02, ...)\n"
           "  --start           start the game: its start scene, whose start button loads the\n"
           "                    title scene\n"
           "  --match           start the game and play a round of the first season in the match\n"
           "                    scene\n"
           "  --season N        with --match: play the first round of single season N (0 the first)\n"
           "  --size WxH        the window or screen size in pixels (1280x720)\n"
           "  --tap X,Y@FRAME   a touch at pixel X,Y from the bottom left, down at that frame and up at\n"
           "                    the next (repeatable; the window's own input is then not read)\n";
}

eng::Result<AppOptions> parseOptions(const std::vector<std::string>& args) {
    AppOptions o;
    bool framesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own step then passes over it. The next argument is
        // taken whatever it looks like: "--scene --start" asks for a scene named "--start".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--start") {
            o.start = true;
        } else if (a == "--match") {
            o.match = true;
        } else if (a == "--season") {
            auto v = value();
            if (!v || !number(*v, o.season) || o.season < 0)
                return eng::Error{"--season needs a season number of 0 or more"};
            // A season implies a match, so --season works without --match.
            o.match = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            auto v = value();
            // 0 is refused because in AppOptions it stands for no limit.
            if (!v || !number(*v, o.frames) || o.frames < 1)
                return eng::Error{"--frames needs a whole number of 1 or more"};
            framesGiven = true;
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return eng::Error{"--screenshot needs a file name"};
            o.screenshot = *v;
        } else if (a == "--scene") {
            auto v = value();
            if (!v || v->empty()) return eng::Error{"--scene needs a path in the data folder"};
            o.scene = *v;
        } else if (a == "--template") {
            auto v = value();
            if (!v || v->empty()) return eng::Error{"--template needs a template name, like items/bw01"};
            o.templateName = *v;
        } else if (a == "--size") {
            auto v = value();
            const auto x = v ? v->find('x') : std::string::npos;
            // For "1280x720" the x is at 4, giving "1280" and "720". The npos test must stay
            // first: it also covers a missing value, which the later tests would dereference.
            if (x == std::string::npos || !number(v->substr(0, x), o.width) ||
                !number(v->substr(x + 1), o.height) || o.width < 16 || o.height < 16 || o.width > 8192 ||
                o.height > 8192)
                return eng::Error{"--size needs WIDTHxHEIGHT, 16 to 8192 pixels each, like 1280x720"};
        } else if (a == "--tap") {
            auto v = value();
            const auto comma = v ? v->find(',') : std::string::npos;
            const auto at = v ? v->find('@') : std::string::npos;
            ScriptedTap t;
            // For "640,360@30" the comma is at 3 and the @ at 7, so y is the 3 characters from 4.
            // Refusing an @ before the comma keeps that length from wrapping below zero.
            if (comma == std::string::npos || at == std::string::npos || at < comma ||
                !number(v->substr(0, comma), t.x) || !number(v->substr(comma + 1, at - comma - 1), t.y) ||
                !number(v->substr(at + 1), t.frame) || t.frame < 1)
                return eng::Error{"--tap needs X,Y@FRAME, pixels from the bottom left and a frame of 1 or more"};
            o.taps.push_back(t);
        } else {
            return eng::Error{"unknown argument \"" + a + "\""};
        }
    }
    // Done after the loop so that the order of --frames and --screenshot doesn't matter. Without a
    // limit no frame would count as the last, and the picture is taken on the last one.
    if (!o.screenshot.empty() && !framesGiven) o.frames = 30;
    return o;
}

}  // namespace app
