#pragma once
// The long-lived services every menu and level leans on, made once per run
// by the first scene that comes up: remote configuration first (it sets the
// constants the others read), then the session holder with the song
// catalogue and the preferences layer.
namespace scenes {

// Where the song catalogue lives in the assets.
inline constexpr const char* kCataloguePath = "Songs/catalogue.json";

// Makes what is not alive yet; safe to call from every scene set-up.
void CreateLongLivedServices();

}  // namespace scenes
