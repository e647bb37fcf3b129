#pragma once

namespace scenes {

// "Loading": the content registry's bundles and pictures with a header and a bar, then home.
void SetupLoadingScene();

}  // namespace scenes
