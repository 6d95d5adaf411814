#pragma once
// What Check_DontDestroyObject and Find_DontDestroyObject share: finding the kept-alive object by
// name, placing it on a named anchor of the current scene, and making or keeping it alive.

#include <string>

#include "engine/core/Component.hpp"

class DontDestroyObjectBase : public engine::Component {
public:
    engine::Ref<engine::Object> DonDestroyObject;
    std::string DontDestroyObjectName;
    engine::Ref<engine::Object> MovePoint;
    std::string MovePointName;

    bool FindDonDestroyObject();
    bool SetMovePoint(std::string pointName);
    void LiveObject();
    void CreateDonDestroyObject(engine::Ref<engine::Object> donObj);

protected:
    // One placement run; `when` is "Update = " or "Start = ".
    void PlaceInScene(const std::string& when);
};
