#pragma once
// Named sounds played once: on a one-shot player object at a position, or on the sound source
// of a given object. Every form that makes a player is gated: nothing plays in the first half
// second of game time, without the settings, or while the effect volume is 0. The forms on a
// given object skip the time test.

#include <string>

#include <glm/vec3.hpp>

#include "game/audio/VelaAudioData.h"

namespace eng {
class GameObject;
}

namespace game {

struct VelaUtilitySound {
    static constexpr float kQuietStart = 0.5f;  // game seconds after start-up

    // Whether a one-shot player may be made now; onObject skips the start-up time test.
    static bool EffectGate(bool onObject = false);

    // A one-shot player at the world origin; pitch 0 means the row's.
    static eng::GameObject* soundPopAtOrigin(const std::string& name, bool isLoop);
    static eng::GameObject* soundPopAtOrigin(const std::string& name, float pitch, bool isLoop);
    static eng::GameObject* soundPopAtOriginPoolSpawn(const std::string& name, bool isLoop);
    static eng::GameObject* soundPopAtOriginPoolSpawn(const std::string& name, float pitch, bool isLoop);
    static eng::GameObject* soundPopPoolSpawn(const std::string& name, glm::vec3 position, float pitch,
                                              bool isLoop);

    // A new player object "audio-<name>" at position, kept across scene changes and destroyed
    // when the sound is over. Null when nothing plays.
    static eng::GameObject* soundPop(const std::string& name, glm::vec3 position, bool isLoop);
    static eng::GameObject* soundPop(const std::string& name, glm::vec3 position, float pitch, bool isLoop);
    // The row's volume times `volume`, at the row's pitch.
    static eng::GameObject* soundPopVolume(const std::string& name, float volume, glm::vec3 position,
                                           bool isLoop);

    // On the object's sound source (added when missing): play-on-enable and looping set, then
    // the row played. Nothing for a missing object or row.
    static void soundPop(eng::GameObject* obj, const std::string& name, bool isLoop);
    static void soundPop(eng::GameObject* obj, const std::string& name, bool playMode, bool loopMode);
    static void soundPop(eng::GameObject* obj, VelaObjectType oType);
    static void soundPop(eng::GameObject* obj, VelaObjectType oType, bool playMode, bool loopMode);
    // Stops the object's sound source, if it has one.
    static void removeSound(eng::GameObject* obj);
};

}  // namespace game
