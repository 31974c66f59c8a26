/*
 * Plays one looping track through the backend and keeps a second slot for the track that is fading
 * out. PlayTrack and Stop both hand the current track to that slot through fadeOutCurrent, and
 * advance moves the fades and the volume on by real time and sends the resulting gains to the
 * backend. A new volume target is heard from the next advance on.
 */
#include "engine/audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {

namespace {

float checkedSeconds(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument(std::string("music ") + what + " must be a finite number >= 0, got " +
                                    std::to_string(seconds));
    return seconds;
}

}  // namespace

float MusicPlayer::Ramp::value() const {
    if (duration <= 0 || elapsed >= duration) return to;
    return from + (to - from) * (elapsed / duration);
}

void MusicPlayer::Ramp::start(float target, float seconds) {
    // Reads the old ramp before its fields change, so a new glide starts where the last one
    // stands: a 0 to 1 ramp of 4 seconds restarted after 1 second starts from 0.25.
    from = value();
    to = target;
    duration = seconds;
    elapsed = 0;
}

MusicPlayer::~MusicPlayer() {
    backend_.stop(current_.voice);
    backend_.stop(leaving_.voice);
}

VoiceParams MusicPlayer::params(const Track& track) const {
    VoiceParams p;
    p.gain = track.fade.value() * volume_.value() * mixer_.gain(AudioGroup::Music);
    p.loop = true;
    return p;
}

void MusicPlayer::fadeOutCurrent(float seconds) {
    // There is one leaving slot, so a track still fading out is cut off when the next one starts
    // to leave.
    backend_.stop(leaving_.voice);
    leaving_ = std::move(current_);
    current_ = Track{};
    if (seconds <= 0) {
        backend_.stop(leaving_.voice);
        leaving_ = Track{};
        return;
    }
    leaving_.fade.start(0, seconds);
}

void MusicPlayer::PlayTrack(std::shared_ptr<const AudioClip> clip, float fadeOut, float fadeIn) {
    checkedSeconds(fadeOut, "fade-out");
    checkedSeconds(fadeIn, "fade-in");
    if (!clip) return Stop(fadeOut);
    if (clip == current_.clip && isPlaying()) return;
    fadeOutCurrent(fadeOut);
    current_.clip = std::move(clip);
    // Set before play, because params reads the fade for the first gain; with fadeIn 0 the fade is
    // already at 1 there.
    current_.fade = Ramp{0, 1, fadeIn, 0};
    current_.voice = backend_.play(current_.clip, params(current_), 0);
}

void MusicPlayer::Stop(float fadeOut) {
    fadeOutCurrent(checkedSeconds(fadeOut, "fade-out"));
}

void MusicPlayer::SetVolume(float target, float seconds) {
    if (!std::isfinite(target) || target < 0 || target > 1)
        throw std::invalid_argument("music volume must be 0 to 1, got " + std::to_string(target));
    volume_.start(target, checkedSeconds(seconds, "volume time"));
}

bool MusicPlayer::isPlaying() const {
    return current_.voice != 0 && backend_.isPlaying(current_.voice);
}

void MusicPlayer::advance(float realDt) {
    volume_.elapsed += realDt;
    for (Track* t : {&current_, &leaving_}) {
        if (!t->clip) continue;
        t->fade.elapsed += realDt;
        backend_.update(t->voice, params(*t));
    }
    if (leaving_.clip && leaving_.fade.done()) {
        backend_.stop(leaving_.voice);
        leaving_ = Track{};
    }
}

}  // namespace eng
