/*
 * Finds the tagged canvas at creation and hands its scaler, with the main camera, to
 * ScreenRatio::FitScene, which does the measuring and the fitting.
 */
#include "shell/ScreenFitControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "shell/ScreenRatio.hpp"

void ScreenFitControl::onCreate() {
    engine::Ref<engine::Object> canvas = runtime().findWithTag("Canvas");
    ScreenRatio::FitScene(runtime().app(), engine::Camera::main(), canvas.component<engine::CanvasScaler>());
}

HANGUL_REGISTER(ScreenFitControl) { (void)type; }
