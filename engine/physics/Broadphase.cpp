/*
 * Finds which objects' boxes overlap and answers ray and box queries from three bounding-volume
 * trees. Creating or moving a proxy updates its tree and puts it on the touched list;
 * calculateOverlappingPairs() then searches for the touched proxies, drops pairs that came apart
 * and clears the list. Tree boxes may be larger than the real ones, so each query checks a leaf's
 * own box before reporting it. The queries and the pair search share one traversal stack, so a
 * callback must not start another query on the same broadphase.
 */
#include "engine/physics/Broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <LinearMath/btAabbUtil2.h>
#include <algorithm>

namespace engine {

namespace {

constexpr btScalar kMargin = 0.1f;     // loose boxes grow this much on every side
constexpr btScalar kLookAhead = 3.0f;  // and stretch this many last moves ahead
constexpr btScalar kMaxStretch = 2.0f; // a longer move is a jump, not a direction to stretch along
constexpr std::uint64_t kSettleEvery = 32;
// Checked only every kSettleEvery steps, so the return takes 64 to 95 steps: a last move at step
// 10 is too recent at step 64 and settles at step 96.
constexpr std::uint64_t kSettleAfter = 64; // steps without moving before geometry counts as fixed again

btDbvtVolume boxOf(const btBroadphaseProxy& p) { return btDbvtVolume::FromMM(p.m_aabbMin, p.m_aabbMax); }

bool overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

// The ray from `from` with the callback's direction meets the box grown by the swept shape's box.
bool rayMeets(const btVector3& mins, const btVector3& maxs, const btVector3& from, const btBroadphaseRayCallback& ray,
              const btVector3& aabbMin, const btVector3& aabbMax) {
    // Growing the box by the shape lets the sweep be tested as a plain ray: a box from 0 to 1 and
    // a shape from -0.5 to 0.5 give -0.5 to 1.5.
    const btVector3 bounds[2] = {mins - aabbMax, maxs - aabbMin};
    btScalar tmin = 0;
    return btRayAabb2(from, ray.m_rayDirectionInverse, ray.m_signs, bounds, tmin, 0, ray.m_lambda_max);
}

} // namespace

// Every proxy handed to Bullet is one of these, which is what makes the static_casts from
// btBroadphaseProxy valid. movingIndex has meaning only while tree is kMoving, where it must match
// the proxy's place in moving_.
struct Broadphase::Proxy : btBroadphaseProxy {
    Proxy(const btVector3& mins, const btVector3& maxs, void* user, int group, int mask)
        : btBroadphaseProxy(mins, maxs, user, group, mask) {}
    btDbvtNode* leaf = nullptr;
    Tree tree = kFixed;
    bool touched = false;
    std::size_t movingIndex = 0;
    std::uint64_t lastMoved = 0;
};

btDbvt& Broadphase::tree(const Proxy& p) { return trees_[p.tree]; }

Broadphase::Broadphase(int searchingGroup) : searchingGroup_(searchingGroup) {}

Broadphase::~Broadphase() {
    // The world destroys its objects (and so their proxies) first; whatever is left goes here.
    for (btDbvt& t : trees_) t.clear();
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr, int group,
                                           int mask, btDispatcher*) {
    auto* p = new Proxy(aabbMin, aabbMax, userPtr, group, mask);
    // The pair cache orders and hashes pairs by this id, so it must be unique among live proxies.
    p->m_uniqueId = nextId_++;
    // Other geometry starts as fixed, even if it will move later; its first setAabb() with a
    // changed box transfers it.
    p->tree = (group & searchingGroup_) ? kSearching : kFixed;
    btDbvtVolume box = boxOf(*p);
    if (p->tree == kSearching) box.Expand(btVector3(kMargin, kMargin, kMargin));
    p->leaf = trees_[p->tree].insert(box, p);
    touch(*p);
    return p;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto* p = static_cast<Proxy*>(proxy);
    tree(*p).remove(p->leaf);
    if (p->tree == kMoving) {
        // The last entry fills the gap and learns its new index, which keeps removal
        // constant-time. If p is itself the last entry, this only rewrites its own slot.
        moving_[p->movingIndex] = moving_.back();
        moving_[p->movingIndex]->movingIndex = p->movingIndex;
        moving_.pop_back();
    }
    // Both the touched list and the pair cache hold raw pointers to the proxy, so it has to leave
    // them before it is deleted.
    if (p->touched) std::erase(touched_, p);
    pairs_.removeOverlappingPairsContainingProxy(p, dispatcher);
    delete p;
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher*) {
    auto* p = static_cast<Proxy*>(proxy);
    if (aabbMin == p->m_aabbMin && aabbMax == p->m_aabbMax) return; // asked every step of what did not move
    // This needs the old corner, so it comes before the stored box is overwritten. The limit
    // applies to the stretched length: a move of 0.5 stretches by 1.5, while one of 0.7 would
    // reach 2.1 and gets no stretch.
    btVector3 stretch = (aabbMin - p->m_aabbMin) * kLookAhead;
    if (stretch.length2() > kMaxStretch * kMaxStretch) stretch.setZero();
    p->m_aabbMin = aabbMin;
    p->m_aabbMax = aabbMax;
    if (p->tree == kFixed) {
        // moveTo() builds the leaf from the stored box, which must already be the new one.
        moveTo(*p, kMoving);
    } else {
        btDbvtVolume box = boxOf(*p);
        // The tree is left alone while the new box still fits in the leaf's loose one; otherwise
        // the leaf is reinserted with the margin and the stretch added.
        tree(*p).update(p->leaf, box, stretch, kMargin);
    }
    p->lastMoved = step_;
    touch(*p);
}

void Broadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void Broadphase::moveTo(Proxy& p, Tree to) {
    // Removal must use the old tree, so p.tree changes only afterwards.
    tree(p).remove(p.leaf);
    if (p.tree == kMoving) {
        moving_[p.movingIndex] = moving_.back();
        moving_[p.movingIndex]->movingIndex = p.movingIndex;
        moving_.pop_back();
    }
    p.tree = to;
    btDbvtVolume box = boxOf(p);
    if (to != kFixed) box.Expand(btVector3(kMargin, kMargin, kMargin));
    p.leaf = trees_[to].insert(box, &p);
    if (to == kMoving) {
        p.movingIndex = moving_.size();
        moving_.push_back(&p);
    }
}

void Broadphase::touch(Proxy& p) {
    // The flag keeps a proxy that moves several times in one step from being listed, and searched,
    // more than once.
    if (p.touched) return;
    p.touched = true;
    touched_.push_back(&p);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
    const btVector3 along = rayTo - rayFrom;
    for (const btDbvt& t : trees_) {
        if (!t.m_root) continue;
        stack_.resize(0);
        stack_.push_back(t.m_root);
        while (stack_.size() > 0) {
            const btDbvtNode* node = stack_[stack_.size() - 1];
            stack_.pop_back();
            // Tested when popped rather than when pushed, so nodes already waiting are skipped if
            // the callback has shortened the ray since.
            if (!rayMeets(node->volume.Mins(), node->volume.Maxs(), rayFrom, callback, aabbMin, aabbMax)) continue;
            if (node->isinternal()) {
                // The nearer child is opened first, so a nearest-hit ray shortens early.
                const bool firstNearer =
                    along.dot(node->childs[0]->volume.Center()) < along.dot(node->childs[1]->volume.Center());
                // The stack is last in, first out, so the farther child goes in first. The order
                // holds within one tree only; the trees themselves are walked one after another.
                stack_.push_back(node->childs[firstNearer ? 1 : 0]);
                stack_.push_back(node->childs[firstNearer ? 0 : 1]);
                continue;
            }
            const auto* p = static_cast<const Proxy*>(node->data);
            if (rayMeets(p->m_aabbMin, p->m_aabbMax, rayFrom, callback, aabbMin, aabbMax)) callback.process(p);
        }
    }
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    struct Tester : btDbvt::ICollide {
        const btVector3 *mins, *maxs;
        btBroadphaseAabbCallback* callback;
        void Process(const btDbvtNode* leaf) override {
            const auto* p = static_cast<const Proxy*>(leaf->data);
            if (TestAabbAgainstAabb2(*mins, *maxs, p->m_aabbMin, p->m_aabbMax)) callback->process(p);
        }
    } tester;
    tester.mins = &aabbMin;
    tester.maxs = &aabbMax;
    tester.callback = &callback;
    const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (const btDbvt& t : trees_)
        if (t.m_root) t.collideTVNoStackAlloc(t.m_root, box, stack_, tester);
}

// Searching bodies look through every tree; anything else only for searching bodies near it.
void Broadphase::search(Proxy& p) {
    struct Finder : btDbvt::ICollide {
        Proxy* self;
        btHashedOverlappingPairCache* pairs;
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<Proxy*>(leaf->data);
            // The pair cache applies the collision filter and returns the existing pair for a
            // duplicate, so two touched bodies may find each other without harm.
            if (other != self && overlap(*self, *other)) pairs->addOverlappingPair(self, other);
        }
    } finder;
    finder.self = &p;
    finder.pairs = &pairs_;
    const btDbvtVolume box = boxOf(p);
    // kSearching is the last tree, so starting there visits it alone, while starting at 0 visits
    // all three.
    for (int t = p.tree == kSearching ? 0 : int(kSearching); t < kTreeCount; ++t)
        if (trees_[t].m_root) trees_[t].collideTVNoStackAlloc(trees_[t].m_root, box, stack_, finder);
}

void Broadphase::dropSeparatedPairs(btDispatcher* dispatcher) {
    struct Dropper : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            const auto* a = static_cast<const Proxy*>(pair.m_pProxy0);
            const auto* b = static_cast<const Proxy*>(pair.m_pProxy1);
            // Returning true makes the cache remove the pair. If neither proxy was touched their
            // boxes are unchanged, so the overlap test is skipped.
            return (a->touched || b->touched) && !overlap(*a, *b);
        }
    } dropper;
    pairs_.processAllOverlappingPairs(&dropper, dispatcher);
}

void Broadphase::settle() {
    for (std::size_t i = 0; i < moving_.size();) {
        Proxy& p = *moving_[i];
        // The index stays put after a transfer, since moveTo() swaps another entry into slot i.
        if (step_ - p.lastMoved >= kSettleAfter)
            moveTo(p, kFixed); // the last entry took this place
        else
            ++i;
    }
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // The touched flags are still needed by dropSeparatedPairs(), so they are cleared only after
    // it.
    for (Proxy* p : touched_) search(*p);
    dropSeparatedPairs(dispatcher);
    for (Proxy* p : touched_) p->touched = false;
    touched_.clear();
    if (++step_ % kSettleEvery == 0) settle();
    for (btDbvt& t : trees_)
        if (t.m_root) t.optimizeIncremental(1);
}

void Broadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    bool any = false;
    btDbvtVolume all;
    for (const btDbvt& t : trees_) {
        if (!t.m_root) continue;
        if (any)
            Merge(all, t.m_root->volume, all);
        else
            all = t.m_root->volume;
        any = true;
    }
    // With no objects the result is a zero box at the origin. Otherwise it comes from the roots
    // and includes their loose margins.
    aabbMin = any ? all.Mins() : btVector3(0, 0, 0);
    aabbMax = any ? all.Maxs() : btVector3(0, 0, 0);
}

} // namespace engine
