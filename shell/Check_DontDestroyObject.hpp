#pragma once
// Places the kept-alive object on its anchor in every scene, on the first frame after each load.

#include "shell/DontDestroyObjectBase.hpp"

class Check_DontDestroyObject : public DontDestroyObjectBase {
public:
    std::string LoadLevelName_Now;
    void onFrame() override;
};
