// Puts a sprite loaded by address into an image once it arrives (at once when cached). The
// image is held weakly: a screen closed before the sprite arrives is simply left alone, and an
// image whose sprite fails keeps the sprite it had. The loader sits on the image's object and
// remembers the address asked for last, so when a cell is filled again before the earlier
// sprite has arrived, the earlier one does not overwrite the later. An image with no sprite yet
// draws nothing until its sprite arrives, rather than a blank box for a frame.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UICopy.h"

class UISpriteLoader : public engine::Component, public engine::UICopy<UISpriteLoader> {
public:
    std::string address;
    bool hiddenUntilArrival = false;  // the loader switched the blank image off

    // `nativeSize` sizes the image to the sprite; `arrived` runs after the sprite is set.
    // `still`, when given, is asked as the sprite arrives: false (the cell shows something
    // else by now) drops the sprite and `arrived`.
    static void Load(engine::UIImage* image, const std::string& address, bool nativeSize = false,
                     std::function<void()> arrived = {}, std::function<bool()> still = {});
};
