/*
 * Pins down the collection helpers at their edges: weighted and uniform random picks, prefix sum
 * search, picks from empty lists, seeded shuffles, and mapping with indices and filters. Exact
 * draws are forced by passing a generator to the weighted list, while fairness is checked by
 * counting thousands of draws against a tolerance. The random tests run inside the engine fixture,
 * whose restart brings the same random sequence back.
 */
#include "framework/util/array_util.hpp"
#include "framework/util/list_helper.hpp"
#include "framework/util/prefix_sum_search.hpp"
#include "framework/util/random_help.hpp"
#include "framework/util/weighted_list.hpp"
#include "support/engine_test.hpp"

#include <map>

namespace Testing {
namespace {

using namespace Brindlework;
using namespace Quorbel::Util;
using Quorbel::Rerudar::WeightedList;
using testing::ElementsAre;
using testing::Pair;

using RandomChoice = EngineTest;

/// What the list draws at each of these points of its total weight.
std::string DrawsAt(const WeightedList<char>& list, std::initializer_list<double> points)
{
    std::string draws;
    for (const double point : points) {
        // The list expects a fraction of its total weight, so a point is divided by the total: 1.5
        // of 4 becomes 0.375. A point past the total gives a fraction above 1, to probe the upper
        // end.
        draws += list.GetRandom([&] { return point / list.TotalWeight(); });
    }
    return draws;
}

TEST_F(RandomChoice, EachItemOwnsAStretchOfTheTotalWeight)
{
    WeightedList<char> list;
    // An empty list returns a default item instead of throwing.
    EXPECT_EQ(list.GetRandom(), '\0');
    // Weights that are zero or negative add nothing, and a repeated item adds to its own weight: a
    // stays at 1, b grows to 1 + 2 = 3, and x never gets in, so removing it below changes nothing.
    for (const auto& [item, weight] : {std::pair('a', 1.0F), {'b', 1.0F}, {'x', 0.0F}, {'a', -1.0F}, {'b', 2.0F}}) {
        list.Add(item, weight);
    }
    list.Remove('x');

    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.TotalWeight(), 4.0F);
    // A stretch includes its upper end: 0 and 1 give a, anything above 1 gives b, and 4.001 is
    // held at the last item.
    EXPECT_EQ(DrawsAt(list, {0, 1, 1.5, 4, 4.001}), "aabbb");

    std::map<char, int> drawn;
    for (int draw = 0; draw < 4000; ++draw) {
        ++drawn[list.GetRandom()];
    }
    // a owns 1 of 4, so about 1000 of the 4000 draws.
    EXPECT_NEAR(drawn['a'], 1000, 100);
}

TEST_F(RandomChoice, ANewItemTakesThePlaceVacatedLast)
{
    WeightedList<char> list;
    for (const char item : {'a', 'b', 'c'}) {
        list.Add(item, 1);
    }
    list.Remove('a');
    list.Remove('c');
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(DrawsAt(list, {0, 1.001}), "bb");

    for (const char item : {'d', 'e', 'f'}) {
        list.Add(item, 1);
    }
    // Removing a and then c left places 0 and 2 free. d takes place 2, e takes place 0 and f is
    // appended, so the order is e, b, d, f.
    EXPECT_EQ(DrawsAt(list, {0.5, 1.5, 2.5, 3.5}), "ebdf");
}

TEST_F(RandomChoice, APrefixSumSearchStaysInsideTheArray)
{
    const std::vector<float> totals{1, 3, 6};
    // The answer is the first total that is not below the target: 3.0 still belongs to index 1,
    // 3.1 moves on to 2, and 9.0 stays at the last index.
    for (const auto& [target, index] : {std::pair(0.0F, 0), {1.0F, 0}, {1.1F, 1}, {3.0F, 1}, {3.1F, 2}, {9.0F, 2}}) {
        EXPECT_EQ(PrefixSumSearch::FindInPrefixSumArray(totals, target), index) << target;
    }
    // An empty array also gives 0, so a caller has to check for emptiness before using the index.
    EXPECT_EQ(PrefixSumSearch::FindInPrefixSumArray({}, 1), 0);
}

TEST_F(RandomChoice, EveryElementOfSeveralListsIsEquallyLikely)
{
    // Picking a list first and an element second would favour 1, which is alone in its list; a
    // fair pick gives each of the three about 1000 of 3000 draws, and the empty list is never
    // chosen.
    std::vector<std::vector<int>> lists{{}, {1}, {2, 3}};
    std::map<int, int> drawn;
    for (int draw = 0; draw < 3000; ++draw) {
        const auto [element, list] = ListHelper::SelectRandomFromLists(lists);
        // The list comes back as a reference to the caller's own, so its address can be compared.
        ASSERT_EQ(&list, &lists[element == 1 ? 1 : 2]);
        ++drawn[element];
    }
    for (const int element : ListHelper::ConcatArrays(lists)) {
        EXPECT_NEAR(drawn[element], 1000, 100);
    }
}

TEST_F(RandomChoice, PicksFromAListFailWhenItIsEmpty)
{
    std::vector<int> list{3, 7, 7, 2};
    // Of two equal maxima the first is reported, as index and value.
    EXPECT_THAT(ListHelper::GetMax(list), Pair(1, 7));
    EXPECT_EQ(ListHelper::GetAndRemoveLast(list), 2);
    EXPECT_EQ(ListHelper::GetLast(list), 7);

    list.clear();
    std::vector<std::vector<int>> lists(2);
    EXPECT_THROW(ListHelper::GetLast(list), std::out_of_range);
    EXPECT_THROW(ListHelper::GetAndRemoveLast(list), std::out_of_range);
    EXPECT_THROW(ListHelper::GetRandom(list), std::out_of_range);
    EXPECT_THROW(ListHelper::GetMax(list), std::out_of_range);
    EXPECT_THROW(ListHelper::SelectRandomFromLists(lists), std::out_of_range);
}

TEST_F(RandomChoice, AShuffledRangeHoldsEachNumberOnceAndFollowsTheSeed)
{
    const std::vector<int> shuffled = RandomHelp::Range(6);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    // One of the 720 orders is sorted, so this relies on the fixed seed and not on the shuffle
    // alone.
    EXPECT_FALSE(std::ranges::is_sorted(shuffled));
    Restart();
    EXPECT_EQ(RandomHelp::Range(6), shuffled);
    EXPECT_TRUE(RandomHelp::Range(0).empty());
    EXPECT_THROW(RandomHelp::Range(-1), std::length_error);
}

TEST(ArrayUtil, MapToListCountsEveryElementAndFlatMapOnlyThoseKept)
{
    const std::string source = "abc";
    const auto label = [](char letter, int index) { return letter + std::to_string(index); };
    std::string asked;
    const auto notB = [&](char letter, int index) {
        asked += label(letter, index);
        return letter != 'b';
    };

    EXPECT_THAT(ArrayUtil::MapToArray(source, label), ElementsAre("a0", "b1", "c2"));
    EXPECT_THAT(ArrayUtil::MapToList(source, label, notB), ElementsAre("a0", "c2"));
    // Takes the record and empties it, so the next check sees the questions of FlatMap alone.
    EXPECT_EQ(std::exchange(asked, {}), "a0b1c2");
    // FlatMap numbers an element by how many were kept before it: b is asked about as 1 and
    // refused, so c is asked about as 1 too. Its label is then spliced in character by character.
    EXPECT_THAT(ArrayUtil::FlatMap(source, label, notB), ElementsAre('a', '0', 'c', '1'));
    EXPECT_EQ(asked, "a0b1c1");
}

TEST(ArrayUtil, ARepeatedKeyTakesTheLaterValue)
{
    const auto positions =
        ArrayUtil::ToDictionary(std::string("bab"), [](char letter, int index) { return std::pair(letter, index); });
    // b is seen at 0 and again at 2. The later value replaces the earlier one, but b keeps its
    // place ahead of a.
    EXPECT_THAT(positions, ElementsAre(Pair('b', 2), Pair('a', 1)));
}

} // namespace
} // namespace Testing
