// Who the engine runs for. The game names itself once at start, before options are parsed or
// folders made; the engine uses the name for window titles and demo texts, the id for the
// default data folder and the command line's program name, and the prefix for the environment
// variables that point it at other folders (<PREFIX>_ASSET_DIR, <PREFIX>_FONT_DIR). Until then
// the engine calls itself "Game".
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct ProductInfo {
    std::string name = "Game";       // shown to people: window titles, demo texts
    std::string id = "game";         // lower case, for folders and the command line
    std::string envPrefix = "GAME";  // upper case, for environment variables
};

class Product {
public:
    // Once at start, on the main thread, before other threads run.
    static void Set(ProductInfo info);
    static const ProductInfo& Get();
    // "<PREFIX>_<suffix>", such as "KEEPLINE_ASSET_DIR".
    static std::string EnvName(std::string_view suffix);
    // That variable's value; empty when it is unset or empty.
    static std::string Env(std::string_view suffix);
};

}  // namespace engine
