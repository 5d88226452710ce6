/*
 * Tests the run-time class records that the DECLARE and IMPLEMENT macros attach to classes. A
 * small family of shapes uses a different macro pair for each class, giving type information,
 * creation by name or serialization, and the tests look the classes up by name, make objects and
 * compare what the records report.
 */
#include "core/CObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};

class CCircle : public CShape {
    DECLARE_SERIAL(CCircle)
public:
    int m_nRadius = 5;
};

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
};

}  // namespace

IMPLEMENT_DYNAMIC(CShape, CObject)
IMPLEMENT_SERIAL(CCircle, CShape, 2)
IMPLEMENT_DYNCREATE(CSquare, CShape)

TEST(CRuntimeClass, CreatesRegisteredClassesByName)
{
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CCircle"));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, "CCircle");
    // The name compared above makes the cast fit; the 5 shows that the default constructor ran.
    EXPECT_EQ(static_cast<CCircle*>(made.get())->m_nRadius, 5);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(made->IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_TRUE(made->IsSerializable());
    EXPECT_EQ(RUNTIME_CLASS(CCircle)->m_wSchema, 2u);
    EXPECT_EQ(RUNTIME_CLASS(CCircle)->m_nObjectSize, int(sizeof(CCircle)));

    std::unique_ptr<CObject> square(RUNTIME_CLASS(CSquare)->CreateObject());
    ASSERT_NE(square, nullptr);
    EXPECT_FALSE(square->IsSerializable());
}

TEST(CRuntimeClass, FindsOnlyWhatCanBeMade)
{
    EXPECT_EQ(CRuntimeClass::FromName("CShape"), RUNTIME_CLASS(CShape));
    EXPECT_EQ(CRuntimeClass::CreateObject("CShape"), nullptr);   // no dynamic creation
    EXPECT_EQ(CRuntimeClass::FromName("CUnknown"), nullptr);
    // Names are matched with their case, so this one finds nothing.
    EXPECT_EQ(CRuntimeClass::FromName("ccircle"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject(nullptr), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
}
