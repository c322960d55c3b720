// The more-games window over the shipped data: each configured link gets its button and cover at
// the place its group's count gives; a click opens only a web address, in the browser the
// desktop's opener starts (here a stand-in that writes down what it was given), and leaves the
// window as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/map/a24_more_games.h"
#include "game/map/a3_map_screen.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_links.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

void SetLinks(const std::vector<std::string>& links) {
    GameLinkRows.available_count = 0;
    for (int row = 0; row < 5; ++row) {
        GameLinkRows.rows[row].link = links[row];
        GameLinkRows.rows[row].available = !links[row].empty();
        GameLinkRows.available_count += GameLinkRows.rows[row].available ? 1 : 0;
    }
}

// The row buttons in the order they were added: group 1's present rows, then group 2's.
std::vector<z_engine::NodePtr> RowButtons() {
    std::vector<z_engine::NodePtr> out;
    const z_engine::NodePtr& bg = DialogFrame(24).background;
    for (int i = 0; bg && i < bg->GetChildCount(); ++i) {
        auto b = boost::dynamic_pointer_cast<z_engine::Gui::Button>(bg->GetChild(i));
        if (b && b->GetName().rfind("a24_game_", 0) == 0) out.push_back(b);
    }
    return out;
}

TEST_F(DialogRunTest, EachPresentRowStandsWhereItsGroupsCountPlacesIt) {
    struct Case {
        std::vector<std::string> links;
        std::vector<int> rows;          // the present rows, in order
        std::vector<hgeVector> places;  // their buttons' and covers' places
    };
    const std::string l = "https://example.org/";
    const std::vector<Case> cases = {
        {{"", "", l, "", ""}, {2}, {hgeVector(0, -30)}},
        {{"", l, "", "", l}, {1, 4}, {hgeVector(0, -120), hgeVector(0, 70)}},
        {{l, l, l, l, l},
         {0, 1, 2, 3, 4},
         {hgeVector(-110, -120), hgeVector(110, -120), hgeVector(-220, 70), hgeVector(0, 70), hgeVector(220, 70)}},
    };
    for (const Case& c : cases) {
        Do([&c] {
            SetLinks(c.links);
            A24_Open();
        });
        WaitOpen(24);
        Do([&c] {
            const std::vector<z_engine::NodePtr> buttons = RowButtons();
            ASSERT_EQ(buttons.size(), c.rows.size());
            for (std::size_t k = 0; k < c.rows.size(); ++k) {
                const hgeVector at = buttons[k]->GetPosition();
                EXPECT_EQ(at.x, c.places[k].x) << "row " << c.rows[k];
                EXPECT_EQ(at.y, c.places[k].y) << "row " << c.rows[k];
                const z_engine::NodePtr cover =
                    DialogFrame(24).background->FindChild("a24_icon_" + std::string(GameLinkRows.rows[c.rows[k]].title_key));
                ASSERT_TRUE(cover) << "row " << c.rows[k];
                EXPECT_EQ(cover->GetPosition().x, c.places[k].x);
                EXPECT_EQ(cover->GetPosition().y, c.places[k].y);
            }
        });
        Tap(HGEK_ESCAPE);
        WaitClosed(24);
    }
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, OnlyAWebAddressIsHandedToTheBrowserAndTheWindowStaysAsItWas) {
    // The desktop's opener, replaced by a script that notes its arguments.
    const std::string bin = root_.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> \"$0.called\"\n");
    ::chmod(bin.c_str(), 0755);
    env_.Set("PATH", Path("bin") + ":" + std::getenv("PATH"));
    const std::vector<std::string> links = {"https://example.org/five", "file:///etc/passwd", "/usr/bin/xterm",
                                            "javascript:alert(1)", "https://example.org/a\nb"};
    Do([&links] { SetLinks(links); });
    Do([] { A24_Open(); });
    WaitOpen(24);
    for (int k = 0; k < 5; ++k) ClickNode([k] { return RowButtons()[k]; });
    Then([this] { return !root_.Read("bin/xdg-open.called").empty(); });
    WaitFrames(25);
    Do([this] {
        EXPECT_EQ(root_.Read("bin/xdg-open.called"), "1|https://example.org/five\n");
        int refused = 0;
        for (const std::string& line : hge_->LogLines()) refused += line.find("is no web address; not opened") != std::string::npos;
        EXPECT_EQ(refused, 4);
        EXPECT_TRUE(WindowRegistry::IsOpen(24));
        EXPECT_FALSE(DialogFrame(24).vanishing);
        EXPECT_TRUE(ShadowUp);
        EXPECT_TRUE(MapCovered());
    });
    Tap(HGEK_ESCAPE);
    WaitClosed(24);
    Do([] {
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
