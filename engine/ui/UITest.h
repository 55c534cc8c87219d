// Reading and operating screens headless, as a player would: a text dump of the visible UI
// tree, finding elements by path, and taps, drags and typing through the event system (so an
// element covered by another does not get the tap). Paths are object names from the canvas
// down, joined by '/'. Screen points are pixels from the bottom left.
#pragma once

#include <string>
#include <string_view>

#include "engine/Renderer.h"
#include "engine/Vector.h"

namespace engine {

class GameObject;

class UITest {
public:
    // One line per element of every canvas, front canvases last:
    //   <path> active=<0|1> [text="…"] [sprite="…"] [interactable=<0|1>] [value=…] rect=x,y,w,h
    // Inactive elements are listed without their children. The layout runs first.
    static std::string Dump();
    // An element by path from its canvas ("Canvas/Header/Title"), inactive ones included.
    static GameObject* Find(std::string_view path);
    static std::string PathOf(const GameObject* go);
    // The screen point in the middle of the element (after a layout).
    static Vector2 CenterOf(const GameObject* go);
    // Taps the middle of the element. True when the element (or one of its children) was the
    // front-most thing there, i.e. a player's tap would have reached it.
    static bool Click(std::string_view path);
    static bool Click(GameObject* go);
    // Presses in the middle of the element, moves by `delta` in `steps` moves, releases.
    static bool Drag(std::string_view path, Vector2 delta, int steps = 5);
    // Taps the field, types the text and presses Return.
    static bool Type(std::string_view path, const std::string& text);
    // Lays out and draws every canvas over the frame and writes it as PNG.
    static bool Screenshot(Renderer& renderer, const std::string& path);
};

}  // namespace engine
