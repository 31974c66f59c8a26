/*
 * Connects sources and listeners to the backend and drives them once per frame. A source with a
 * running voice is listed in playing_, and start, stop and the frame step change the list and the
 * source's voice number together. Both lists hold plain pointers that are not owned, so sources
 * and listeners must take themselves out before they go, which they do when disabled.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

template <typename T>
void erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// The music player is built from the backend and the mixer, so both must be declared before it in
// the class. A second system throws before current_ is touched, which leaves the first one in
// place.
AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend)
    : engine_(engine),
      backend_(backend ? std::move(backend) : openAudioBackend()),
      music_(*backend_, mixer_) {
    if (current_) throw std::logic_error("an audio system exists already");
    registerAudioTypes();
    current_ = this;
    engine_.addSystem(*this);
}

AudioSystem::~AudioSystem() {
    // Sources can outlive the system; clearing their voices keeps them from holding numbers that
    // belong to a backend that is gone.
    for (AudioSource* s : playing_) {
        backend_->stop(s->voice());
        s->voiceEnded();
    }
    engine_.removeSystem(*this);
    current_ = nullptr;
}

AudioSystem& AudioSystem::current() {
    if (!current_) throw std::logic_error("no audio system");
    return *current_;
}

void AudioSystem::start(AudioSource& source) {
    // Stopping first makes Play restart a sound and keeps a source from being listed twice.
    stop(source);
    if (!source.clip()) return;
    AudioBackend::Voice v = backend_->play(source.clip(), source.voiceParams(mixer_), 0);
    // A backend that gives no voice leaves the source unlisted and not playing.
    if (v == 0) return;
    source.voice_ = v;
    playing_.push_back(&source);
}

void AudioSystem::stop(AudioSource& source) {
    if (source.voice() == 0) return;
    backend_->stop(source.voice());
    source.voiceEnded();
    erase(playing_, &source);
}

void AudioSystem::addListener(AudioListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void AudioSystem::removeListener(AudioListener& listener) {
    erase(listeners_, &listener);
}

void AudioSystem::animate(float) {
    // Sound runs in real time: a slowed or frozen game does not slow the sound card.
    float realDt = engine_.time().unscaledDeltaTime();
    ListenerParams ears;
    if (!listeners_.empty()) {
        Transform& t = listeners_.front()->transform();
        ears = ListenerParams{t.position(), t.rotation()};
    }
    // The listener and the clocks move first, so a voice that ends within this frame's time is
    // found by the loop below in the same frame.
    backend_->setListener(ears);
    backend_->advance(realDt);
    music_.advance(realDt);
    for (auto it = playing_.begin(); it != playing_.end();) {
        AudioSource& s = **it;
        if (!backend_->isPlaying(s.voice())) {
            backend_->stop(s.voice());
            s.voiceEnded();
            // erase returns the next element, so the iterator is not advanced on this path.
            it = playing_.erase(it);
            continue;
        }
        backend_->update(s.voice(), s.voiceParams(mixer_));
        ++it;
    }
}

}  // namespace eng
