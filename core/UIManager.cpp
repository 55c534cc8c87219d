/*
 * Takes a screen from request to removal. OpenUI refreshes a live screen or starts a load. A
 * successful load reaches OnLoadSuc, which instantiates asynchronously, then Created, which places
 * the object, registers it in uiMap and delivers the arguments. The isLoading flag spans both
 * stages, so requests made meanwhile are parked in loadingParamDic or closeWhenLoaded until
 * Created settles them. The engine callbacks hold a handle to the manager instead of a raw pointer
 * and do nothing once it is gone.
 */
#include "core/UIManager.h"

#include <string>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/ResourceManager.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"

void UIBase::Close() {
    // Closes by object, so a screen needs no knowledge of the key it was opened under.
    if (auto* ui = UIManager::Instance()) ui->CloseUI(gameObject());
}

void UIBase::PlaySound(const std::string& name) {
    if (name.empty()) return;
    if (auto* audio = AudioManager::Instance()) audio->Play(name, true, false);
}

void UIBase::Awake() {
    engine::RectTransform* top = safeTop.Get();
    if (!top) return;
    const engine::RectF safe = engine::Screen::safeArea();
    // The safe area is measured from the bottom, so this is the strip above it: a height of 2400
    // with y 0 and h 2280 leaves 120, and both offsets then drop by 60. Shifting both equally
    // moves the rectangle without resizing it.
    const float inset = static_cast<float>(engine::Screen::height()) - (safe.y + safe.h);
    engine::Vector2 lo = top->offsetMin(), hi = top->offsetMax();
    lo.y -= inset / 2;
    hi.y -= inset / 2;
    top->SetOffsetMin(lo);
    top->SetOffsetMax(hi);
}

void UIManager::Awake() { MonoSingleton<UIManager>::Awake(); }

void UIManager::Start() {
    // Wide screens (at least 0.6 wide per unit of height) scale the layers by height.
    const float w = screenWidth > 0 ? screenWidth : static_cast<float>(engine::Screen::width());
    const float h = screenHeight > 0 ? screenHeight : static_cast<float>(engine::Screen::height());
    // A zero height gives ratio 0, which leaves the scalers alone. For example, 1080 × 1920 gives
    // 0.5625 and changes nothing, while 1536 × 2048 gives 0.75 and switches to matching by height.
    const float ratio = h > 0 ? w / h : 0.0f;
    if (static_cast<double>(ratio) >= 0.6)
        for (auto& layer : layers)
            if (auto* l = layer.Get())
                if (auto* scaler = l->GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(1);
}

// Appends to whatever layers already holds; a second call adds more canvases, with names starting
// again at UILayer0.
void UIManager::CreateDefaultLayers(int count) {
    for (int i = 0; i < count; ++i) {
        engine::UINode node = engine::UIBuilder::Canvas("UILayer" + std::to_string(i), {1080, 1920}, 0, i * 10);
        layers.push_back(node.rect());
    }
}

void UIManager::OpenUI(const std::string& name, ParamArray param) {
    // Checked before uiMap because a loading screen is not registered there until Created runs. A
    // repeated open also withdraws a pending close, so the latest request wins.
    if (isLoading[name]) {
        closeWhenLoaded.erase(name);
        loadingParamDic[name].push_back(std::move(param));
        return;
    }
    // GetUI drops a dead handle, so a screen destroyed elsewhere falls through and is loaded
    // again.
    if (auto* open = GetUI(name)) {
        open->UpdateData(param);
        return;
    }
    auto* resources = ResourceManager::Instance();
    if (resources) {
        if (auto cached = resources->objects.find(name); cached != resources->objects.end()) {
            // Set even for a cached template, since instantiation is still asynchronous; without
            // it a second open of the key would make a second instance.
            isLoading[name] = true;
            OnLoadSuc(name, cached->second, param);
            return;
        }
    }
    isLoading[name] = true;
    if (!resources) {
        engine::Log::Error("UIManager: no ResourceManager to load " + name);
        OnLoadFail(name, param);
        return;
    }
    auto self = engine::Handle<engine::Component>(this);
    resources->LoadGameObject(
        name,
        [self](const std::string& key, std::shared_ptr<const engine::ObjectTemplate> prefab, const ParamArray& p) {
            if (auto* me = static_cast<UIManager*>(self.Get())) me->OnLoadSuc(key, std::move(prefab), p);
        },
        [self](const std::string& key, const ParamArray& p) {
            if (auto* me = static_cast<UIManager*>(self.Get())) me->OnLoadFail(key, p);
        },
        std::move(param));
}

void UIManager::OnLoadSuc(const std::string& name, std::shared_ptr<const engine::ObjectTemplate> prefab,
                          const ParamArray& param) {
    // On success the loading flag stays set here and is cleared only in Created.
    if (!prefab) {
        isLoading[name] = false;
        closeWhenLoaded.erase(name);
        engine::Log::Error("UIManager: no template for screen " + name);
        return;
    }
    // A temporary parent: the layer a screen declares can be read only once its component exists,
    // so Created moves it afterwards.
    engine::GameObject* parent = !layers.empty() && layers[0] ? layers[0]->gameObject() : gameObject();
    auto handle = engine::Assets::InstantiateAsync(name, parent);
    auto self = engine::Handle<engine::Component>(this);
    handle.OnCompleted([self, name, param](const engine::AssetHandle<engine::Handle<engine::GameObject>>& h) {
        if (auto* me = static_cast<UIManager*>(self.Get())) me->Created(name, h, param);
    });
}

void UIManager::Created(const std::string& name, const engine::AssetHandle<engine::Handle<engine::GameObject>>& handle,
                        const ParamArray& param) {
    isLoading[name] = false;
    auto result = handle.Result();
    engine::GameObject* go = result ? result->Get() : nullptr;
    // erase returns 1 when a close was requested during loading; the new object is then discarded
    // along with the queued arguments, and no open event is sent.
    if (closeWhenLoaded.erase(name)) {
        loadingParamDic.erase(name);
        if (go) engine::Object::Destroy(go);
        return;
    }
    UIBase* screen = go ? go->GetComponent<UIBase>() : nullptr;
    if (!screen) {
        const std::string why = go ? "the template has no screen component" : handle.Error();
        engine::Log::Error(engine::Format("Failed to instantiate {0}: {1}", name, why));
        if (go) engine::Object::Destroy(go);
        return;
    }
    // An index outside the list, or a layer that no longer exists, leaves the screen under the
    // parent it was created with.
    const int index = screen->layer;
    engine::GameObject* layerObject =
        index >= 0 && index < static_cast<int>(layers.size()) && layers[index] ? layers[index]->gameObject() : nullptr;
    if (layerObject) go->SetParent(layerObject, false);
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalScale({1, 1, 1});
    go->SetAsLastSibling();
    // The object's name doubles as the key: CloseUI by object reads it back for the close event,
    // so renaming the object changes what listeners are told.
    go->SetName(name);
    // Registered before UpdateData so that a screen looking itself up, or closing itself, from
    // there is found.
    uiMap[name] = engine::Handle<UIBase>(screen);
    screen->UpdateData(param);
    if (auto* events = EventManager::Instance()) events->EmitOpenUI(name);
    auto queued = loadingParamDic.find(name);
    if (queued != loadingParamDic.end()) {
        // Moved out and erased before the loop, because UpdateData may call back into the manager
        // and alter the queue. GetUI is asked again for each entry, so delivery stops if one of
        // the calls closes the screen.
        auto list = std::move(queued->second);
        loadingParamDic.erase(queued);
        for (const auto& p : list)
            if (auto* s = GetUI(name)) s->UpdateData(p);
    }
}

// Also forgets a pending close, which would otherwise destroy the screen made by a later
// successful open.
void UIManager::OnLoadFail(const std::string& name, const ParamArray&) {
    isLoading[name] = false;
    closeWhenLoaded.erase(name);
}

void UIManager::CloseUI(const std::string& name) {
    auto it = uiMap.find(name);
    if (it == uiMap.end()) {
        // Not open yet: a load in progress is marked for Created to discard, and an unknown key is
        // ignored.
        if (isLoading[name]) closeWhenLoaded[name] = true;
        return;
    }
    UIBase* screen = it->second.Get();
    // Unregistered before the close event goes out, so listeners asking GetUI no longer find this
    // screen.
    uiMap.erase(it);
    if (!screen) return;  // destroyed by someone else: nothing left to close
    engine::Object::Destroy(screen->gameObject());
    if (auto* events = EventManager::Instance()) events->EmitCloseUI(name);
}

// Searches by object identity; an object that is not a registered screen is left untouched.
void UIManager::CloseUI(engine::GameObject* go) {
    if (!go) return;
    for (auto it = uiMap.begin(); it != uiMap.end(); ++it) {
        UIBase* screen = it->second.Get();
        if (screen && screen->gameObject() == go) {
            const std::string name = go->name();
            uiMap.erase(it);
            engine::Object::Destroy(go);
            if (auto* events = EventManager::Instance()) events->EmitCloseUI(name);
            return;
        }
    }
}

UIBase* UIManager::GetUI(const std::string& name) {
    auto it = uiMap.find(name);
    if (it == uiMap.end()) return nullptr;
    if (UIBase* s = it->second.Get()) return s;
    // Lookup also cleans up: the entry of a screen destroyed outside the manager is removed here.
    uiMap.erase(it);
    return nullptr;
}

std::vector<std::string> UIManager::GetAllUI() {
    std::vector<std::string> names;
    for (auto it = uiMap.begin(); it != uiMap.end();) {
        if (it->second.IsAlive()) {
            names.push_back(it->first);
            ++it;
        } else {
            // erase returns the next entry, which keeps the walk valid while dead screens are
            // dropped.
            it = uiMap.erase(it);
        }
    }
    return names;
}

namespace {
// Gives (0, 0) when there is no usable first layer, so Width and Height then report 0.
engine::Vector2 LayerSize(const std::vector<engine::Handle<engine::RectTransform>>& layers) {
    if (layers.empty() || !layers[0]) return {};
    // A layer that is a canvas of its own covers the canvas; a nested one has its rectangle.
    if (auto* canvas = layers[0]->GetComponent<engine::Canvas>()) return canvas->size();
    return layers[0]->size();
}
}  // namespace

float UIManager::Width() const { return LayerSize(layers).x; }
float UIManager::Height() const { return LayerSize(layers).y; }
