/*
 * Registers the render types and then the UI component types, in the one call that the UI system's
 * constructor makes.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace eng {

void registerUiTypes() {
    registerRenderTypes();
    registerTypes<RectTransform, Canvas, Graphic, UIImage, Text, Button>();
}

}  // namespace eng
