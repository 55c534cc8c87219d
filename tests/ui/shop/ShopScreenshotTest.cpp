// The store page, the equipment box's odds, the pack shop and the level pass, drawn headless over
// the hub and written as PNGs (in the test temp folder) for a look.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/engine/ScreenCapture.h"
#include "tests/ui/shop/ShopFixture.h"

namespace {

class ShopScreenshotTest : public ShopTest {
protected:
    // A player at stage 6 with gems, gold, tickets and the store's prices.
    void SetUp() override {
        ShopTest::SetUp();
        user->level(6);
        user->moneys()[6] = 4860;
        user->moneys()[2] = 23400;
        user->moneys()[10] = 12;
        for (const auto& [product, price] : {std::pair{"gem1", "$0.99"},
                                             {"gem2", "$4.99"},
                                             {"gem3", "$9.99"},
                                             {"pass2", "$4.99"},
                                             {"pass3", "$9.99"},
                                             {"vip4", "$1.99"},
                                             {"chapter2", "$4.99"},
                                             {"daily3", "$0.99"},
                                             {"week2", "$4.99"}})
            CorvaneBrume::SetLocalizedProductPrice(product, price);
    }
    std::string Shoot(const std::string& file, const std::string& screen, ParamArray param = {}) {
        ScreenCapture capture(*app, file);
        ui->OpenUI("UIBottom", {});
        ui->OpenUI(screen, std::move(param));
        Frames(40);
        return capture.Finish();
    }
};

TEST_F(ShopScreenshotTest, TheScreensOfTheShop) {
    const std::pair<const char*, ParamArray> screens[] = {{"UIStore", {}},
                                                          {"UIGachaInfo", {3}},
                                                          {"UIPack", {}},
                                                          {"UILevelPass", {}}};
    for (const auto& [screen, param] : screens) {
        const std::string path = Shoot(std::string("keepline_shop_") + screen + ".png", screen, param);
        EXPECT_TRUE(IsOpen(screen));
        EXPECT_TRUE(ScreenCapture::Written(path)) << path;
        std::printf("%s\n", path.c_str());
        ui->CloseUI(screen);
        Frames(2);
    }
}

}  // namespace
