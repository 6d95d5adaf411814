#pragma once
// What the fuzz targets share: a fresh game runtime per input, on the shipped content, with
// preferences in memory and the launch's static fields reset, so one input cannot leak into the next.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

#ifndef HANGUL_CONTENT_DIR
#define HANGUL_CONTENT_DIR "content"
#endif

namespace fuzz {

inline std::unique_ptr<engine::Runtime> freshRuntime() {
    PlayerPrefsDataControl::ResetStaticFields();
    auto rt = std::make_unique<engine::Runtime>();
    rt->setContentRoot(HANGUL_CONTENT_DIR);
    rt->setPrefs(engine::PrefsStore::openMemory());
    return rt;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
