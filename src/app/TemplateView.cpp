#include "TemplateView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/store/Resources.h"
#include "game/art/AssetPaths.h"
#include "game/art/StandInArt.h"
#include "game/content/ContentFolder.h"

namespace app {

namespace {

// Larger than this, the template is scenery and is seen from the shooter's eye.
constexpr float kSceneryExtent = 60;

eng::Bounds worldBounds(const eng::GameObject& root) {
    eng::Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
    for (const eng::MeshRenderer* r : root.GetComponentsInChildren<eng::MeshRenderer>()) {
        auto mesh = r->mesh();
        if (!mesh) continue;
        const eng::Bounds& m = mesh->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? m.max.x : m.min.x, corner & 2 ? m.max.y : m.min.y,
                                  corner & 4 ? m.max.z : m.min.z};
            const glm::vec3 p = r->transform().TransformPoint(local);
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    return b;
}

}  // namespace

eng::SceneBuilder templateViewBuilder(std::string name) {
    return [name](eng::Scene& scene) {
        eng::Resources& resources = eng::Resources::shared();
        game::installStandInArt(resources, game::ContentFolder::load(game::ContentFolder::defaultDir()));
        auto templ = eng::Template::load(game::TemplatePath(name), resources);
        eng::GameObject& shown = templ->Instantiate();

        auto& sun = eng::GameObject::Create("Sun");
        sun.transform().setEulerAngles({42, -32, 0});
        sun.AddComponent<eng::Light>().setIntensity(1.05f);

        auto& eye = eng::GameObject::Create("Main Camera");
        eye.setTag("MainCamera");
        auto& camera = eye.AddComponent<eng::Camera>();
        camera.setFieldOfView(35);
        const eng::Bounds b = worldBounds(shown);
        const glm::vec3 size = b.size();
        if (name.ends_with("-1st")) {
            // First-person arms are seen from the eye they are made for.
            camera.setNearClipPlane(0.05f);
            camera.setFieldOfView(60);
            camera.backgroundColor = {0.8f, 0.83f, 0.88f, 1};
        } else if (std::max(size.x, size.z) > kSceneryExtent) {
            eye.transform().setPosition({0, 1.55f, 0});
            eye.transform().setEulerAngles({0.5f, 0, 0});
            camera.setFarClipPlane(900);
            scene.setSetting("fogColor", eng::Value(glm::vec3(0.72f, 0.83f, 0.94f)));
            scene.setSetting("fogDensity", eng::Value(0.0042f));
            camera.backgroundColor = {0.55f, 0.74f, 0.94f, 1};
        } else {
            // Far enough back that the whole of it fits with a margin, seen from in front (models
            // face +z) to one side and a little from above, so that flat things (a bow's side)
            // show; showcases face the viewer at -z.
            const float extent = std::max({size.x, size.y, size.z, 0.05f});
            const float distance = extent * 0.65f / std::tan(glm::radians(35.0f) / 2);
            const glm::vec3 center = b.center();
            const float front = name.starts_with("showcase/") ? -1.0f : 1.0f;
            eye.transform().setPosition(center + glm::normalize(glm::vec3(-0.55f, 0.3f, front)) * distance);
            eye.transform().LookAt(center);
            camera.setNearClipPlane(std::max(0.01f, distance * 0.05f));
            camera.backgroundColor = {0.8f, 0.83f, 0.88f, 1};
        }
        scene.setSetting("ambientLight", eng::Value(glm::vec3(0.5f, 0.56f, 0.66f)));
    };
}

}  // namespace app
