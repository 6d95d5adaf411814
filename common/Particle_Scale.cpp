/*
 * Multiplies trail widths in place down an object tree, so successive factors compound: 2 followed
 * by 0.5 brings the widths back.
 */
#include "common/Particle_Scale.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace {
void scaleTrails(engine::Object& o, float factor) {
    // An inactive object ends the walk here, so the trails below it keep their widths even where
    // the children are active themselves.
    if (!o.activeSelf()) return;
    for (auto* t : o.getAll<engine::TrailRenderer>()) {
        t->startWidth *= factor;
        t->endWidth *= factor;
    }
    for (engine::Object* child : o.children()) scaleTrails(*child, factor);
}
}  // namespace

void Particle_Scale::onFirstFrame() {
    prevScale = particleScale;
}

void Particle_Scale::ScaleTrailRenderers(float scaleFactor) {
    scaleTrails(object(), scaleFactor);
}

HANGUL_REGISTER(Particle_Scale) {
    type.field("particleScale", &Particle_Scale::particleScale)
        .field("alsoScaleGameobject", &Particle_Scale::alsoScaleGameobject)
        .field("prevScale", &Particle_Scale::prevScale)
        .op("ScaleTrailRenderers", &Particle_Scale::ScaleTrailRenderers);
}
