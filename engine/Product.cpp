/*
 * Holds one process-wide ProductInfo in a function-local static, built with its defaults on first
 * use. Set overwrites it in place, so references from Get and later environment lookups follow.
 */
#include "engine/Product.h"

#include <cstdlib>

namespace engine {

namespace {
ProductInfo& Current() {
    static ProductInfo info;
    return info;
}
}  // namespace

void Product::Set(ProductInfo info) { Current() = std::move(info); }

const ProductInfo& Product::Get() { return Current(); }

std::string Product::EnvName(std::string_view suffix) { return Current().envPrefix + "_" + std::string(suffix); }

std::string Product::Env(std::string_view suffix) {
    const char* value = std::getenv(EnvName(suffix).c_str());
    return value ? std::string(value) : std::string();
}

}  // namespace engine
