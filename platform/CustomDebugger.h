// A tab of the publisher SDK's debug panel and the widget list it fills. The panel (the SDK
// stand-in's overlay) creates every registered tab itself, asks it for its title and place, and
// lets it fill a `Screen`; the same widget model is drawn in the window and driven headless.
//
// Design note: tabs register a factory by type (`CustomDebuggerRegistry::Register<T>()`, once,
// from the code that owns the tab), so no game code creates a tab. A `Screen` is a flat list of
// widgets; a foldout is an `OpenFoldout` … `CloseFoldout` pair around the widgets it holds, so the
// list keeps the order the tab added them in. Callbacks run on the main thread, when the panel (or
// a test) acts on a widget.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// One widget of a debug tab.
struct DebugWidget {
    enum class Kind { Label, Button, InputField, Toggle, CopyToClipboard, OpenFoldout, CloseFoldout };
    // Every member has an initialiser, so the short brace forms below leave the rest empty.
    Kind kind = Kind::Label;
    std::string label{};                               // caption, button text or foldout title
    std::string value{};                               // a label's value, an input's placeholder, the text to copy
    bool on = false;                                   // a toggle's state, a foldout's opened state
    std::function<void()> onClick{};                   // Button
    std::function<void(const std::string&)> onText{};  // InputField: the entered text
    std::function<void(bool)> onToggle{};              // Toggle: the new state
    std::function<std::string()> refreshText{};        // InputField: refreshes the shown text
    std::function<bool()> refreshToggle{};             // Toggle: refreshes the shown state
};

// The widget list of one tab.
class Screen {
public:
    void Label(const std::string& text) { Add(Make(DebugWidget::Kind::Label, text)); }
    void Label(const std::string& text, const std::string& value) { Add(Make(DebugWidget::Kind::Label, text, value)); }
    void Button(const std::string& label, std::function<void()> callback) {
        DebugWidget w = Make(DebugWidget::Kind::Button, label);
        w.onClick = std::move(callback);
        Add(std::move(w));
    }
    void InputField(const std::string& label, const std::string& placeholderText,
                    std::function<void(const std::string&)> callback, std::function<std::string()> refreshFunc = {}) {
        DebugWidget w = Make(DebugWidget::Kind::InputField, label, placeholderText);
        w.onText = std::move(callback);
        w.refreshText = std::move(refreshFunc);
        Add(std::move(w));
    }
    void Toggle(const std::string& label, bool value, std::function<void(bool)> callback,
                std::function<bool()> refreshFunc = {}) {
        DebugWidget w = Make(DebugWidget::Kind::Toggle, label, {}, value);
        w.onToggle = std::move(callback);
        w.refreshToggle = std::move(refreshFunc);
        Add(std::move(w));
    }
    void CopyToClipboard(const std::string& label, const std::string& value) {
        Add(Make(DebugWidget::Kind::CopyToClipboard, label, value));
    }
    void OpenFoldout(const std::string& foldoutTitle, bool opened) {
        Add(Make(DebugWidget::Kind::OpenFoldout, foldoutTitle, {}, opened));
    }
    void CloseFoldout() { Add(Make(DebugWidget::Kind::CloseFoldout, {})); }

    const std::vector<DebugWidget>& widgets() const { return widgets_; }
    std::vector<DebugWidget>& widgets() { return widgets_; }
    void Clear() { widgets_.clear(); }

private:
    static DebugWidget Make(DebugWidget::Kind kind, const std::string& label, const std::string& value = {},
                            bool on = false) {
        DebugWidget w;
        w.kind = kind;
        w.label = label;
        w.value = value;
        w.on = on;
        return w;
    }
    void Add(DebugWidget w) { widgets_.push_back(std::move(w)); }
    std::vector<DebugWidget> widgets_;
};

// The tab base: the panel fills a tab's screen once, or each time it is shown when
// `ReSetupScreenOnShown` says so.
class CustomDebugger {
public:
    virtual ~CustomDebugger() = default;
    virtual bool ReSetupScreenOnShown() { return false; }
    virtual std::string GetTitle() = 0;
    virtual int GetOrderIndex() { return 0; }
    virtual void SetupScreen(Screen& screen) = 0;
};

// The tabs the panel creates, by factory, in registration order.
class CustomDebuggerRegistry {
public:
    using Factory = std::function<std::unique_ptr<CustomDebugger>()>;
    template <class T>
    static void Register() {
        Add(typeid(T).name(), [] { return std::unique_ptr<CustomDebugger>(new T()); });
    }
    // A second registration of the same type is ignored.
    static void Add(const std::string& typeKey, Factory factory) {
        for (const auto& [key, f] : Entries())
            if (key == typeKey) return;
        Entries().emplace_back(typeKey, std::move(factory));
    }
    static std::vector<std::unique_ptr<CustomDebugger>> CreateAll() {
        std::vector<std::unique_ptr<CustomDebugger>> tabs;
        for (const auto& [key, f] : Entries()) tabs.push_back(f());
        return tabs;
    }
    static void Clear() { Entries().clear(); }

private:
    static std::vector<std::pair<std::string, Factory>>& Entries() {
        static std::vector<std::pair<std::string, Factory>> entries;
        return entries;
    }
};
