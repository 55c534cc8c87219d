// The catalogue of asset keys: every file under the asset folder ("Assets/<path>" for the file
// assets/<path>, and "Audio/<name>", "Bgm/<name>" for sounds), the manifest's aliases ("config",
// "en") and entries written inline, object templates registered in code, and the templates of
// families read from small data tables. Labels ("main", "game") group keys for preloading.
//
// Manifest (assets/manifest.json):
//   {"aliases": {"en": "lang/en.json"},
//    "labels": [{"prefix": "Assets/Prefab/UI/", "labels": ["main"]}],
//    "entries": [{"key": "...", "kind": "material", "data": {...}, "labels": [...]}],
//    "families": [{"family": "units", "table": "families/units.json"}]}
// Family table: {"keyFormat": "Assets/Prefab/Game/Unit/{id}.prefab", "labels": ["game"],
//                "rows": [{"id": "k1", ...}]}; each row becomes one template, built by the
// family's builder (registered in code; the generic visual builder when none is).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// The asset folder: <PREFIX>_ASSET_DIR when set (engine/Product.h), else the project's assets/.
// Every reader of shipped files starts from here.
std::string AssetRoot();

enum class AssetKind { Text, Sprite, Template, Material, AudioClip };

using TemplateFactory = std::function<GameObject*(GameObject* parent)>;
// Fills a fresh root object from one row of a family table.
using FamilyBuilder = std::function<void(GameObject* root, const nlohmann::json& row)>;

struct CatalogueEntry {
    std::string key;
    AssetKind kind = AssetKind::Text;
    std::string path;                   // file, when the asset is one
    std::optional<nlohmann::json> data;  // inline data (materials, texts, family rows)
    TemplateFactory factory;            // templates
    std::vector<std::string> labels;
    bool HasLabel(std::string_view label) const;
};

struct ResourceLocation {
    std::string primaryKey;
    AssetKind kind;
};

class AssetCatalogue {
public:
    // The game's catalogue, built on first use from the asset folder and its manifest.
    static AssetCatalogue& Main();

    explicit AssetCatalogue(std::string root = {});
    const std::string& root() const { return root_; }
    // Forgets everything and reads the folder and manifest again (code templates are kept).
    void Rebuild();

    void Add(CatalogueEntry entry);
    void RegisterTemplate(std::string key, TemplateFactory factory, std::vector<std::string> labels = {});
    // Registering after the tables were read rebuilds that family's templates.
    void RegisterFamilyBuilder(const std::string& family, FamilyBuilder builder);
    // Adds labels to every key starting with the prefix (now and for keys added later).
    void AddLabelRule(std::string prefix, std::vector<std::string> labels);

    const CatalogueEntry* Find(std::string_view key) const;
    // Keys whose entry equals one of the names or carries one of them as a label, in catalogue
    // order, each once; only the given kind when one is given.
    std::vector<ResourceLocation> Locate(const std::vector<std::string>& keysOrLabels,
                                         std::optional<AssetKind> kind = AssetKind::Template) const;
    size_t size() const { return entries_.size(); }
    // The keys of the templates registered in code, in registration order.
    std::vector<std::string> CodeTemplateKeys() const;

    static std::optional<AssetKind> KindForPath(std::string_view path);

private:
    void ScanFiles();
    void ReadManifest();
    void ReadFamily(const std::string& family, const std::string& tablePath);
    void ApplyRules(CatalogueEntry& entry) const;
    std::string root_;
    std::vector<CatalogueEntry> entries_;
    std::map<std::string, size_t, std::less<>> index_;
    std::vector<std::pair<std::string, std::vector<std::string>>> rules_;
    std::vector<CatalogueEntry> codeTemplates_;
    std::map<std::string, FamilyBuilder> builders_;
    std::map<std::string, std::string> familyTables_;
};

// The builder used for families without their own: reads "name", "sprite" (a key; the template's
// own key gives placeholder art), "color", "scale", "sortingLayer", "sortingOrder", "layer",
// "tag", "drawSize" (tiled), "collider" ({"shape": "circle"|"box"|"polygon", "radius",
// "size", "points", "offset", "isTrigger", "layer"}), "animator" (a controller key) and
// "children" (rows of the same form).
void BuildVisual(GameObject* root, const nlohmann::json& row);

}  // namespace engine
