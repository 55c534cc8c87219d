#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

#include "TempDir.h"
#include "WorldFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AssetCatalogue.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

struct AssetsTest : engine_test::WorldTest {
    void SetUp() override {
        WorldTest::SetUp();
        auto& cat = AssetCatalogue::Main();
        cat.Add({"Tests/hello", AssetKind::Text, {}, nlohmann::json("hello"), {}, {"tests"}});
        cat.RegisterTemplate("Tests/box.prefab", [](GameObject* parent) { return GameObject::Create("box", parent); },
                             {"tests", "game"});
        cat.RegisterTemplate("Tests/ball.prefab", [](GameObject* parent) { return GameObject::Create("ball", parent); },
                             {"other"});
    }
};

TEST_F(AssetsTest, NewLoadsCompleteOnALaterFrameAndCachedOnesAtOnce) {
    int calls = 0;
    auto first = Assets::LoadText("Tests/hello");
    first.OnCompleted([&](const AssetHandle<TextAsset>& h) {
        ++calls;
        EXPECT_EQ(h.Result()->text, "hello");
        // Asking again from inside the completion is answered at once, from the cache.
        auto again = Assets::LoadText("Tests/hello");
        EXPECT_TRUE(again.IsDone());
        again.Release();
    });
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(calls, 0);
    // A second request while loading joins the same load; callbacks run in request order.
    auto second = Assets::LoadText("Tests/hello");
    EXPECT_TRUE(second.SameOperation(first));
    second.OnCompleted([&](const AssetHandle<TextAsset>&) { EXPECT_EQ(calls++, 1); });
    Frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);

    auto cached = Assets::LoadText("Tests/hello");
    EXPECT_TRUE(cached.IsDone());
    bool now = false;
    cached.OnCompleted([&](const AssetHandle<TextAsset>&) { now = true; });
    EXPECT_TRUE(now);

    // Once every holder released it, the asset is forgotten and the next load is new.
    for (auto* h : {&first, &second, &cached}) h->Release();
    EXPECT_FALSE(first.IsValid());
    auto fresh = Assets::LoadText("Tests/hello");
    EXPECT_FALSE(fresh.IsDone());
    Frames(1);
    EXPECT_TRUE(fresh.IsDone());
}

TEST_F(AssetsTest, FailedLoadsReportLaterAndAreNotCached) {
    LogCapture log;
    auto h = Assets::LoadTemplate("Tests/missing.prefab");
    bool failed = false;
    h.OnCompleted([&](const AssetHandle<ObjectTemplate>& done) { failed = done.Status() == AsyncOperationStatus::Failed; });
    EXPECT_FALSE(failed);
    Frames(1);
    EXPECT_TRUE(failed);
    EXPECT_EQ(h.Result(), nullptr);
    EXPECT_TRUE(log.Contains("loading Tests/missing.prefab failed: unknown key"));
    auto retry = Assets::LoadTemplate("Tests/missing.prefab");
    EXPECT_FALSE(retry.SameOperation(h));
    EXPECT_FALSE(retry.IsDone());
    // A text key that is a template is a failure too.
    auto wrong = Assets::LoadTemplate("Tests/hello");
    Frames(1);
    EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetsTest, LoadsDroppedBeforeTheyFinishFreeWhatTheirCallbacksHold) {
    // Shutting down drops the queue with loads still running: neither a load's own callbacks
    // nor a waiting group may keep it (and what they captured) alive.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    {
        auto load = Assets::LoadText("Tests/hello");
        load.OnCompleted([token](const AssetHandle<TextAsset>&) {});
        AssetGroup group;
        group.Add(load);
        group.OnCompleted([token](bool) {});
        load.Release();
    }
    token.reset();
    EXPECT_FALSE(watch.expired());  // the queue still holds the work
    MainThread::Clear();
    EXPECT_TRUE(watch.expired());
}

// PNG sprites take their size from the header and decode on first use, to the same pixels;
// a header that cannot be trusted makes the loader decode at once, as for other formats.
TEST_F(AssetsTest, PngSpritesKnowTheirSizeBeforeTheirPixels) {
    TempDir dir;
    Image art(3, 2, Color{10, 20, 30, 255});
    art.Set(2, 1, Color{200, 0, 0, 128});
    const std::string png = (dir / "art.png").string();
    ASSERT_TRUE(art.SavePng(png));
    std::ifstream in(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto write = [&](const std::string& name, std::string content) {
        std::ofstream((dir / name).string(), std::ios::binary) << content;
        return (dir / name).string();
    };
    std::string badCrc = bytes, zeroWide = bytes;
    badCrc[30] ^= 1;
    zeroWide[16] = zeroWide[17] = zeroWide[18] = zeroWide[19] = 0;
    struct Case {
        std::string file;
        bool read;
    } cases[] = {{png, true},
                 {write("short.png", bytes.substr(0, 30)), false},
                 {write("crc.png", badCrc), false},
                 {write("zero.png", zeroWide), false},
                 {write("text.png", "not a picture at all, only words"), false},
                 {(dir / "missing.png").string(), false}};
    for (const auto& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(Image::ReadPngSize(c.file, w, h), c.read) << c.file;
        if (c.read) {
            EXPECT_TRUE(w == 3 && h == 2) << c.file;
        }
    }

    AssetCatalogue::Main().Add({"Tests/art.png", AssetKind::Sprite, png, {}, {}, {"tests"}});
    SpritePtr sprite = Assets::LoadSpriteNow("Tests/art.png");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->placeholder());
    EXPECT_FLOAT_EQ(sprite->rect.w, 3);
    EXPECT_FLOAT_EQ(sprite->rect.h, 2);
    Sprite copy = *sprite;  // copies share the one decode
    EXPECT_EQ(copy.image().rgba, art.rgba);
    EXPECT_EQ(&copy.image(), &sprite->image());

    // The header was right but the pixels are broken: placeholder art of the header's size.
    std::string broken = bytes.substr(0, 33) + std::string(64, 'x');
    LogCapture log;
    Sprite late("Tests/broken.png", write("broken.png", broken), 3, 2);
    EXPECT_EQ(late.image().width, 3);
    EXPECT_EQ(late.image().height, 2);
    EXPECT_TRUE(log.Contains("broken.png"));
}

TEST_F(AssetsTest, SpritesWithoutImagesArePlaceholdersAndFilesAreRead) {
    auto ph = Assets::LoadSprite("Assets/Sprites/Nothing/coin.png");
    auto real = Assets::LoadSprite("Assets/Sprites/Demo/brick.png");
    Frames(1);
    ASSERT_TRUE(ph.Result());
    EXPECT_TRUE(ph.Result()->placeholder());
    EXPECT_EQ(ph.Result()->image().At(64, 64).a, 255);
    EXPECT_EQ(PlaceholderArt::ColorFor("a"), PlaceholderArt::ColorFor("a"));
    EXPECT_NE(PlaceholderArt::ColorFor("a"), PlaceholderArt::ColorFor("b"));
    EXPECT_EQ(PlaceholderArt::LabelFor("Assets/Prefab/UI/Game/coin.prefab"), "coin");
    ASSERT_TRUE(real.Result());
    EXPECT_FALSE(real.Result()->placeholder());
    EXPECT_EQ(real.Result()->image().width, 64);
    EXPECT_FLOAT_EQ(real.Result()->WorldSize().x, 0.64f);
    // The key without art is listed for the check that none ships; the one with art is not.
    auto missing = Assets::SpritesWithoutArt();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Assets/Sprites/Nothing/coin.png"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "Assets/Sprites/Demo/brick.png"), missing.end());
    // A debug build shows such a key loudly: magenta and black checks, never a calm shape.
    Image loud = PlaceholderArt::MakeLoudImage("Assets/Sprites/Nothing/coin.png", 64, 64);
    EXPECT_EQ(loud.At(0, 0), (Color{0, 0, 0, 255}));
    EXPECT_EQ(loud.At(8, 0), (Color{255, 0, 255, 255}));
}

TEST_F(AssetsTest, ManifestBordersMakeSpritesNineSliced) {
    // Each case: the "border" data of a sprite entry, and the edges the sprite gets.
    struct Case {
        nlohmann::json data;
        Borders expected;
    } cases[] = {
        {{{"border", {26, 10, 20, 4}}}, {26, 10, 20, 4}},  // left, top, right, bottom
        {{{"border", {1, 2, 3}}}, {}},                     // not four numbers: ignored
        {{{"border", {1, "2", 3, 4}}}, {}},
        {nlohmann::json::object(), {}},
    };
    const std::string path = AssetRoot() + "/Sprites/Demo/brick.png";
    int n = 0;
    for (const auto& c : cases) {
        std::string key = "Tests/sliced" + std::to_string(n++) + ".png";
        AssetCatalogue::Main().Add({key, AssetKind::Sprite, path, c.data, {}, {}});
        SpritePtr sprite = Assets::LoadSpriteNow(key);
        ASSERT_TRUE(sprite);
        EXPECT_FALSE(sprite->placeholder());
        EXPECT_EQ(sprite->border.left, c.expected.left) << c.data.dump();
        EXPECT_EQ(sprite->border.top, c.expected.top) << c.data.dump();
        EXPECT_EQ(sprite->border.right, c.expected.right) << c.data.dump();
        EXPECT_EQ(sprite->border.bottom, c.expected.bottom) << c.data.dump();
    }
}

TEST_F(AssetsTest, LocationsGroupsAndInstancingByKey) {
    auto locs = Assets::LoadResourceLocations({"tests", "Tests/ball.prefab", "tests"});
    EXPECT_FALSE(locs.IsDone());
    Frames(1);
    ASSERT_TRUE(locs.Result());
    std::vector<std::string> keys;
    for (auto& l : *locs.Result()) keys.push_back(l.primaryKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"Tests/box.prefab", "Tests/ball.prefab"}));  // templates only, once each
    // The manifest's label rules and family tables are in the catalogue.
    auto game = AssetCatalogue::Main().Locate({"game"});
    EXPECT_TRUE(std::any_of(game.begin(), game.end(),
                            [](auto& l) { return l.primaryKey == "Assets/Prefab/Game/Unit/k1.prefab"; }));

    AssetGroup group;
    auto a = Assets::LoadTemplate("Tests/box.prefab");
    auto b = Assets::LoadText("Tests/hello");
    group.Add(a);
    group.Add(b);
    int done = 0;
    bool allOk = false;
    group.OnCompleted([&](bool ok) {
        ++done;
        allOk = ok;
    });
    EXPECT_EQ(done, 0);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(allOk);

    GameObject* parent = GameObject::Create("parent");
    auto made = Assets::InstantiateAsync("Tests/box.prefab", parent);
    EXPECT_FALSE(made.IsDone());
    Frames(1);
    ASSERT_TRUE(made.Result());
    GameObject* box = made.Result()->Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), parent);
    // The parent going away before the instance is made fails the instancing.
    GameObject* doomed = GameObject::Create("doomed");
    auto orphan = Assets::InstantiateAsync("Tests/box.prefab", doomed);
    Object::Destroy(doomed);
    Frames(2);
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetsTest, FamilyRowsBuildTheirTemplates) {
    GameObject* unit = Assets::InstantiateNow("Assets/Prefab/Game/Unit/m1.prefab");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->name(), "m1");
    EXPECT_EQ(unit->tag(), "Unit");
    EXPECT_EQ(unit->layer(), LayerMask::NameToLayer("Unit"));
    auto* sr = unit->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_FALSE(sr->sprite->placeholder());  // its row names its art
    EXPECT_NE(unit->GetComponent<CircleCollider2D>(), nullptr);
    // The shadow collider sits two levels below the unit, on "Shadow".
    GameObject* body = unit->FindChild("shadow/body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->layer(), LayerMask::NameToLayer("Shadow"));
    EXPECT_NE(body->GetComponent<BoxCollider2D>(), nullptr);
    GameObject* wall = Assets::InstantiateNow("Assets/Prefab/Game/Prop/wall.prefab");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetComponent<SpriteRenderer>()->drawMode, SpriteDrawMode::Tiled);
    EXPECT_FALSE(wall->GetComponent<SpriteRenderer>()->sprite->placeholder());
    EXPECT_EQ(Assets::InstantiateNow("Assets/Prefab/Game/Unit/zz.prefab"), nullptr);
}

TEST_F(AssetsTest, MaterialsAreDataAndCopiesAreIndependent) {
    auto h = Assets::LoadMaterial("Assets/Materials/UIGray.mat");
    Frames(1);
    ASSERT_TRUE(h.Result());
    EXPECT_TRUE(h.Result()->IsGrayScale());
    MaterialPtr copy = h.Result()->Copy();
    copy->SetFloat("_IsGrayScale", 0);
    EXPECT_FALSE(copy->IsGrayScale());
    EXPECT_TRUE(h.Result()->IsGrayScale());
    EXPECT_FLOAT_EQ(copy->FillAmount(), 1);
    ShaderGlobals::SetFloat("_UnscaleTime", 2.5f);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetFloat("_UnscaleTime"), 2.5f);
}

// Animators given the same controller text share one parsed controller (a unit's templates
// all play the same states) and still play their own states; a text loaded again after the
// cache is cleared is read again, and an unreadable one is refused.
TEST_F(AssetsTest, AnimatorsOfOneControllerTextShareItsStates) {
    auto& cat = AssetCatalogue::Main();
    cat.Add({"Tests/unit.anim",
             AssetKind::Text,
             {},
             nlohmann::json(R"({"states": [{"name": "idle"}, {"name": "run", "motion": {"kind": "shake"}}]})"),
             {},
             {"tests"}});
    cat.Add({"Tests/broken.anim", AssetKind::Text, {}, nlohmann::json(R"({"states": []})"), {}, {"tests"}});
    auto* a = GameObject::Create("a")->AddComponent<Animator>();
    auto* b = GameObject::Create("b")->AddComponent<Animator>();
    ASSERT_TRUE(a->SetControllerKey("Tests/unit.anim"));
    ASSERT_TRUE(b->SetControllerKey("Tests/unit.anim"));
    EXPECT_EQ(a->controller(), b->controller());
    a->Play("run");
    Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("run"));
    EXPECT_TRUE(b->GetCurrentAnimatorStateInfo().IsName("idle"));
    Assets::ClearCache();
    auto* c = GameObject::Create("c")->AddComponent<Animator>();
    ASSERT_TRUE(c->SetControllerKey("Tests/unit.anim"));
    EXPECT_NE(c->controller(), a->controller());
    EXPECT_FALSE(c->SetControllerKey("Tests/broken.anim"));
}

}  // namespace
