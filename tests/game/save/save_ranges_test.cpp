// The range table of the player's files, walked through the files the game writes: every key has
// its kind and every number its range, and files whose every number lies past its range (or on
// its bounds) start the game through the real loaders, come out inside, and are kept aside as the
// rules for each file say.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/save/profile_file.h"
#include "game/save/profile_reset.h"
#include "game/save/save_ranges.h"
#include "tests/support/save_fixture.h"

namespace {

struct Entry {
    std::string key;
    std::size_t begin, end;  // the value's text, up to the next key (res_need spans lines)
};

// Each "key = value" of a file's text, in order.
std::vector<Entry> Entries(const std::string& text) {
    static const std::regex key("(^|\n)([a-z][a-z0-9_]*) = ");
    std::vector<Entry> entries;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
        const std::size_t begin = static_cast<std::size_t>(it->position(0) + it->length(0));
        if (!entries.empty()) entries.back().end = static_cast<std::size_t>(it->position(0));
        entries.push_back({(*it)[2].str(), begin, text.size()});
    }
    return entries;
}

const std::regex kNumber("-?[0-9]+(\\.[0-9]+)?(e[+-]?[0-9]+)?");

// The text with every number of a number key replaced by what `put` gives for the key.
std::string EveryNumber(const std::string& text, const std::function<std::string(const std::string&)>& put) {
    std::string out;
    std::size_t at = 0;
    for (const Entry& e : Entries(text)) {
        const SavedRange* r = SavedRangeOf(e.key);
        if (!r || r->kind != SavedKind::kNumber) continue;
        out += text.substr(at, e.begin - at);
        out += std::regex_replace(text.substr(e.begin, e.end - e.begin), kNumber, put(e.key));
        at = e.end;
    }
    return out + text.substr(at);
}

// The numbers of number keys outside their ranges, as "key value" lines.
std::string NumbersOutside(const std::string& text) {
    std::string outside;
    for (const Entry& e : Entries(text)) {
        const SavedRange* r = SavedRangeOf(e.key);
        if (!r || r->kind != SavedKind::kNumber) continue;
        const std::string value = text.substr(e.begin, e.end - e.begin);
        for (auto it = std::sregex_iterator(value.begin(), value.end(), kNumber); it != std::sregex_iterator(); ++it) {
            const double v = std::stod(it->str());
            if (v < SavedLow(e.key.c_str()) || v > SavedHigh(e.key.c_str())) outside += e.key + " " + it->str() + "\n";
        }
    }
    return outside;
}

class SaveRangesTest : public ztest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        OneActivePlayer(3);
        ResetProfileState();
        PlayerProfile.reel_name = "r1";
    }
    // The three files as the game writes them, by name.
    std::vector<std::pair<std::string, std::string>> Written() {
        SaveOptions();
        SaveProfileList();
        SaveProfile();
        const std::string profile = "profile_" + std::to_string(ProfileList.slot[ProfileList.active_num]) + ".lua";
        return {{"options.lua", File("options.lua")}, {"profile_list.lua", File("profile_list.lua")},
                {profile, File(profile)}};
    }
};

TEST_F(SaveRangesTest, EveryKeyTheFilesWriteHasItsKindAndEveryNumberARangeAnIntHolds) {
    for (const auto& [name, text] : Written()) {
        SCOPED_TRACE(name);
        const std::vector<Entry> entries = Entries(text);
        ASSERT_GE(entries.size(), 5u);
        for (const Entry& e : entries) {
            SCOPED_TRACE(e.key);
            const SavedRange* r = SavedRangeOf(e.key);
            ASSERT_NE(r, nullptr) << "a key the game writes has no entry in the range table";
            const std::string value = text.substr(e.begin, e.end - e.begin);
            switch (r->kind) {
                case SavedKind::kText:
                    EXPECT_TRUE(std::regex_match(value, std::regex("(\\{ )?(\"[^\"]*\",?)+( \\})?;\n?"))) << value;
                    break;
                case SavedKind::kTruth:
                    EXPECT_TRUE(std::regex_match(value, std::regex("(\\{ )?((true|false|0|1),?)+( \\})?;\n?")))
                        << value;
                    break;
                case SavedKind::kNumber: {
                    const long long low = SavedLow(e.key.c_str()), high = SavedHigh(e.key.c_str());
                    EXPECT_LE(low, high);
                    // Any count of the key grows by one past its top, and any gap between two of
                    // its values is an int.
                    EXPECT_LT(high, INT_MAX);
                    EXPECT_GT(low, INT_MIN);
                    EXPECT_LE(high - low, INT_MAX);
                    EXPECT_TRUE(std::regex_search(value, kNumber)) << value;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(SavedRangeOf("no_such_key"), nullptr);
}

// Every number of the three files put past its range (or on its bounds): the game starts through
// its loaders, what it took is inside, and what it saves next is in range and reads back without
// a word. The options keep their own values for numbers outside, the profile takes the nearest
// bound; a list whose live entry names a file outside 0..5 is unsound, set aside and rebuilt.
TEST_F(SaveRangesTest, FilesWithEveryNumberOutOfRangeEitherWayStartInsideAndAreKeptAside) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> value;
        bool outside;
    };
    // The list's lowest active index, -1, chooses nobody (a case of the list's own); on its bounds
    // the list here keeps its one player chosen.
    const auto low = [](const std::string& k) {
        return k == "active_num" ? std::string("0") : std::to_string(static_cast<long long>(SavedLow(k.c_str())));
    };
    const auto high = [](const std::string& k) { return std::to_string(static_cast<long long>(SavedHigh(k.c_str()))); };
    const Case cases[] = {
        {"one below", [](const std::string& k) { return std::to_string(SavedLow(k.c_str()) - 1LL); }, true},
        {"one above", [](const std::string& k) { return std::to_string(SavedHigh(k.c_str()) + 1LL); }, true},
        {"an int's bottom", [](const std::string&) { return std::string("-2147483648"); }, true},
        {"an int's top", [](const std::string&) { return std::string("2147483647"); }, true},
        {"far below", [](const std::string&) { return std::string("-1e15"); }, true},
        {"far above", [](const std::string&) { return std::string("1e15"); }, true},
        {"the low bounds", low, false},
        {"the high bounds", high, false},
    };
    const auto written = Written();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) std::filesystem::remove(entry.path());
        // A list on its bounds names the profile's file by them; one outside is rebuilt from the
        // profile files, which find the profile where it was.
        const int file = c.outside ? 3 : std::stoi(c.value("slot"));
        const std::string profile = "profile_" + std::to_string(file) + ".lua";
        std::vector<std::string> put;
        for (const auto& [name, text] : written) {
            put.push_back(EveryNumber(text, c.value));
            ASSERT_NE(put.back(), text);
            Put(name == "profile_3.lua" ? profile : name, put.back());
        }
        Hge().ClearLog();
        ProfileList = ProfileListState{};
        PlayerProfile = PlayerProfileState{};
        SetOptionDefaults();
        // The start-up's reads.
        LoadOptions();
        StartProfiles();
        EXPECT_FALSE(ActivateProfile());
        ASSERT_EQ(ProfileList.active_num, 0);
        EXPECT_EQ(ProfileList.name[0], "Ann");
        EXPECT_EQ(ProfileList.slot[0], file);
        EXPECT_EQ(PlayerProfile.reel_name, "r1");  // the profile itself loaded, not a new game
        EXPECT_EQ(CountLog("player profile does not load"), 0) << LogText();
        // Out of range: the options and the profile are logged once each and kept as they were;
        // the list, unsound, was set aside whole.
        EXPECT_EQ(CountLog("values out of range in ["), c.outside ? 2 : 0) << LogText();
        EXPECT_EQ(Has("options.lua.bad"), c.outside);
        EXPECT_EQ(Has(profile + ".bad"), c.outside);
        EXPECT_EQ(Has("profile_list.lua.bad"), c.outside);
        if (c.outside) {
            EXPECT_EQ(File("options.lua.bad"), put[0]);
            EXPECT_EQ(File("profile_list.lua.bad"), put[1]);
            EXPECT_EQ(File(profile + ".bad"), put[2]);
            EXPECT_EQ(GameOptions.sound_volume, 50);  // an option outside keeps its value
        }
        // What the game saves now is in range and reads back without a word.
        for (const auto& [name, text] : Written()) EXPECT_EQ(NumbersOutside(text), "") << name;
        Hge().ClearLog();
        LoadOptions();
        ASSERT_TRUE(LoadProfileList());
        ASSERT_TRUE(LoadProfile());
        EXPECT_EQ(CountLog("values out of range"), 0) << LogText();
    }
}

TEST_F(SaveRangesTest, AddingStopsAtTheKeysBoundsAndNeverMovesAValueFurtherOut) {
    const int top = SavedHigh("award_stat");
    struct Case {
        const char* key;
        int value, amount, expected;
    };
    const Case cases[] = {
        {"award_stat", 5, 7, 12},
        {"award_stat", top - 1, 1, top},
        {"award_stat", top, 1, top},
        {"award_stat", 2147483647, 1, 2147483647},  // already past: stays, no wrap
        {"award_stat", top, 2147483647, top},
        {"res_cur", -SavedHigh("res_cur"), -2147483647, SavedLow("res_cur")},
        {"res_need", 3, -10, 0},
        {"no_such_key", 2147483647, 5, 2147483647},  // no range: an int's
        {"no_such_key", -2147483647 - 1, -5, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value) + " + " + std::to_string(c.amount));
        EXPECT_EQ(AddWithinRange(c.key, c.value, c.amount), c.expected);
    }
}

}  // namespace
