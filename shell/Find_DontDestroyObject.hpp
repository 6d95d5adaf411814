#pragma once
// Places the kept-alive object on its anchor once, at the first frame of the scene that carries it.

#include "shell/DontDestroyObjectBase.hpp"

class Find_DontDestroyObject : public DontDestroyObjectBase {
public:
    void onFirstFrame() override;
};
