/*
 * Checks when a DisposablesCache ends the subscriptions it holds and when it leaves them alone. A
 * subscription from Noting appends its letter to _ended as it ends, so that string shows both
 * which items ended and in what order.
 */
#include "framework/brindlework/disposables_cache.hpp"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using Brindlework::DisposablesCache;
using Engine::Subscription;
using testing::ElementsAre;

class DisposablesCacheTest : public testing::Test {
protected:
    Subscription Noting(char name)
    {
        return Subscription([this, name] { _ended += name; });
    }

    // Declared before _cache and so destroyed after it: items still cached at the end of a test
    // append here.
    std::string _ended;
    DisposablesCache _cache;
};

TEST_F(DisposablesCacheTest, EndsItsItemsInOrderAndStaysUsable)
{
    {
        DisposablesCache cache;
        Noting('a').AddTo(cache);
        Noting('b').AddTo(cache);
        cache.Dispose();
        Noting('c').AddTo(cache);
        cache.Dispose();
        // The second Dispose did not end c; after a completed Dispose, only DisposeAll ends items
        // added later.
        EXPECT_EQ(_ended, "ab");
        cache.DisposeAll();
        EXPECT_EQ(_ended, "abc");
        Noting('d').AddTo(cache);
    }
    // d was ended by the cache's destructor at the closing brace.
    EXPECT_EQ(_ended, "abcd");
}

TEST_F(DisposablesCacheTest, WhatIsTakenOutIsNotEnded)
{
    const auto twice = _cache.Add(Noting('a'));
    const auto other = _cache.Add(Noting('b'));
    _cache.Add(twice);
    EXPECT_TRUE(_cache.Remove(twice));
    // Remove takes out one occurrence, the first: twice, other, twice becomes other, twice.
    EXPECT_THAT(std::vector(_cache.begin(), _cache.end()), ElementsAre(other, twice));

    std::vector<DisposablesCache::Item> copies(3);
    // Two items from index 2 would need four slots, and there are three.
    EXPECT_THROW(_cache.CopyTo(copies, 2), std::out_of_range);
    _cache.CopyTo(copies, 1);
    EXPECT_THAT(copies, ElementsAre(nullptr, other, twice));

    Noting('c').AddTo(_cache);
    // The result must be kept, as it now holds the items; dropping it would end c.
    const auto taken = _cache.Clear();
    EXPECT_FALSE(_cache.Contains(other));
    EXPECT_FALSE(_cache.Remove(other));
    _cache.DisposeAll();
    EXPECT_EQ(_ended, "");
}

TEST_F(DisposablesCacheTest, AnItemThatFailsOrMeddlesStopsTheDisposalWhichCanBeTriedAgain)
{
    Noting('a').AddTo(_cache);
    Subscription([] { throw std::runtime_error("oops"); }).AddTo(_cache);
    Subscription([this] { Noting('c').AddTo(_cache); }).AddTo(_cache);
    Noting('b').AddTo(_cache);

    EXPECT_THROW(_cache.Dispose(), std::runtime_error);
    EXPECT_EQ(_cache.Count(), 4U);
    // a and the item that threw are not run again. The third item adds c during the disposal,
    // which is reported as a logic_error.
    EXPECT_THROW(_cache.Dispose(), std::logic_error);
    EXPECT_EQ(_ended, "a");
    // Carries on with b and then c, which was added at the end, and only now empties the cache.
    _cache.Dispose();
    EXPECT_EQ(_ended, "abc");
    EXPECT_EQ(_cache.Count(), 0U);
}

} // namespace
} // namespace Testing
