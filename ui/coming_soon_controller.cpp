/*
 * Ends any loading screen still up when the scene starts and routes the phone's back button
 * through OnClickBack.
 */
#include "ui/coming_soon_controller.h"

#include "engine/input/input.h"
#include "ui/kit/scene_loading.h"

void ComingSoonController::Start() {
    if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
}

void ComingSoonController::Update() {
    if (engine::Input::backButtonDown()) OnClickBack();
}
