// Animator controllers are JSON files of the data folder; their states name clip files of that
// folder (read from the real one) or hold clips themselves. A bad controller must be a
// DataError; a good one must run on a small tree through every state, with every parameter set,
// without a fault, and its clip events may call the animator back.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "AnimStage.h"
#include "QuietLog.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Errors.h"
#include "engine/base/Paths.h"
#include "engine/store/Resources.h"

namespace {

void setEveryParameter(eng::Animator& animator, const eng::AnimatorController& controller) {
    using Type = eng::AnimatorParameterType;
    for (const auto& p : controller.parameters()) {
        bool set = false;
        switch (p.type) {
            case Type::Trigger:
                set = animator.SetTrigger(p.name);
                break;
            case Type::Bool:
                set = animator.SetBool(p.name, !p.defaultBool);
                break;
            case Type::Int:
                set = animator.SetInteger(p.name, p.defaultInt ^ 1);
                break;
            case Type::Float:
                set = animator.SetFloat(p.name, p.defaultFloat + 0.5f);
                break;
        }
        // Names may repeat only if the controller refused them; each one must be settable.
        if (!set) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_log::quiet();
    static eng::Resources resources(eng::paths::dataDir());
    const auto json = fuzz_anim::parse(data, size);
    if (json.is_discarded()) return 0;
    std::shared_ptr<const eng::AnimatorController> controller;
    try {
        controller = std::make_shared<const eng::AnimatorController>(
            eng::AnimatorController::fromJson(json, "fuzz.controller.json", resources));
    } catch (const eng::DataError&) {
        return 0;
    }

    fuzz_anim::Stage stage;
    auto& animator = stage.root.AddComponent<eng::Animator>();
    animator.setController(controller);
    stage.frames();
    setEveryParameter(animator, *controller);
    stage.frames();
    for (int layer = 0; layer < animator.layerCount(); ++layer)
        for (const auto& state : controller->layers()[static_cast<std::size_t>(layer)].states) {
            if (!animator.Play(state.name, layer, 0.5f)) std::abort();
            stage.frames();
        }
    return 0;
}
