/*
 * Keeps one ClipState for each clip name and plays at most one of them at a time. Play stops the
 * others, starts the chosen state and makes it current; advance then moves that state's playhead
 * and applies its binding through playStep. Bindings are made once the component is enabled,
 * either in onEnable or, for clips added later, in AddClip. The current state is a raw pointer
 * into the owned list, so replacing a clip has to redirect it.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

void checkNumber(const char* what, float v) {
    if (!std::isfinite(v) || v < 0)
        throw std::invalid_argument(std::string("ClipPlayer: the ") + what +
                                    " must be a finite value >= 0, got " + std::to_string(v));
}

}  // namespace

ClipState::ClipState(ClipPlayer& owner, std::shared_ptr<const AnimationClip> clip)
    : owner_(&owner), clip_(std::move(clip)) {
    head_.start(*clip_, clip_->wrap(), 0);
}

void ClipState::setTime(float seconds) {
    // Checked before anything else, so a rejected time leaves the playhead as it was.
    checkNumber("time", seconds);
    owner_->changed();
    head_.jump(seconds);
}

void ClipState::setSpeed(float speed) {
    checkNumber("speed", speed);
    speed_ = speed;
}

void ClipPlayer::setClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        // Only the default is forgotten; the clip itself stays in the list and can still be played
        // by name.
        defaultName_.clear();
        return;
    }
    // The name has to be taken before the clip is moved away on the next line.
    defaultName_ = clip->name();
    AddClip(std::move(clip));
}

const AnimationClip* ClipPlayer::clip() const {
    const ClipState* s = defaultName_.empty() ? nullptr : find(defaultName_);
    return s ? &s->clip() : nullptr;
}

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) throw std::invalid_argument("ClipPlayer::AddClip: no clip");
    changed();
    auto made = std::unique_ptr<ClipState>(new ClipState(*this, clip));
    for (auto& s : states_)
        if (s->name() == clip->name()) {
            // The pointer moves to the new state before the assignment below destroys the old one.
            // The new state is stopped, at time 0 and speed 1, and a pointer got earlier from
            // GetState no longer holds.
            if (current_ == s.get()) current_ = made.get();
            s = std::move(made);
            break;
        }
    // Still set only if no state of that name was found; a replacement has moved it into the list.
    if (made) states_.push_back(std::move(made));
    if (isActiveAndEnabled()) bindAll();
}

void ClipPlayer::setClipPath(std::string path) {
    // Loading comes first so that a bad file throws while the old path and default are still in
    // place.
    auto loaded = path.empty() ? nullptr : AnimationClip::load(path);
    clipPath_ = std::move(path);
    setClip(std::move(loaded));
}

void ClipPlayer::setClipPaths(std::vector<std::string> paths) {
    // The files are loaded before any clip is added, so one bad file among several adds nothing.
    std::vector<std::shared_ptr<const AnimationClip>> loaded;
    for (const std::string& p : paths)
        loaded.push_back(AnimationClip::load(p));
    clipPaths_ = std::move(paths);
    for (auto& clip : loaded)
        AddClip(std::move(clip));
}

ClipState* ClipPlayer::GetState(std::string_view name) {
    return find(name);
}

ClipState* ClipPlayer::find(std::string_view name) {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

const ClipState* ClipPlayer::find(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

ClipState* ClipPlayer::currentState() const {
    // The current state stays set after it stops, so time and speed go on referring to the clip
    // last played.
    if (current_) return current_;
    for (const auto& s : states_)
        if (s->name() == defaultName_) return s.get();
    return nullptr;
}

void ClipPlayer::bindAll() {
    // A state is bound once and keeps that binding when the component is disabled and enabled
    // again. A child created after that is not picked up.
    for (auto& s : states_)
        if (!s->bound_) {
            s->binding_ = ClipBinding(*s->clip_, gameObject());
            s->bound_ = true;
        }
}

bool ClipPlayer::Play() {
    if (defaultName_.empty()) {
        log::warning("ClipPlayer of '" + gameObject().name() + "': Play: there is no default clip");
        return false;
    }
    return Play(defaultName_);
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* s = find(name);
    if (!s) {
        log::warning("ClipPlayer of '" + gameObject().name() + "': no clip \"" + std::string(name) + "\"");
        return false;
    }
    // Only playing clips are stopped, because stopping rewinds: a time set in advance on an idle
    // clip survives another clip's Play.
    for (auto& other : states_)
        if (other.get() != s && other->playing_) stop(*other);
    if (!s->playing_) start(*s);
    current_ = s;
    return true;
}

void ClipPlayer::start(ClipState& s) {
    changed();
    s.playing_ = true;
    // Starts from the playhead's own time, which is 0 for a new or stopped clip unless setTime has
    // moved it.
    s.head_.jump(s.head_.played());
}

void ClipPlayer::stop(ClipState& s) {
    changed();
    s.playing_ = false;
    s.head_.jump(0);
}

void ClipPlayer::Stop() {
    // Idle clips are rewound as well, which discards a time set on them beforehand.
    for (auto& s : states_)
        stop(*s);
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* s = find(name)) stop(*s);
}

bool ClipPlayer::IsPlaying() const {
    for (const auto& s : states_)
        if (s->playing_) return true;
    return false;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* s = find(name);
    return s && s->playing_;
}

float ClipPlayer::time() const {
    const ClipState* s = currentState();
    return s ? s->time() : 0.0f;
}

void ClipPlayer::setTime(float seconds) {
    if (ClipState* s = currentState()) s->setTime(seconds);
}

float ClipPlayer::speed() const {
    const ClipState* s = currentState();
    return s ? s->speed() : 1.0f;
}

void ClipPlayer::setSpeed(float speed) {
    if (ClipState* s = currentState()) s->setSpeed(speed);
}

void ClipPlayer::onEnable() {
    AnimatedComponent::onEnable();
    bindAll();
    // Comes after bindAll so that the clip has its binding before it advances. Testing the name
    // here avoids the warning Play would log for a missing default.
    if (playAutomatically && !defaultName_.empty()) Play();
}

void ClipPlayer::onDisable() {
    AnimatedComponent::onDisable();
    Stop();
}

void ClipPlayer::advance(float dt) {
    ClipState* s = current_;
    if (!s || !s->playing_) return;
    const auto keep = s->clip_;  // an event may replace the clip while it plays
    // The step is scaled by the clip's own speed: a dt of 0.02 at speed 2 moves it by 0.04
    // seconds. After a false result s is not touched again, since replacing a clip destroys its
    // state.
    if (!playStep(s->head_, s->binding_, static_cast<double>(dt) * s->speed_)) return;
    // Only a Once clip stops by itself. Stopping rewinds the playhead but applies no pose, so the
    // object keeps the last one.
    if (s->head_.wrap() == AnimWrap::Once && s->head_.reachedEnd()) stop(*s);
}

}  // namespace eng
