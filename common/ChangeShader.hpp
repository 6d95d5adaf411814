#pragma once
// Swaps the shader of some objects' own materials (to grey a picture out, or make it glow): at once
// through Changed(), or at the next frame when `isChange` is set. The window draws each shader name
// with one of its looks (engine/render/MaterialLook).

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class ChangeShader : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Object>> objs;
    std::string shaderChange;
    bool isChange = false;

    void onFrame() override;
    void Changed();
};
