/*
 * Casts rays at box, sphere and capsule colliders and compares hit, distance, point and normal
 * with values worked out by hand. Place builds a node with its transform and adds the collider.
 * The shape tests then run tables of cases through Expect, while the last test checks order,
 * distance limit, layer mask and which colliders take part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override { scene = &World::Main().CreateScene("physics"); }
    // The casts are static calls that look at the shared world, so colliders left behind would be
    // hit by the next test's rays.
    void TearDown() override { World::Main().Clear(); }

    template <typename T>
    T* Place(const std::string& name, Vec3 position, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1), int layer = 0) {
        Node* node = scene->CreateRoot(name);
        node->SetLocalPosition(position);
        node->SetLocalEuler(euler);
        node->SetLocalScale(scale);
        node->SetLayer(layer);
        return node->AddComponent<T>();
    }

    Scene* scene = nullptr;
};

// One ray and its expected result. For a miss, distance and normal are not looked at.
struct ShapeCase {
    const char* what;
    Ray ray;
    bool hits;
    float distance;
    Vec3 normal;
};

void Expect(const ShapeCase& c, const std::optional<RaycastHit>& hit) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(hit.has_value(), c.hits);
    // A miss has nothing to compare, and its ray may have a zero direction, which cannot be
    // normalised below.
    if (!hit) return;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // The direction is normalised here, so the distance must be in world units even for a ray
    // given as (0, 0, 7).
    EXPECT_NEAR(glm::distance(hit->point, c.ray.origin + glm::normalize(c.ray.direction) * c.distance), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0, 1e-4f);
}

}  // namespace

TEST_F(RaycastTest, BoxFollowsItsNodeAndIsHitOnlyFromOutside) {
    // A box 2 wide (4 along z after scaling) at (0, 0, 10), turned 90 degrees about y: its local x now runs along z.
    auto* box = Place<BoxCollider>("box", {0, 0, 10}, {0, 90, 0}, {2, 1, 1});
    box->size = {2, 2, 2};
    // The local half size 1 is scaled by 2 along z, so the front face is at 10 - 2 = 8. Across x
    // the half size stays 1, which puts the side at -1, 4 away from the start at -5.
    const ShapeCase cases[] = {
        {"front face, scaled half depth 2", {{0, 0, 0}, {0, 0, 1}}, true, 8, {0, 0, -1}},
        {"side face after the turn", {{-5, 0, 10}, {1, 0, 0}}, true, 4, {-1, 0, 0}},
        {"a long direction is normalised", {{0, 0, 0}, {0, 0, 7}}, true, 8, {0, 0, -1}},
        {"passes above", {{0, 1.5f, 0}, {0, 0, 1}}, false, 0, {}},
        {"points away", {{0, 0, 0}, {0, 0, -1}}, false, 0, {}},
        {"starts inside", {{0, 0, 10}, {0, 0, 1}}, false, 0, {}},
        {"no direction", {{0, 0, 0}, {0, 0, 0}}, false, 0, {}},
    };
    for (const ShapeCase& c : cases) Expect(c, Physics::Raycast(c.ray));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 7.9f)) << "beyond the distance limit";
    // A zero scale flattens the box and cannot be inverted, so the cast has to report a miss.
    box->GetNode().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}})) << "scaled to nothing";
}

TEST_F(RaycastTest, SphereAndCapsuleStayRoundAndCapsuleCapsAreRound) {
    auto* sphere = Place<SphereCollider>("sphere", {0, 0, 10}, Vec3(0), {1, 3, 1});
    // The scale (1, 3, 1) gives radius 3 in every direction, not an ellipsoid, so the front is at
    // 10 - 3 = 7.
    sphere->radius = 1;
    // Lying along x: segment from x = 18 to x = 22 at z = 10, radius 1.
    auto* capsule = Place<CapsuleCollider>("capsule", {20, 0, 10});
    capsule->radius = 1;
    // The height includes both caps: 6 - 2 * 1 leaves 4 for the straight part, and the ends reach
    // x = 17 and x = 23.
    capsule->height = 6;
    capsule->direction = CapsuleAxis::X;
    // The ray at (22.5, 0.5) is off the cap's centre by 0.5 in x and y. The depth left on the unit
    // sphere is sqrt(1 - 0.25 - 0.25), so the hit is about 9.29 away.
    const float diagonal = 10 - std::sqrt(0.5f);
    const ShapeCase cases[] = {
        {"sphere front, radius scaled by the largest axis", {{0, 0, 0}, {0, 0, 1}}, true, 7, {0, 0, -1}},
        {"sphere grazed near its largest radius",
         {{0, 2.9f, 0}, {0, 0, 1}},
         true,
         10 - std::sqrt(9 - 2.9f * 2.9f),
         glm::normalize(Vec3{0, 2.9f, -std::sqrt(9 - 2.9f * 2.9f)})},
        {"capsule side", {{20, 0, 0}, {0, 0, 1}}, true, 9, {0, 0, -1}},
        {"capsule along its axis meets the round cap", {{10, 0, 10}, {1, 0, 0}}, true, 7, {-1, 0, 0}},
        {"capsule cap off the axis",
         {{22.5f, 0.5f, 0}, {0, 0, 1}},
         true,
         diagonal,
         glm::normalize(Vec3{0.5f, 0.5f, -std::sqrt(0.5f)})},
        {"past the capsule's end", {{23.1f, 0, 0}, {0, 0, 1}}, false, 0, {}},
        {"inside the capsule", {{21, 0, 10}, {0, 0, 1}}, false, 0, {}},
    };
    for (const ShapeCase& c : cases) Expect(c, Physics::Raycast(c.ray));
    // The straight part cannot become negative. The radius stays 1, so the distance is still 9.
    capsule->height = 1;  // shorter than its width: a sphere
    Expect({"short capsule is a sphere", {{20, 0, 0}, {0, 0, 1}}, true, 9, {0, 0, -1}},
           Physics::Raycast({{20, 0, 0}, {0, 0, 1}}));
}

TEST_F(RaycastTest, AllHitsNearestFirstFilteredByLayerAndEnabledState) {
    // Created in a different order from their distance, so the expected order below can come just
    // from sorting.
    auto* far = Place<BoxCollider>("far", {0, 0, 20}, Vec3(0), Vec3(1), 3);
    auto* near = Place<SphereCollider>("near", {0, 0, 5}, Vec3(0), Vec3(1), 0);
    auto* middle = Place<CapsuleCollider>("middle", {0, 0, 10}, Vec3(0), Vec3(1), 3);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    std::vector<RaycastHit> hits;
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& hit : hits) out.push_back(hit.GetNode()->Name());
        return out;
    };
    Physics::RaycastAll(ray, hits);
    EXPECT_EQ(names(), (std::vector<std::string>{"near", "middle", "far"}));
    // Bit 3 selects layer 3, which drops the sphere on layer 0. The list is filled anew by each
    // call and keeps no earlier hits.
    Physics::RaycastAll(ray, hits, Physics::kUnlimited, 1u << 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"middle", "far"}));
    EXPECT_EQ(Physics::Raycast(ray, Physics::kUnlimited, 1u << 3)->GetNode()->Name(), "middle");
    Physics::RaycastAll(ray, hits, 12);
    EXPECT_EQ(names(), (std::vector<std::string>{"near", "middle"}));
    // A disabled component and an inactive node both leave the casts at once, without a frame in
    // between.
    near->SetEnabled(false);
    middle->GetNode().SetActive(false);
    Physics::RaycastAll(ray, hits);
    EXPECT_EQ(names(), (std::vector<std::string>{"far"}));
    far->GetNode().DestroyNow();
    EXPECT_FALSE(Physics::Raycast(ray));
    // 40 modulo 32 is 8, so a shift that wrapped would wrongly match bit 8.
    EXPECT_FALSE(Physics::InMask(40, 1u << 8)) << "a layer outside 0..31 must not wrap into the mask";
}
