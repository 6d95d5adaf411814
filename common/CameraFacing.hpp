#pragma once
// The camera-facing turn several effects make every frame: look at their own position plus the main
// camera's backward direction, with the camera's up as theirs. Without a main camera nothing turns.

namespace engine {
class Transform;
}

class CameraFacing {
  public:
    static void turn(engine::Transform& transform);
};
