/*
 * Keeps one overlay on an object that outlives scene loads, and makes another if the handle is
 * empty. StartLoading clears the text, so custom text must be set after it.
 */
#include "ui/alpha_loading.h"

AlphaLoading* AlphaLoading::Instance() {
    if (AlphaLoading* overlay = instance_.get()) return overlay;
    engine::Object* holder = engine::Object::Create("AlphaLoadingCanvas");
    holder->DontDestroyOnLoad();
    instance_ = holder->AddComponent<AlphaLoading>();
    return instance_.get();
}

void AlphaLoading::StartLoading(float) {
    text_.clear();
    shown_ = true;
}

void AlphaLoading::EndLoading(float) { shown_ = false; }

void AlphaLoading::ShowCustomLoadingText(const std::string& text) { text_ = text; }
