// A scene that shows what the engine draws: sprites from image files, a tiled sprite,
// a polyline, placeholder art made from templates of the family tables, and text in English,
// Chinese and Japanese with outline, shadow and colour tags. Shown by the --demo option.
#pragma once

namespace engine {

void BuildDemoScene();

}  // namespace engine
