/*
 * Opens the message box by its key, clicks Yes or No, and checks which answer reaches the handler
 * and whether the ContinuePop event follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/CoreSceneFixture.h"
#include "ui/GameBoot.h"
#include "ui/UIMessageBox.h"

namespace {

class DialogsTest : public CoreSceneTest {
protected:
    void SetUp() override {
        CoreSceneTest::SetUp();
        GameBoot::RegisterScreens();
        // Counts ContinuePop for the whole test, so a test compares running totals.
        events->ContinuePop += EventHandler<>::Lambda(this, "pop", [this] { ++pops; });
    }
    UIMessageBox* Box(ParamArray param) {
        ui->OpenUI(UIMessageBox::Key, std::move(param));
        Frames(4);
        return dynamic_cast<UIMessageBox*>(ui->GetUI(UIMessageBox::Key));
    }
    int pops = 0;
};

TEST_F(DialogsTest, MessageBoxTellsItsHandlerAndOnlyNoGoesOnWithThePopups) {
    std::vector<bool> answers;
    UIMessageBox::Handler handler = [&](bool yes) { answers.push_back(yes); };
    UIMessageBox* box = Box({std::string("sign7"), std::string("sign10"), handler});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->txt_tittle->text(), "sign7");
    box->OnClickYes();
    Frames(2);
    EXPECT_EQ(ui->GetUI(UIMessageBox::Key), nullptr);
    EXPECT_EQ(pops, 0);
    // Pops was still 0 after Yes, so the single pop counted below comes from this No.
    Box({std::string("t"), std::string("c"), handler})->OnClickNo();
    Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(pops, 1);
}

TEST_F(DialogsTest, MessageBoxWithoutAHandlerStillCloses) {
    // The parameters go by position: title, content, handler. Here the content is a number and the
    // handler is left out; the next box gets no parameters at all.
    Box({std::string("t"), 5})->OnClickYes();
    Frames(2);
    EXPECT_EQ(ui->GetUI(UIMessageBox::Key), nullptr);
    Box({})->OnClickNo();
    Frames(2);
    EXPECT_EQ(ui->GetUI(UIMessageBox::Key), nullptr);
    EXPECT_EQ(pops, 1);
}

}  // namespace
