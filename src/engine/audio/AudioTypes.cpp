/*
 * Describes the audio components to the reflection system under the names by which their
 * properties and methods are found. Registration is started by the AudioSystem constructor, before
 * the system becomes the current one.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneTypes.h"

namespace eng {

void describe(TypeBuilder<AudioSource>& t) {
    t.name("AudioSource").base<Component>();
    // Properties are bound to getters and setters rather than to fields, so a value written
    // through them meets the same range checks as one set in code, and can throw
    // std::invalid_argument.
    t.property("volume", &AudioSource::volume, &AudioSource::setVolume);
    t.property("pitch", &AudioSource::pitch, &AudioSource::setPitch);
    t.property("loop", &AudioSource::loop, &AudioSource::setLoop);
    t.property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake);
    t.property("spatial", &AudioSource::spatial, &AudioSource::setSpatial);
    t.property("minDistance", &AudioSource::minDistance, &AudioSource::setMinDistance);
    t.property("maxDistance", &AudioSource::maxDistance, &AudioSource::setMaxDistance);
    t.property("spread", &AudioSource::spread, &AudioSource::setSpread);
    t.method("Play", &AudioSource::Play);
    t.method("Stop", &AudioSource::Stop);
    t.method("isPlaying", &AudioSource::isPlaying);
}

void describe(TypeBuilder<AudioListener>& t) {
    t.name("AudioListener").base<Component>();
}

void registerAudioTypes() {
    // The scene types go first, ahead of the two components, which both name Component as their
    // base.
    registerSceneTypes();
    registerTypes<AudioSource, AudioListener>();
}

}  // namespace eng
