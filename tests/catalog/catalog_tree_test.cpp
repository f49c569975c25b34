#include "catalog/catalog_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/catalog/catalog_content.h"

namespace lantu {
namespace {

using testing::content;
using testing::le32;
using testing::Rec;
using testing::record;

std::string ofDepths(const std::vector<int>& depths) {
    std::string c;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        c += record({"t" + std::to_string(i), depths[i]});
    }
    return c;
}

std::vector<int> parents(const CatalogTree& tree) {
    std::vector<int> p;
    for (int i = 0; i < tree.itemCount(); ++i) {
        p.push_back(tree.parentItem(i));
    }
    return p;
}

// Every item is found again through its parent's child list, in pre-order.
void expectConsistentIndex(const CatalogTree& tree) {
    int listed = 0;
    for (int p = -1; p < tree.itemCount(); ++p) {
        for (int r = 0; r < tree.childCount(p); ++r) {
            int c = tree.child(p, r);
            ASSERT_EQ(tree.parentItem(c), p);
            ASSERT_EQ(tree.rowOf(c), r);
            ++listed;
        }
        EXPECT_EQ(tree.itemHasChildren(p), p >= 0 && tree.childCount(p) > 0);
    }
    EXPECT_EQ(listed, tree.itemCount());
}

TEST(CatalogTree, LevelProcedureBuildsTheTreeFromDepths) {
    struct Case {
        std::vector<int> depths;
        std::vector<int> parents;
    };
    const Case cases[] = {
        {{1, 2, 2, 1}, {-1, 0, 0, -1}},
        {{1, 3, 2}, {-1, 0, 0}},        // deeper by two, then between the levels
        {{2, 1}, {-1}},                 // shallower than the first ends the reading
        {{7}, {-1}},                    // the first record fixes the level's depth
        {{1, 3, 2, 3}, {-1, 0, 0, 2}},  // the in-between level opens its own children
        {{1, 2, 3, 2, 1, 2}, {-1, 0, 1, 0, -1, 4}},
        {{5, 9, 5, 0, 5}, {-1, 0, -1}},
        {{1, -3, 1}, {-1}},  // depths compare signed
    };
    for (const Case& c : cases) {
        CatalogTree tree;
        tree.setContent(ofDepths(c.depths));
        EXPECT_EQ(parents(tree), c.parents) << ::testing::PrintToString(c.depths);
        expectConsistentIndex(tree);
        for (int i = 0; i < tree.itemCount(); ++i) {
            EXPECT_EQ(tree.itemText(i), "t" + std::to_string(i));
        }
    }
    CatalogTree tree;
    tree.setContent(ofDepths({1, 3, 2}));
    EXPECT_EQ(tree.child(0, 0), 1);
    EXPECT_EQ(tree.child(0, 1), 2);
}

// Moved content is the tree's own from then on, not copied; content the
// caller keeps stays as it was.
TEST(CatalogTree, AdoptsMovedContentAndCopiesKeptContent) {
    Bytes moved = ofDepths({1, 2, 2, 1});
    const char* buffer = moved.data();
    CatalogTree tree;
    tree.setContent(std::move(moved));
    EXPECT_EQ(tree.records().data(), buffer);
    EXPECT_EQ(tree.getContent(), ofDepths({1, 2, 2, 1}));

    const Bytes kept = ofDepths({1, 3, 2});
    tree.setContent(kept);
    EXPECT_NE(tree.records().data(), kept.data());
    EXPECT_EQ(kept, ofDepths({1, 3, 2}));
    EXPECT_EQ(parents(tree), (std::vector<int>{-1, 0, 0}));
}

TEST(CatalogTree, DeepNestingDoesNotExhaustTheStack) {
    std::vector<int> depths;
    for (int d = 1; d <= 200000; ++d) {
        depths.push_back(d);
    }
    CatalogTree tree;
    tree.setContent(ofDepths(depths));
    ASSERT_EQ(tree.itemCount(), 200000);
    EXPECT_EQ(tree.parentItem(199999), 199998);
    EXPECT_EQ(tree.getContent(), ofDepths(depths));
}

TEST(CatalogTree, ReadsEveryFieldAndWritesOnlyTheKeptFlagBits) {
    CatalogTree tree;
    tree.setContent(content(
        {{"chapter", 1, 4, 5, -7, 0x2}, {"lesson", 2, 1, 0, 1001, 0xA0000001 | 0x0FFFFFFC}}));
    EXPECT_EQ(tree.itemImage(0), 4);
    EXPECT_EQ(tree.itemSelectedImage(0), 5);
    EXPECT_EQ(tree.itemValue(0), -7);
    EXPECT_FALSE(tree.itemIsBold(0));
    EXPECT_TRUE(tree.itemIsExpanded(0));
    EXPECT_TRUE(tree.itemIsBold(1));
    EXPECT_FALSE(tree.itemIsExpanded(1));
    EXPECT_EQ(tree.itemStateImage(1), 0xA);
    EXPECT_TRUE(tree.itemHasChildren(0));
    EXPECT_FALSE(tree.itemHasChildren(1));
    EXPECT_EQ(tree.getContent(),
              content({{"chapter", 1, 4, 5, -7, 0x2}, {"lesson", 2, 1, 0, 1001, 0xA0000001}}));
}

TEST(CatalogTree, WritesDepthsFromOneAndTheLiveExpandedState) {
    CatalogTree tree;
    tree.setContent(content({{"a", 4, 0, 0, 0, 0x2}, {"b", 9}, {"c", 4}}));
    EXPECT_EQ(tree.getContent(), content({{"a", 1, 0, 0, 0, 0x2}, {"b", 2}, {"c", 1}}));
    tree.setExpanded(0, false);
    tree.setExpanded(2, true);
    EXPECT_EQ(tree.getContent(), content({{"a", 1}, {"b", 2}, {"c", 1, 0, 0, 0, 0x2}}));
}

TEST(CatalogTree, LongTextIsKeptWholeAndWrittenCut) {
    std::string text(600, 'x');
    text[509] = 'y';
    CatalogTree tree;
    tree.setContent(content({{text}}));
    EXPECT_EQ(tree.itemText(0), text);
    EXPECT_EQ(tree.getContent(), content({{text.substr(0, 510)}}));
}

TEST(CatalogTree, EmptyTextOccupiesTwentyOneBytes) {
    CatalogTree tree;
    tree.setContent(content({{""}, {"", 2, 0, 0, 3}}));
    ASSERT_EQ(tree.itemCount(), 2);
    EXPECT_EQ(tree.itemText(0), "");
    EXPECT_EQ(tree.itemValue(1), 3);
    EXPECT_EQ(tree.getContent().size(), 42u);
}

TEST(CatalogTree, OutsideIndexesGiveNeutralResults) {
    CatalogTree tree;
    tree.setContent(ofDepths({1, 2}));
    for (int i : {-1, 2, 1000, -5}) {
        EXPECT_EQ(tree.itemText(i), "");
        EXPECT_EQ(tree.itemImage(i), -1);
        EXPECT_EQ(tree.itemSelectedImage(i), -1);
        EXPECT_EQ(tree.itemValue(i), 0);
        EXPECT_FALSE(tree.itemIsBold(i));
        EXPECT_FALSE(tree.itemIsExpanded(i));
        EXPECT_FALSE(tree.itemHasChildren(i));
        EXPECT_EQ(tree.parentItem(i), -1);
        EXPECT_EQ(tree.rowOf(i), -1);
        tree.setExpanded(i, true);
    }
    EXPECT_EQ(tree.child(0, 1), -1);
    EXPECT_EQ(tree.child(0, -1), -1);
    EXPECT_EQ(tree.child(5, 0), -1);
    EXPECT_EQ(tree.childCount(5), 0);
    EXPECT_EQ(tree.getContent(), ofDepths({1, 2}));
}

TEST(CatalogTree, SelectsTheRememberedIndexAfterEverySetContent) {
    CatalogTree tree;
    EXPECT_EQ(tree.currentItem(), -1);
    tree.setContent(ofDepths({1, 1}));
    EXPECT_EQ(tree.currentItem(), 0);  // the design value
    tree.setCurrentItem(57);
    EXPECT_EQ(tree.currentItem(), -1);
    tree.setContent(ofDepths(std::vector<int>(40, 1)));
    EXPECT_EQ(tree.currentItem(), -1);
    tree.setContent(ofDepths(std::vector<int>(100, 1)));
    EXPECT_EQ(tree.currentItem(), 57);
    tree.selectByUser(3);  // the user's choice is live but not remembered
    EXPECT_EQ(tree.currentItem(), 3);
    tree.setContent(ofDepths(std::vector<int>(100, 1)));
    EXPECT_EQ(tree.currentItem(), 57);
    tree.setContent("");
    EXPECT_EQ(tree.itemCount(), 0);
    EXPECT_EQ(tree.currentItem(), -1);
}

TEST(CatalogTree, ContentEndingInsideARecordKeepsTheRecordsBeforeIt) {
    const std::string whole = content({{"ab", 1}, {"cd", 2}, {"", 1}});
    const std::size_t ends[] = {23, 46, 67};  // where each record ends
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        std::string cut = whole.substr(0, n);  // its own allocation, so ASan sees overreads
        CatalogTree tree;
        tree.setContent(cut);
        int complete = static_cast<int>(
            std::count_if(std::begin(ends), std::end(ends), [n](std::size_t e) { return e <= n; }));
        EXPECT_EQ(tree.itemCount(), complete) << n;
        EXPECT_EQ(tree.getContent(), whole.substr(0, complete == 0 ? 0 : ends[complete - 1]));
    }
}

TEST(CatalogTree, RandomContentNeverBreaksTheTree) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 200, '\0');
        for (char& b : bytes) {
            // Mostly small values, so that zero bytes and small depths are common.
            b = static_cast<char>(random() % 3 == 0 ? random() : random() % 4);
        }
        CatalogTree tree;
        tree.setContent(bytes);
        expectConsistentIndex(tree);
        Bytes written = tree.getContent();
        CatalogTree again;
        again.setContent(written);
        EXPECT_EQ(again.getContent(), written);
    }
}

TEST(CatalogTree, AddItemAppendsTopLevelItemsAndTellsTheObserverBeforeAndAfter) {
    // Each event with the number of top-level items the tree holds at that moment.
    struct Recorder : CatalogTree::Observer {
        explicit Recorder(const CatalogTree& tree) : tree(tree) {}
        const CatalogTree& tree;
        std::vector<std::string> events;
        void note(const std::string& event) {
            events.push_back(event + " @" + std::to_string(tree.childCount(-1)));
        }
        void contentAboutToBeReset() override { note("resetting"); }
        void contentReset() override { note("reset"); }
        void itemsAboutToBeAppended(int first, int count) override {
            note("appending " + std::to_string(first) + " " + std::to_string(count));
        }
        void itemsAppended(int first, int count) override {
            note("appended " + std::to_string(first) + " " + std::to_string(count));
        }
        void currentItemChanged(int index) override { note("current " + std::to_string(index)); }
    };
    CatalogTree tree;
    tree.setContent(ofDepths({1, 1, 1}));
    Recorder recorder(tree);
    tree.setObserver(&recorder);
    tree.setContent(ofDepths({1, 2}));
    EXPECT_EQ(tree.child(0, 0), 1);  // the children indexed before the appends
    tree.addItem(std::string(600, 'z'), 3, 4, 1002, true);
    tree.addItem("", 0, 0, 5, false);
    tree.setCurrentItem(3);
    ASSERT_EQ(tree.itemCount(), 4);
    EXPECT_EQ(tree.itemText(2), std::string(600, 'z'));
    EXPECT_EQ(tree.parentItem(2), -1);
    EXPECT_EQ(tree.rowOf(3), 2);
    EXPECT_EQ(tree.childCount(-1), 3);
    EXPECT_FALSE(tree.itemHasChildren(2));
    EXPECT_TRUE(tree.itemIsBold(2));
    EXPECT_EQ(
        tree.getContent(),
        ofDepths({1, 2}) + content({{std::string(510, 'z'), 1, 3, 4, 1002, 1}, {"", 1, 0, 0, 5}}));
    expectConsistentIndex(tree);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"resetting @3", "reset @1", "current 0 @1",
                                        "appending 2 1 @1", "appended 2 1 @2", "appending 3 1 @2",
                                        "appended 3 1 @3", "current 3 @3"}));
}

}  // namespace
}  // namespace lantu
