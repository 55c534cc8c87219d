// Value types of configuration records. A text or a list in the document may be left out or
// written as null, which is "no value" and differs from an empty text or list; every reader
// that does not care sees no value as empty, so both types answer like an empty one then.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QuickType {

// A text field: a string, or no value.
class Text {
public:
    Text() = default;
    Text(std::string value) : value_(std::move(value)), present_(true) {}
    Text(std::string_view value) : value_(value), present_(true) {}
    Text(const char* value) : value_(value), present_(true) {}

    bool has_value() const { return present_; }
    // The text, or the empty text when there is none.
    const std::string& str() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    // True for no text and for the empty text.
    bool empty() const { return value_.empty(); }
    operator std::string_view() const { return value_; }

    void Reset() {
        value_.clear();
        present_ = false;
    }

    // No text equals no string: comparing it with any string is false.
    friend bool operator==(const Text& a, std::string_view b) { return a.present_ && a.value_ == b; }
    friend bool operator==(const Text& a, const char* b) { return a == std::string_view(b); }
    friend bool operator==(const Text& a, const Text& b) {
        return a.present_ == b.present_ && a.value_ == b.value_;
    }

private:
    std::string value_;
    bool present_ = false;
};

// A list field or a sheet: the items in document order, or no value.
template <class T>
class List {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = typename std::vector<T>::iterator;

    List() = default;
    List(std::initializer_list<T> items) : items_(items), present_(true) {}
    explicit List(std::vector<T> items) : items_(std::move(items)), present_(true) {}

    bool has_value() const { return present_; }
    const std::vector<T>& items() const { return items_; }
    std::vector<T>& items() { return items_; }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& at(std::size_t i) const { return items_.at(i); }
    const T& front() const { return items_.front(); }
    const T& back() const { return items_.back(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }

    // Makes the list present and empty (an empty JSON array).
    void SetEmpty() {
        items_.clear();
        present_ = true;
    }
    void Reset() {
        items_.clear();
        present_ = false;
    }
    T& Add(T item) {
        present_ = true;
        return items_.emplace_back(std::move(item));
    }

    friend bool operator==(const List& a, const List& b) {
        return a.present_ == b.present_ && a.items_ == b.items_;
    }

private:
    std::vector<T> items_;
    bool present_ = false;
};

// One element of the untyped sheet Block, kept as the JSON text it was read from.
struct UntypedValue {
    std::string json;
    friend bool operator==(const UntypedValue&, const UntypedValue&) = default;
};

}  // namespace QuickType
