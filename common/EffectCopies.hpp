#pragma once
// Copies an effect template where a component's object is, unturned, under that object's parent.

namespace engine {
class Component;
class Object;
struct Prefab;
}  // namespace engine

class EffectCopies {
  public:
    static engine::Object* besideSelf(engine::Component& self, const engine::Prefab& prefab);
};
