/*
 * Fills a fresh TypeRegistry with the physics types and checks that string lookups of types and
 * fields, as content would make them, find concrete kinds of Collider.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

struct ContentField {
    const char* type;
    const char* field;
};

// Content names these types and fields letter for letter.
TEST(PhysicsTypesTest, RegistersTheContentNamesAndFields) {
    engine::TypeRegistry types;
    engine::RegisterPhysicsTypes(types);
    const ContentField fields[] = {
        {"BoxCollider", "center"},
        {"BoxCollider", "size"},
        {"BoxCollider", "isTrigger"},
        {"SphereCollider", "radius"},
        {"SphereCollider", "isTrigger"},
        {"CapsuleCollider", "radius"},
        {"CapsuleCollider", "height"},
        {"CapsuleCollider", "isTrigger"},
        {"CharacterController", "center"},
        {"CharacterController", "height"},
        {"CharacterController", "radius"},
        {"CharacterController", "skinWidth"},
        {"CharacterController", "slopeLimit"},
        {"CharacterController", "stepOffset"},
    };
    for (const ContentField& f : fields) {
        SCOPED_TRACE(std::string(f.type) + "." + f.field);
        const engine::TypeInfo* type = types.Find(f.type);
        // Stops the test at the first missing type, because the lines below dereference the
        // pointer; a missing field only fails its own row.
        ASSERT_NE(type, nullptr);
        EXPECT_NE(type->FindField(f.field), nullptr);
        EXPECT_TRUE(type->IsA(*types.Find("Collider")));
        EXPECT_FALSE(type->IsAbstract());
    }
    // CharacterController passes IsA for Collider in the loop yet offers no isTrigger field,
    // unlike the three other shapes in the table.
    EXPECT_EQ(types.Find("CharacterController")->FindField("isTrigger"), nullptr);
    EXPECT_TRUE(types.Find("Collider")->IsAbstract());
    ASSERT_NE(types.Find("KinematicBody"), nullptr);
    // The created object stays owned by a temporary until the comparison is done, so the cast
    // pointer must not be kept beyond this statement.
    EXPECT_NE(dynamic_cast<engine::BoxCollider*>(types.Find("BoxCollider")->Create().get()), nullptr);
}

}  // namespace
