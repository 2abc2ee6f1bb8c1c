/*
 * Drives the broadphase directly, without a physics world, with axis-aligned boxes that are
 * created, moved and destroyed by hand. Pairs change only when a search runs, which the pairs
 * helper does before it reads the cache; box and ray queries need no such call. Proxies are
 * compared by uid, and the expected lists rely on uids rising in order of creation.
 */
#include "engine/physics/Broadphase.h"

#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Dynamic boxes may pair with both groups, while fixed ones below accept only the dynamic group,
// so two fixed boxes never match.
constexpr int kSearchMask = kGroupDynamic | kGroupFixed;

class BroadphaseTest : public ::testing::Test {
protected:
    // The argument is the group whose members search for partners; the rest are only found.
    Broadphase bp{kGroupDynamic};
    int names = 0;

    btBroadphaseProxy* fixed(btVector3 center, float half = 0.5f) {
        return bp.createProxy(center - btVector3(half, half, half), center + btVector3(half, half, half), 0, nullptr, kGroupFixed,
                              kGroupDynamic, nullptr);
    }
    btBroadphaseProxy* dynamic(btVector3 center, float half = 0.5f) {
        return bp.createProxy(center - btVector3(half, half, half), center + btVector3(half, half, half), 0, nullptr,
                              kGroupDynamic, kSearchMask, nullptr);
    }
    void moveTo(btBroadphaseProxy* p, btVector3 center, float half = 0.5f) {
        bp.setAabb(p, center - btVector3(half, half, half), center + btVector3(half, half, half), nullptr);
    }
    // Runs a search, then returns the cached pairs with the lower uid first, so the result does
    // not depend on which proxy found the other. The references from minmax are copied into the
    // set before the uids they point to expire at the end of the statement.
    std::set<std::pair<int, int>> pairs() {
        bp.calculateOverlappingPairs(nullptr);
        std::set<std::pair<int, int>> out;
        const btBroadphasePairArray& all = bp.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < all.size(); ++i) out.insert(std::minmax(all[i].m_pProxy0->getUid(), all[i].m_pProxy1->getUid()));
        return out;
    }
    std::vector<int> inBox(btVector3 lo, btVector3 hi) {
        struct Collect : btBroadphaseAabbCallback {
            std::vector<int> ids;
            bool process(const btBroadphaseProxy* p) override {
                ids.push_back(p->getUid());
                return true;
            }
        } collect;
        bp.aabbTest(lo, hi, collect);
        std::sort(collect.ids.begin(), collect.ids.end());
        return collect.ids;
    }
};

// Fills in the fields of Bullet's ray callback that the tree walk reads: the inverse direction,
// its signs and the length still to search.
struct RayCollect : btBroadphaseRayCallback {
    std::vector<int> ids;
    RayCollect(btVector3 from, btVector3 to) {
        // Unit length makes m_lambda_max a distance in world units.
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge finite number in place of a division
            // by zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = (to - from).length();
    }
    bool process(const btBroadphaseProxy* p) override {
        ids.push_back(p->getUid());
        return true;
    }
};

TEST_F(BroadphaseTest, OnlySearchingBodiesPairAndMovedGeometryFindsThemAtTheNextSearch) {
    auto* wallA = fixed({0, 0, 0});
    auto* wallB = fixed({0, -0.6f, 0}); // overlaps wallA: fixed geometry never pairs with itself
    auto* ball = dynamic({0, 1.2f, 0});
    EXPECT_EQ(pairs(), (std::set<std::pair<int, int>>{}));

    // The ball now spans y 0.3 to 1.3 and reaches 0.2 into wallA, whose top is at 0.5. wallB ends
    // at -0.1 and stays clear.
    moveTo(ball, {0, 0.8f, 0});
    EXPECT_EQ(pairs(), (std::set<std::pair<int, int>>{{wallA->getUid(), ball->getUid()}}));

    // The ball rests (no more updates); a hit zone walks into it and out again.
    auto* zone = fixed({5, 0.8f, 0});
    // Takes in the zone while it is far away, so that the next search has to notice a move made by
    // the fixed side alone.
    pairs();
    // The zone spans y 0.7 to 1.7: it overlaps the ball, which ends at 1.3, but not wallA below.
    moveTo(zone, {0.3f, 1.2f, 0});
    EXPECT_EQ(pairs(), (std::set<std::pair<int, int>>{{wallA->getUid(), ball->getUid()}, {ball->getUid(), zone->getUid()}}));
    // Now x starts at 2.5, well past the ball, so the old pair has to be dropped again.
    moveTo(zone, {3, 1.2f, 0});
    EXPECT_EQ(pairs(), (std::set<std::pair<int, int>>{{wallA->getUid(), ball->getUid()}}));

    bp.destroyProxy(ball, nullptr);
    EXPECT_EQ(pairs(), (std::set<std::pair<int, int>>{}));
    bp.destroyProxy(wallA, nullptr);
    bp.destroyProxy(wallB, nullptr);
    bp.destroyProxy(zone, nullptr);
}

TEST_F(BroadphaseTest, QueriesSeeEachObjectsOwnBoxWhereverItIsKept) {
    auto* still = fixed({0, 0, 0});
    auto* walker = fixed({10, 0, 0});
    auto* ball = dynamic({20, 0, 0});
    moveTo(walker, {10.05f, 0, 0}); // now in the moving tree, kept in a looser box
    pairs();
    moveTo(ball, {20.05f, 0, 0});
    pairs();

    // Just past each object's own box, inside what a looser box would hold.
    EXPECT_EQ(inBox({10.6f, -1, -1}, {10.7f, 1, 1}), std::vector<int>{});
    // The ball's own box ends at x = 20.55, so this query starts 0.03 beyond it.
    EXPECT_EQ(inBox({20.58f, -1, -1}, {20.7f, 1, 1}), std::vector<int>{});
    EXPECT_EQ(inBox({-1, -1, -1}, {30, 1, 1}), (std::vector<int>{still->getUid(), walker->getUid(), ball->getUid()}));

    // The walker ends at x = 10.55, so a ray falling at 10.62 passes 0.07 beside it.
    RayCollect past({10.62f, 5, 0}, {10.62f, -5, 0});
    bp.rayTest({10.62f, 5, 0}, {10.62f, -5, 0}, past, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(past.ids, std::vector<int>{});
    // A swept box reaches what the bare ray misses.
    RayCollect swept({10.62f, 5, 0}, {10.62f, -5, 0});
    // Grown by 0.2 on each side, the ray reaches back to x = 10.42 and meets the walker.
    bp.rayTest({10.62f, 5, 0}, {10.62f, -5, 0}, swept, {-0.2f, -0.2f, -0.2f}, {0.2f, 0.2f, 0.2f});
    EXPECT_EQ(swept.ids, std::vector<int>{walker->getUid()});

    RayCollect along({-5, 0, 0}, {25, 0, 0});
    bp.rayTest({-5, 0, 0}, {25, 0, 0}, along, {0, 0, 0}, {0, 0, 0});
    std::sort(along.ids.begin(), along.ids.end());
    EXPECT_EQ(along.ids, (std::vector<int>{still->getUid(), walker->getUid(), ball->getUid()}));

    // Geometry that stops moving goes back among the fixed and is found as before.
    for (int i = 0; i < 200; ++i) pairs();
    EXPECT_EQ(inBox({9, -1, -1}, {11, 1, 1}), std::vector<int>{walker->getUid()});
    // After its rest the walker must be able to start moving again and pair as before.
    moveTo(walker, {20, 0, 0});
    EXPECT_EQ(pairs(), (std::set<std::pair<int, int>>{{walker->getUid(), ball->getUid()}}));
    for (auto* p : {still, walker, ball}) bp.destroyProxy(p, nullptr);
}

// A nearest-hit ray shortens as it finds things: what lies beyond is never offered.
TEST_F(BroadphaseTest, ShortenedRaysStopOfferingFartherObjects) {
    std::vector<btBroadphaseProxy*> row;
    for (int i = 0; i < 20; ++i) row.push_back(fixed({float(i) * 3, 0, 0}));
    struct Nearest : RayCollect {
        using RayCollect::RayCollect;
        bool process(const btBroadphaseProxy* p) override {
            RayCollect::process(p);
            // The ray starts at x = -5, so a box is entered at its lower x plus 5: 4.5 for the
            // first box, 7.5 for the second. Taking the minimum means the ray can only shorten,
            // whatever order the boxes come in.
            m_lambda_max = std::min(m_lambda_max, btScalar(p->m_aabbMin.x() + 5));
            return true;
        }
    } nearest({-5, 0, 0}, {100, 0, 0});
    bp.rayTest({-5, 0, 0}, {100, 0, 0}, nearest, {0, 0, 0}, {0, 0, 0});
    // Some farther boxes may be offered before the nearest one, so the test bounds the count out
    // of 20 and does not ask for exactly one.
    EXPECT_LT(nearest.ids.size(), 5u);
    EXPECT_NE(std::find(nearest.ids.begin(), nearest.ids.end(), row[0]->getUid()), nearest.ids.end());
    for (auto* p : row) bp.destroyProxy(p, nullptr);
}

} // namespace
