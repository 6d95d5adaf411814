/*
 * Shares the menu's static screen rate, where 0 means not measured yet, so a rate that is already
 * set is reused.
 */
#include "shell/ScreenFitControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "shell/MainTouchControl.hpp"
#include "shell/ScreenRatio.hpp"

void ScreenFitControl::onCreate() {
    // A square screen keeps the 0 passed here, which Fit then treats as 4:3.
    if (MainTouchControl::screenRate == 0) MainTouchControl::screenRate = ScreenRatio::Rate(runtime().app(), 0);
    engine::Object* canvas = runtime().findWithTag("Canvas");
    ScreenRatio::Fit(MainTouchControl::screenRate, engine::Camera::main(), canvas ? canvas->get<engine::CanvasScaler>() : nullptr);
}

HANGUL_REGISTER(ScreenFitControl) { (void)type; }
