#pragma once
// What ScreenToMoveObject and ScreenToMoveObject_Rate share: the object they move, along which axis,
// and reading and writing its position as a UI element or a 3D object.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class ScreenToMoveBase : public engine::Component {
public:
    engine::Ref<engine::Object> moveObject;
    bool isVertical = true;
    bool isLocalPositoin_3D = false;
    engine::Vec2 posObj{0, 0};

    void onEnable() override;
    void onFirstFrame() override;
    virtual void ScreenToMovePos() = 0;

protected:
    // Reads the moved object's position into posObj; false when there is nothing to move.
    bool ReadPosition();
    // Puts `coordinate` on the chosen axis and writes the position back.
    void WritePosition(float coordinate);
    void LogPosition(const std::string& rateText) const;
};
