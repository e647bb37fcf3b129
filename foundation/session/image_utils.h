#pragma once
// Fitting UI images to the pictures they show, pictures fetched from the web,
// and copies of templates placed under a parent.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/task/task.h"

namespace engine {
class Image;
}

class ImageUtils {
public:
    // Keeps the image's width and makes its height width x sprite height / sprite
    // width, so the picture shows unstretched. Nothing changes without a sprite
    // or with a sprite of zero width. The lists call it FitToSprite.
    static void FitHeightToSprite(engine::Image* image);

    // Fetches the picture at an http(s) address and shows it whole in the image,
    // its height fitted to its width, then calls completeCb. A failed request,
    // an answer that is not a picture, or an image gone by the time it comes,
    // calls failCb instead. With showLoading the faded loading overlay comes up
    // over 0.5 s before the request and goes over 0.5 s once it is answered.
    // Absent actions are skipped.
    static engine::Task LoadImage(engine::Handle<engine::Image> rawImage, std::string imagePath, std::function<void()> completeCb,
                                  std::function<void()> failCb, bool showLoading);

    // A copy of the template under parent, at a local position and scale (the
    // parent's origin and unit scale unless given), and its T; null without a
    // template or when the copy has no T. worldPositionStays is handed to the copy.
    template <class T>
    static T* InstantiateAs(const engine::Object* templ, engine::Object* parent, bool worldPositionStays = false) {
        return InstantiateAs<T>(templ, parent, engine::Vec3{}, engine::Vec3::One(), worldPositionStays);
    }
    template <class T>
    static T* InstantiateAs(const engine::Object* templ, engine::Object* parent, engine::Vec3 localPosition,
                            bool worldPositionStays = false) {
        return InstantiateAs<T>(templ, parent, localPosition, engine::Vec3::One(), worldPositionStays);
    }
    template <class T>
    static T* InstantiateAs(const engine::Object* templ, engine::Object* parent, engine::Vec3 localPosition,
                            engine::Vec3 localScale, bool worldPositionStays = false) {
        if (!templ) return nullptr;
        engine::Object* copy = engine::World::Instantiate(templ, parent, worldPositionStays);
        copy->transform().SetLocalPosition(localPosition);
        copy->transform().SetLocalScale(localScale);
        return copy->GetComponent<T>();
    }
};
