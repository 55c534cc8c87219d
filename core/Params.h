// The argument array of screens and asset requests: values of any type, read by position and
// type; a value of another type than expected reads as absent.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <vector>

using ParamArray = std::vector<std::any>;

// The argument at `index` if it holds a T, else null.
template <class T>
const T* ParamAt(const ParamArray& param, std::size_t index) {
    if (index >= param.size()) return nullptr;
    return std::any_cast<T>(&param[index]);
}

// Text arguments may come as std::string or as a literal.
inline const std::string* TextParamAt(const ParamArray& param, std::size_t index, std::string& storage) {
    if (auto* s = ParamAt<std::string>(param, index)) return s;
    if (auto* c = ParamAt<const char*>(param, index); c && *c) {
        storage = *c;
        return &storage;
    }
    return nullptr;
}
