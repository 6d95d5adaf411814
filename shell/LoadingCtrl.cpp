#include "shell/LoadingCtrl.hpp"

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/AssetStore.hpp"
#include "shell/BackKey.hpp"
#include "shell/GrownUpSettings.hpp"
#include "shell/ProgressRecorder.hpp"

void LoadingCtrl::onCreate() {
    IsActive(false);
    // Every scene carries the overlay: the settings hold in each, and play time counts from the first.
    GrownUpSettings::Apply(runtime());
    ProgressRecorder::current();
}

void LoadingCtrl::onFrame() {
    engine::Runtime& rt = runtime();
    // One answer a key: only the overlay the scene's callers find by its tag passes it on, and none
    // once the scene is on its way out.
    if (!rt.input().backKeyDown() || rt.findWithTag("Loading") != &object() || isSequenceRunning("MoveToScene")) return;
    BackKey::Answer(rt);
}

void LoadingCtrl::IsActive(bool isActive) {
    for (auto& o : objsLoading)
        if (o) o->setActive(isActive);
}

void LoadingCtrl::IsActive(bool isActive, std::string sceneName) {
    IsActive(isActive);
    // Hiding with a name ends here: the name is not stored and no switch starts.
    if (!isActive) return;
    loadSceneName = std::move(sceneName);
    startSequence("MoveToScene", MoveToScene());
}

engine::Sequence LoadingCtrl::MoveToScene() {
    co_await wait(viewTime_LoadingAni);
    engine::Runtime& rt = runtime();
    rt.assets().releaseUnused();
    engine::collectMemory();
    rt.app().sleepTimeout = engine::Application::kNeverSleep;
    // Read now, not at the start: a later IsActive(true, name) during the wait wins.
    rt.requestScene(ProgressRecorder::current().SceneAfter(loadSceneName));
}

// Both overloads share one name and are told apart by their argument types.
HANGUL_REGISTER(LoadingCtrl) {
    type.field("objsLoading", &LoadingCtrl::objsLoading)
        .field("viewTime_LoadingAni", &LoadingCtrl::viewTime_LoadingAni)
        .field("loadSceneName", &LoadingCtrl::loadSceneName)
        .op("IsActive", engine::overload<bool>(&LoadingCtrl::IsActive))
        .op("IsActive", engine::overload<bool, std::string>(&LoadingCtrl::IsActive));
}
