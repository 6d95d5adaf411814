/*
 * Projects the rect's screen corners into the world at the quad's own depth, then takes position
 * and size from those points. The quad's rotation is not touched.
 */
#include "common/FitToUiRect.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

void FitToUiRect::onFirstFrame() { Fit(); }

void FitToUiRect::onLateFrame() { Fit(); }

void FitToUiRect::Fit() {
    const engine::UiRect* rect = targetRect.get();
    const engine::Camera* camera = viewCamera.get();
    if (!rect || !camera) return;
    engine::Vec2 corners[4];
    rect->screenCorners(corners);
    engine::Transform& self = object().transform();
    const engine::Transform& eye = camera->object().transform();
    // Depth is measured along the camera's forward, not as the straight distance to the quad, so
    // it stays the same when the quad moves sideways.
    const float depth = glm::dot(self.position() - eye.position(), eye.rotation() * engine::Vec3(0, 0, 1));
    // Written as a negation so that a NaN depth is refused along with a quad at or behind the
    // camera.
    if (!(depth > 0)) return;
    const engine::Vec3 lowerLeft = camera->screenToWorldPoint({corners[0].x, corners[0].y, depth});
    const engine::Vec3 lowerRight = camera->screenToWorldPoint({corners[1].x, corners[1].y, depth});
    const engine::Vec3 upperLeft = camera->screenToWorldPoint({corners[3].x, corners[3].y, depth});
    const float width = glm::length(lowerRight - lowerLeft), height = glm::length(upperLeft - lowerLeft);
    if (!(width > 0) || !(height > 0)) return;
    // Lower right and upper left are opposite corners, so their midpoint is the centre.
    self.setPosition((lowerRight + upperLeft) * 0.5f);
    self.localScale = {width, height, self.localScale.z};
}

HANGUL_REGISTER(FitToUiRect) {
    type.field("targetRect", &FitToUiRect::targetRect)
        .field("viewCamera", &FitToUiRect::viewCamera)
        .op("Fit", &FitToUiRect::Fit);
}
