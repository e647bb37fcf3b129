#pragma once
// The guns of the shooting mode, read from the record "guns/GunsConfig.json":
// a sheet of drawings ("atlas"), the shot sound ("sound", a name under Audio/)
// and an ordered list "guns" of
//   {"id": "gun-1", "name": "Pulse Pistol", "body": frame, "sight": frame,
//    "flash": frame, "flashColour": "#RRGGBB"}
// Each gun becomes a hidden template object carrying its GunController; the
// level and the gun chooser place copies of them.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class Object;
}
class GunController;

class GunsConfig {
public:
    static constexpr const char* kResourcePath = "guns/GunsConfig.json";

    std::vector<engine::Handle<GunController>> listGuns;

    // The gun with that id, else the first gun; none when there are no guns.
    GunController* GetGunByID(std::string_view id) const;
    int IndexOf(std::string_view id) const;

    // The templates, hidden, under parent; none (with a logged reason) when the
    // record is missing or unreadable. A gun entry without an id is skipped.
    static std::optional<GunsConfig> Load(engine::Object* parent);
    // A copy of the gun, shown, under parent.
    static GunController* Place(const GunController& gun, engine::Object* parent);
};
