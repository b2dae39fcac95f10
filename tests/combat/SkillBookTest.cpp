// Skill books taken by their own character: the technique and the title by
// the map (whole names, pairs of maps) and the room's column, no row for the
// map, a technique already learned, the title kept until the item table is
// rebuilt, and characters outside the five.
#include <set>
#include <tuple>
#include <utility>

#include "ItemFixture.h"

namespace {

using namespace itemtest;

constexpr int16_t kS = 8;

class SkillBooks : public ItemTest {
protected:
    // The leader's own book taken in the map and column; the technique
    // learned (0 none) and the pop-up's name.
    std::pair<int, std::string> Take(int16_t leader, const std::string& map, int16_t column) {
        hensu::LeaderIndex = leader;
        modMAP::MapName = map;
        modMAP::RoomX = column;
        Records::CastRecord& c = FILESYSTEM::CastTable[static_cast<size_t>(leader)];
        c.TechState.fill(0);
        const auto book = static_cast<int16_t>(12 + leader);
        Book().Owned = 0;
        Item(kS, 17, book);
        calls.clear();
        modITEMDISPLAY::UpdateItemActor(kS);
        EXPECT_EQ(ActorTable[kS].State, StateFree) << map;
        EXPECT_EQ(Book().Owned, 0) << map << ": read, never kept";
        int learned = 0;
        for (size_t k = 0; k < c.TechState.size(); ++k)
            if (c.TechState[k] != 0) learned = learned ? -1 : static_cast<int>(k);  // -1: more than one
        const std::vector<std::string> texts = PopupTexts();
        return {learned, texts.size() == 2 ? texts[1] : "(no pop-up)"};
    }
    Records::WeaponRecord& Book() {
        return DATAWEPITEM::WeaponTable[17][static_cast<size_t>(12 + hensu::LeaderIndex)];
    }
};

// Each character's rows are told apart by their maps (and two of tia's by
// the column), so at most one row applies wherever a book is taken.
TEST_F(SkillBooks, TheTableHoldsOneRowPerPlace) {
    std::set<std::tuple<int16_t, std::string_view, int16_t>> places;
    int lastCharacter = 0;
    int rows[6] = {};
    for (const modITEMDISPLAY::SkillBookRow& r : modITEMDISPLAY::SkillBookTable) {
        EXPECT_GE(r.Character, lastCharacter) << r.Title << ": grouped by character";
        lastCharacter = r.Character;
        ++rows[r.Character];
        EXPECT_GE(r.Technique, 3) << r.Title << ": 1 and 2 are known from the start";
        EXPECT_LE(r.Technique, 14) << r.Title;
        EXPECT_TRUE(places.insert({r.Character, r.Map, r.Column}).second) << r.Title;
        if (!r.Map2.empty()) {
            EXPECT_TRUE(places.insert({r.Character, r.Map2, r.Column}).second) << r.Title;
        }
    }
    EXPECT_EQ(std::vector<int>(rows + 1, rows + 6), (std::vector<int>{10, 10, 9, 7, 9}));
}

TEST_F(SkillBooks, TheTechniqueAndTitleByPlace) {
    using Result = std::pair<int, std::string>;
    struct Case {
        int16_t leader;
        const char* map;
        int16_t column;
        int technique;      // 0 none
        const char* title;  // null: the cell's own name
    };
    const Case cases[] = {
        {1, "安らぎの森", 4, 10, "サンダーボルトの書"},
        {1, "安らぎの森", 1, 3, "リボルヴの書"},
        {1, "安らぎの森", 2, 0, nullptr},  // another column of that map
        {1, "地神殿外庭", 6, 4, "ライジングピアスの書"},
        {1, "地神殿外庭", 5, 0, nullptr},
        {1, "海岸", 9, 5, "ムーンバードの書"},  // any column
        {1, "光神控", 3, 14, "サンダーバードの書"},
        {1, "光神殿2", 3, 14, "サンダーバードの書"},
        {1, "光神殿", 3, 0, nullptr},  // not 光神殿2
        {2, "光神殿", 3, 7, "ブレイジングスナックルの書"},
        {2, "光神控", 3, 7, "ブレイジングスナックルの書"},
        {2, "風神殿2", 1, 6, "アッパーキックラッシュの書"},
        {2, "風神殿", 1, 0, nullptr},
        {3, "地神殿3", 1, 4, "トマホークスウィングの書"},
        {4, "南東の森", 1, 4, "トマホークスウィングの書"},  // the same title, each its own technique 4
        {4, "風神殿", 1, 7, "zovi!アウェイキングの書"},
        {4, "風神殿2", 1, 0, nullptr},
        {4, "風神殿外庭", 1, 0, nullptr},
        {5, "風神殿", 1, 3, "レインスティングの書"},
        {5, "地神殿外庭", 2, 5, "スティールの書"},
        {5, "地神殿外庭", 4, 0, nullptr},
        {5, "草原", 1, 0, nullptr},  // no row for the map at all
    };
    for (const Case& c : cases) {
        DATAWEPITEM::InitWeaponTable();
        const Result got = Take(c.leader, c.map, c.column);
        const Result want{c.technique, c.title ? c.title : DATAWEPITEM::WeaponTable[17][12 + c.leader].Name};
        EXPECT_EQ(got, want) << c.leader << " " << c.map << " " << c.column;
    }
}

TEST_F(SkillBooks, ATechniqueAlreadyLearnedStaysLearned) {
    Records::CastRecord& tia = FILESYSTEM::CastTable[1];
    modMAP::MapName = "海岸";
    tia.TechState.fill(0);
    tia.TechState[5] = 1;
    tia.TechState[1] = 1;
    Item(kS, 17, 13);
    modITEMDISPLAY::UpdateItemActor(kS);
    EXPECT_EQ(ActorTable[kS].State, StateFree);
    EXPECT_EQ(tia.TechState[5], 1);
    EXPECT_EQ(tia.TechState[1], 1) << "the others untouched";
    EXPECT_EQ(DATAWEPITEM::WeaponTable[17][13].Owned, 0);
}

// A title stays in the book's cell until the table is rebuilt: a later book
// taken where no row applies shows the title last written.
TEST_F(SkillBooks, TheTitleStaysUntilTheTableIsRebuilt) {
    EXPECT_EQ(Take(1, "水神殿", 1).second, "サンダーストームの書");
    EXPECT_EQ(Take(1, "草原", 1), (std::pair<int, std::string>{0, "サンダーストームの書"}));
    EXPECT_EQ(Take(1, "炎神殿", 1).second, "サンダーフォールの書");
    const std::string written = DATAWEPITEM::WeaponTable[17][13].Name;
    DATAWEPITEM::InitWeaponTable();
    EXPECT_NE(DATAWEPITEM::WeaponTable[17][13].Name, written) << "the rebuilt table has the book's own name";
    EXPECT_EQ(Take(1, "草原", 1).second, DATAWEPITEM::WeaponTable[17][13].Name);
}

// Only characters 1 to 5 have rows: a call for any other teaches nothing and
// renames nothing, wherever it is made.
TEST_F(SkillBooks, OnlyTheFiveCharactersLearn) {
    modMAP::MapName = "海岸";
    for (int16_t character : {int16_t{0}, int16_t{6}, int16_t{-1}}) {
        for (int16_t leader = 1; leader <= 5; ++leader) FILESYSTEM::CastTable[static_cast<size_t>(leader)].TechState.fill(0);
        hensu::LeaderIndex = 1;
        Item(kS, 17, 18);
        const std::string name = DATAWEPITEM::WeaponTable[17][18].Name;
        modITEMDISPLAY::FindSkillBook(kS, character);
        EXPECT_EQ(DATAWEPITEM::WeaponTable[17][18].Name, name) << character;
        for (int16_t leader = 1; leader <= 5; ++leader)
            EXPECT_EQ(FILESYSTEM::CastTable[static_cast<size_t>(leader)].TechState,
                      decltype(Records::CastRecord::TechState){})
                << character;
    }
}

}  // namespace
