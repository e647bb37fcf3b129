#pragma once
// The mode list ("ModeSelect2") with its week browser.
namespace scenes {
void SetupModeSelectScene();
}
