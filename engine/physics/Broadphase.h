#pragma once
// The physics world's broadphase (internal to engine/physics).

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <cstdint>
#include <vector>

namespace engine {

// Bounding-volume trees over the world's objects, shaped by who needs pairs: only bodies of the
// searching group (dynamic rigid bodies) ever pair, so fixed and animated geometry never looks
// for pairs among itself, and a moved object searches once per step, from the step itself.
//
// Three trees: geometry that has not moved lately (tight boxes), geometry that moves (hit zones
// on walking characters, character capsules; loose boxes, so small moves cost nothing), and the
// searching bodies. Moving geometry that stands still for a while goes back to the first tree.
class Broadphase final : public btBroadphaseInterface {
public:
    explicit Broadphase(int searchingGroup);
    ~Broadphase() override;
    Broadphase(const Broadphase&) = delete;
    Broadphase& operator=(const Broadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr, int group,
                                   int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    // Leaves reach the callback only when their own box (not the tree's looser one) meets the
    // ray swept by [aabbMin, aabbMax]; the callback's m_lambda_max is re-read as it shortens.
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                 const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    enum Tree { kFixed, kMoving, kSearching, kTreeCount };
    struct Proxy;

    btDbvt& tree(const Proxy& p);
    void moveTo(Proxy& p, Tree to);
    void touch(Proxy& p);
    void search(Proxy& p);
    void dropSeparatedPairs(btDispatcher* dispatcher);
    void settle();

    btDbvt trees_[kTreeCount];
    btHashedOverlappingPairCache pairs_;
    std::vector<Proxy*> touched_; // moved or created since the last pair search
    std::vector<Proxy*> moving_;  // in the moving tree
    btAlignedObjectArray<const btDbvtNode*> stack_;
    int searchingGroup_;
    int nextId_ = 1;
    std::uint64_t step_ = 0;
};

} // namespace engine
