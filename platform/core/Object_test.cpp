#include "platform/core/Object.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CShape : public CObject
{
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CBox : public CShape
{
    DECLARE_DYNCREATE(CBox)

public:
    int m_nSide = 7;
};
IMPLEMENT_DYNCREATE(CBox, CShape)

// A class with a second, non-CObject base: downcasts must land on the right sub-object.
struct COwnerLike
{
    virtual ~COwnerLike() = default;
    int m_nOwnerValue = 3;
};

class CBoxWithOwner : public CBox, public COwnerLike
{
    DECLARE_DYNCREATE(CBoxWithOwner)
};
IMPLEMENT_DYNCREATE(CBoxWithOwner, CBox)

} // namespace

TEST(CObject, RuntimeClassesKnowTheirNameBaseAndDerivation)
{
    CBox box;
    const CObject& asObject = box;
    EXPECT_STREQ(asObject.GetRuntimeClass()->m_lpszClassName, "CBox");
    EXPECT_EQ(asObject.GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_EQ(RUNTIME_CLASS(CBox)->m_nObjectSize, (int)sizeof(CBox));

    struct Case { const CRuntimeClass* cls; BOOL kind; };
    const Case cases[] = {{RUNTIME_CLASS(CObject), TRUE}, {RUNTIME_CLASS(CShape), TRUE},
                          {RUNTIME_CLASS(CBox), TRUE}, {RUNTIME_CLASS(CBoxWithOwner), FALSE},
                          {RUNTIME_CLASS(CException), FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(box.IsKindOf(c.cls), c.kind) << c.cls->m_lpszClassName;
}

TEST(CObject, CreateObjectOnlyForCreatableClasses)
{
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CBox)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CBox)));
    EXPECT_EQ(static_cast<CBox*>(made.get())->m_nSide, 7);
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

TEST(CObject, ClassesAreFoundByName)
{
    EXPECT_EQ(CRuntimeClass::FromName("CBox"), RUNTIME_CLASS(CBox));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    EXPECT_EQ(CRuntimeClass::FromName("CException"), RUNTIME_CLASS(CException));
    EXPECT_EQ(CRuntimeClass::FromName("cbox"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(CObject, DownCastsCheckTheClassAndAdjustThePointer)
{
    CBoxWithOwner both;
    CObject* object = &both;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CBoxWithOwner, object), &both);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CBoxWithOwner, object)->m_nOwnerValue, 3);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CShape, object), static_cast<CShape*>(&both));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CException, object), nullptr);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CBox, static_cast<CObject*>(nullptr)), nullptr);

    CBox plain;
    EXPECT_EQ(DYNAMIC_DOWNCAST(CBoxWithOwner, static_cast<CObject*>(&plain)), nullptr);
    EXPECT_EQ(STATIC_DOWNCAST(CBox, static_cast<CObject*>(&plain)), &plain);
}
