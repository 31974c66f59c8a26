#pragma once
// Plays named clips on its object, one at a time, each by its own wrap mode: a "once" clip
// stops at its end (keeping its last pose) and rewinds; "clampforever" holds its last pose and
// goes on playing; the others go on turning. Each clip keeps its own time and speed, so
// a clip's time and speed may be set before it is played.
//
// When enabled it plays the default clip if playAutomatically is set; when disabled it stops.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayhead.h"

namespace eng {

class ClipPlayer;

// One clip of a ClipPlayer.
class ClipState {
public:
    const std::string& name() const { return clip_->name(); }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }
    bool isPlaying() const { return playing_; }
    // Played seconds since the clip started (past its length while it loops).
    float time() const { return static_cast<float>(head_.played()); }
    // A finite value >= 0 (std::invalid_argument otherwise); events between are not sent.
    void setTime(float seconds);
    float speed() const { return speed_; }
    // A finite value >= 0; std::invalid_argument otherwise.
    void setSpeed(float speed);

private:
    friend class ClipPlayer;
    ClipState(ClipPlayer& owner, std::shared_ptr<const AnimationClip> clip);

    ClipPlayer* owner_;
    std::shared_ptr<const AnimationClip> clip_;
    ClipBinding binding_;
    ClipPlayhead head_;
    float speed_ = 1;
    bool playing_ = false;
    bool bound_ = false;
};

class ClipPlayer final : public AnimatedComponent {
public:
    // The default clip, also one of the clips; null clears the default.
    void setClip(std::shared_ptr<const AnimationClip> clip);
    const AnimationClip* clip() const;
    // Adds a clip under its name, replacing one of the same name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    std::size_t clipCount() const { return states_.size(); }
    // Null when it has no clip of that name.
    ClipState* GetState(std::string_view name);

    // Clip files through Resources::shared(); DataError for a bad file. The default clip's file
    // ("" clears the default), and files whose clips are added (clips added before stay).
    const std::string& clipPath() const { return clipPath_; }
    void setClipPath(std::string path);
    const std::vector<std::string>& clipPaths() const { return clipPaths_; }
    void setClipPaths(std::vector<std::string> paths);

    // Plays the default clip, or the named one, stopping any other. A clip that is playing
    // goes on; a stopped one starts from its time (0 unless set). False, with a warning, when
    // there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Stops and rewinds every clip, or the named one.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Of the current clip: the one playing, else the last played, else the default. 0 and
    // nothing set without clips.
    float time() const;
    void setTime(float seconds);
    float speed() const;
    void setSpeed(float speed);

    bool playAutomatically = true;

protected:
    void onEnable() override;
    void onDisable() override;
    void advance(float dt) override;

private:
    friend class ClipState;
    friend void describe(TypeBuilder<ClipPlayer>& t);

    ClipState* find(std::string_view name);
    const ClipState* find(std::string_view name) const;
    ClipState* currentState() const;
    void bindAll();
    void start(ClipState& s);
    void stop(ClipState& s);
    bool playByName(const std::string& name) { return Play(name); }
    bool isPlayingAny() const { return IsPlaying(); }

    std::vector<std::unique_ptr<ClipState>> states_;
    std::string defaultName_;
    std::string clipPath_;
    std::vector<std::string> clipPaths_;
    ClipState* current_ = nullptr;
};

void describe(TypeBuilder<ClipPlayer>& t);

}  // namespace eng
