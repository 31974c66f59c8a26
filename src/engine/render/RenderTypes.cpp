/*
 * Registers the scene types first, then the four render component classes, so one call makes both
 * groups known by name.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneTypes.h"

namespace eng {

void registerRenderTypes() {
    registerSceneTypes();
    registerTypes<Camera, MeshFilter, MeshRenderer, Light>();
}

}  // namespace eng
