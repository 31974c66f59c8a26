// Animation clips are JSON files of the data folder. A bad one must be a DataError; a good one
// must keep its events in order inside its length, and play to its end and round again on a
// small tree without a fault, whatever its tracks and events name.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "AnimStage.h"
#include "QuietLog.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_log::quiet();
    const auto json = fuzz_anim::parse(data, size);
    if (json.is_discarded()) return 0;
    std::shared_ptr<const eng::AnimationClip> clip;
    try {
        clip = std::make_shared<const eng::AnimationClip>(eng::AnimationClip::fromJson(json, "fuzz.json"));
    } catch (const eng::DataError&) {
        return 0;
    }
    if (!(clip->length() >= 0)) std::abort();
    float last = 0;
    for (const auto& e : clip->events()) {
        if (e.time < last || e.time > clip->length() || e.operation.empty()) std::abort();
        last = e.time;
    }

    fuzz_anim::Stage stage;
    auto& player = stage.root.AddComponent<eng::ClipPlayer>();
    player.setClip(clip);
    player.Play();
    stage.frames();
    player.Stop();
    player.setSpeed(2.5f);
    player.Play(clip->name());
    stage.frames();
    return 0;
}
