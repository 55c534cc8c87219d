/*
 * Builds a table of asset keys from the files on disk, the manifest, the family tables and the
 * templates registered in code, and answers lookups by key or label. All sources meet in Add,
 * which applies the label rules and lets a later source replace an earlier one with the same key.
 * Rebuild fixes that order: files first, then the manifest with its families, then code templates.
 * Entries sit in a vector with a map from key to position, so the two must change together.
 */
#include "engine/AssetCatalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Product.h"
#include "engine/SourceDir.h"

namespace engine {

namespace fs = std::filesystem;

bool CatalogueEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

std::string AssetRoot() {
    const std::string dir = Product::Env("ASSET_DIR");
    return !dir.empty() ? dir : SourceDir() + "/assets";
}

AssetCatalogue& AssetCatalogue::Main() {
    static AssetCatalogue catalogue;
    return catalogue;
}

AssetCatalogue::AssetCatalogue(std::string root)
    : root_(root.empty() ? AssetRoot() : std::move(root)) {
    Rebuild();
}

std::optional<AssetKind> AssetCatalogue::KindForPath(std::string_view path) {
    auto ends = [&](std::string_view ext) {
        if (path.size() < ext.size()) return false;
        // Only the path's side is lowered, so the extensions passed in must be lower case;
        // "Icon.PNG" then counts as a sprite.
        for (size_t i = 0; i < ext.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(path[path.size() - ext.size() + i])) != ext[i]) return false;
        return true;
    };
    // Tested before ".json" below, which would otherwise claim "x.mat.json" as text.
    if (ends(".mat.json") || ends(".mat")) return AssetKind::Material;
    for (auto e : {".png", ".jpg", ".jpeg", ".bmp", ".webp"})
        if (ends(e)) return AssetKind::Sprite;
    for (auto e : {".wav", ".ogg", ".mp3"})
        if (ends(e)) return AssetKind::AudioClip;
    if (ends(".prefab")) return AssetKind::Template;
    for (auto e : {".json", ".txt", ".md", ".csv", ".bytes"})
        if (ends(e)) return AssetKind::Text;
    return std::nullopt;
}

void AssetCatalogue::Rebuild() {
    entries_.clear();
    index_.clear();
    // Rules go too, so one added in code must be added again after a rebuild; the family builders
    // stay and are used when the manifest names their tables.
    rules_.clear();
    familyTables_.clear();
    ScanFiles();
    ReadManifest();
    // Code templates come last so that they replace a file or manifest entry with the same key.
    // Each is copied, as the list must survive for the next rebuild.
    for (auto& t : codeTemplates_) Add(t);
}

void AssetCatalogue::ApplyRules(CatalogueEntry& e) const {
    for (auto& [prefix, labels] : rules_)
        if (e.key.starts_with(prefix))
            for (auto& l : labels)
                if (!e.HasLabel(l)) e.labels.push_back(l);
}

void AssetCatalogue::Add(CatalogueEntry entry) {
    ApplyRules(entry);
    if (auto it = index_.find(entry.key); it != index_.end()) {
        // A known key is replaced in its slot, which keeps index_ valid and the catalogue order
        // unchanged. Kind, path, data and factory come from the new entry; only the labels are
        // merged.
        CatalogueEntry& old = entries_[it->second];
        // A code template over a file of the same key keeps the file's labels.
        for (auto& l : old.labels)
            if (!entry.HasLabel(l)) entry.labels.push_back(l);
        old = std::move(entry);
        return;
    }
    // The size before the push is the position the entry is about to take, and the key is copied
    // here before the entry is moved.
    index_.emplace(entry.key, entries_.size());
    entries_.push_back(std::move(entry));
}

void AssetCatalogue::RegisterTemplate(std::string key, TemplateFactory factory, std::vector<std::string> labels) {
    CatalogueEntry e{key, AssetKind::Template, {}, std::nullopt, std::move(factory), std::move(labels)};
    // Registering a key again drops its earlier template, so a rebuild adds one code template per
    // key, and moves the key to the end of the registration order.
    std::erase_if(codeTemplates_, [&](const CatalogueEntry& c) { return c.key == key; });
    codeTemplates_.push_back(e);
    Add(std::move(e));
}

void AssetCatalogue::RegisterFamilyBuilder(const std::string& family, FamilyBuilder builder) {
    builders_[family] = std::move(builder);
    // The factories hold a copy of the builder chosen when the table was read, so the table is
    // read again to replace them. Until the manifest has named the family there is nothing to
    // redo.
    if (auto it = familyTables_.find(family); it != familyTables_.end()) ReadFamily(family, it->second);
}

void AssetCatalogue::AddLabelRule(std::string prefix, std::vector<std::string> labels) {
    rules_.emplace_back(std::move(prefix), std::move(labels));
    for (auto& e : entries_) ApplyRules(e);
}

std::vector<std::string> AssetCatalogue::CodeTemplateKeys() const {
    std::vector<std::string> keys;
    for (const auto& t : codeTemplates_) keys.push_back(t.key);
    return keys;
}

// The pointer goes into entries_, so it holds only until the next Add or Rebuild, which may move
// or replace the entry. Null for an unknown key.
const CatalogueEntry* AssetCatalogue::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::vector<ResourceLocation> AssetCatalogue::Locate(const std::vector<std::string>& names,
                                                     std::optional<AssetKind> kind) const {
    std::vector<ResourceLocation> out;
    // Walking the entries rather than the names keeps the result free of repeats: an entry
    // labelled both "main" and "game" appears once when both are asked for.
    for (auto& e : entries_) {
        if (kind && e.kind != *kind) continue;
        bool match = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n == e.key || e.HasLabel(n); });
        if (match) out.push_back({e.key, e.kind});
    }
    return out;
}

void AssetCatalogue::ScanFiles() {
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is unspecified. Sorting makes the catalogue order repeatable and settles
    // which sound gets a shared bare name: of a.ogg and a.wav, a.ogg comes first and keeps it.
    std::sort(files.begin(), files.end());
    for (auto& p : files) {
        std::string rel = fs::relative(p, root_, ec).generic_string();
        auto kind = KindForPath(rel);
        // Only the manifest at the root is left out; one in a subfolder is listed as text.
        if (!kind || rel == "manifest.json") continue;
        Add({"Assets/" + rel, *kind, p.string(), std::nullopt, {}, {}});
        // Sounds are also known by their folder and name ("Audio/ui_open").
        if (*kind == AssetKind::AudioClip) {
            std::string bare = rel.substr(0, rel.rfind('.'));
            if (!Find(bare)) Add({bare, *kind, p.string(), std::nullopt, {}, {}});
        }
    }
}

void AssetCatalogue::ReadManifest() {
    const auto text = Files::ReadAllText(root_ + "/manifest.json");
    // A folder without a manifest is accepted silently.
    if (!text) return;
    nlohmann::json doc = ParseJsonWithinLimit(*text);
    if (!doc.is_object()) {
        Log::Error("assets/manifest.json is not a JSON object; it is ignored");
        return;
    }
    // The sections are added as they are read, so a JSON exception part-way keeps what came before
    // it and skips the rest.
    try {
        if (doc.contains("labels"))
            for (auto& r : doc["labels"]) AddLabelRule(r.at("prefix").get<std::string>(), r.at("labels"));
        if (doc.contains("aliases"))
            for (auto& [key, rel] : doc["aliases"].items()) {
                std::string path = root_ + "/" + rel.get<std::string>();
                auto kind = KindForPath(path).value_or(AssetKind::Text);
                Add({key, kind, path, std::nullopt, {}, {}});
            }
        if (doc.contains("entries"))
            for (auto& e : doc["entries"]) {
                static const std::pair<const char*, AssetKind> kKinds[] = {
                    {"text", AssetKind::Text},         {"sprite", AssetKind::Sprite}, {"template", AssetKind::Template},
                    {"material", AssetKind::Material}, {"audio", AssetKind::AudioClip},
                };
                CatalogueEntry entry;
                entry.key = e.at("key").get<std::string>();
                std::string kind = e.value("kind", "text");
                // A kind not in the table leaves the entry as text, its default.
                for (auto& [n, k] : kKinds)
                    if (kind == n) entry.kind = k;
                if (e.contains("path")) entry.path = root_ + "/" + e["path"].get<std::string>();
                if (e.contains("data")) entry.data = e["data"];
                if (e.contains("labels")) entry.labels = e["labels"].get<std::vector<std::string>>();
                if (entry.kind == AssetKind::Template && entry.data) {
                    // The factory needs its own copy of the row, as it may run long after the
                    // parsed document is gone.
                    nlohmann::json row = *entry.data;
                    entry.factory = [row](GameObject* parent) {
                        GameObject* g = GameObject::Create(row.value("name", "GameObject"), parent);
                        BuildVisual(g, row);
                        return g;
                    };
                }
                Add(std::move(entry));
            }
        if (doc.contains("families"))
            for (auto& fam : doc["families"]) {
                std::string name = fam.at("family").get<std::string>();
                // The path is stored before the table is read, so that a builder registered later
                // can find the table again.
                familyTables_[name] = root_ + "/" + fam.at("table").get<std::string>();
                ReadFamily(name, familyTables_[name]);
            }
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("assets/manifest.json: ") + e.what());
    }
}

void AssetCatalogue::ReadFamily(const std::string& family, const std::string& tablePath) {
    const auto text = Files::ReadAllText(tablePath);
    nlohmann::json table = text ? ParseJsonWithinLimit(*text) : nlohmann::json();
    if (!table.is_object() || !table.contains("rows") || !table["rows"].is_array()) {
        Log::Error("family table " + tablePath + " has no rows");
        return;
    }
    std::string format = table.value("keyFormat", "{id}");
    auto labels = table.value("labels", std::vector<std::string>{});
    nlohmann::json defaults = table.value("defaults", nlohmann::json::object());
    auto it = builders_.find(family);
    FamilyBuilder builder = it != builders_.end() ? it->second : FamilyBuilder(BuildVisual);
    for (auto& r : table["rows"]) {
        if (!r.is_object() || !r.contains("id")) {
            Log::Error("family " + family + ": a row without an id is skipped");
            continue;
        }
        nlohmann::json row = defaults;
        // Keys of the row win over the defaults, at the top level only: a nested object such as
        // "collider" replaces the default one whole.
        row.update(r);
        // An id may be a number: 7 becomes the text "7".
        std::string id = row["id"].is_string() ? row["id"].get<std::string>() : row["id"].dump();
        std::string key = format;
        // With the format "Unit/{id}.prefab" and the id "k1" the key is "Unit/k1.prefab". Only the
        // first "{id}" is replaced; without one, the rows share a key and the last row's template
        // stays.
        if (auto pos = key.find("{id}"); pos != std::string::npos) key.replace(pos, 4, id);
        if (!row.contains("name")) row["name"] = id;
        if (!row.contains("sprite")) row["sprite"] = key;
        CatalogueEntry e{key, AssetKind::Template, {}, row, {}, labels};
        e.factory = [builder, row](GameObject* parent) {
            GameObject* g = GameObject::Create(row.value("name", "GameObject"), parent);
            builder(g, row);
            return g;
        };
        Add(std::move(e));
    }
}

}  // namespace engine
