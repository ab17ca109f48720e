#include "platform/ui/BitmapResource.h"

#include "platform/gdi/DC.h"
#include "platform/testdata/resource.h"

#include <gtest/gtest.h>

// A bitmap resource comes with its pixels and draws as a blit; a missing one or one whose file is
// no picture gives no bitmap.
TEST(BitmapResource, LoadsTheFileTheScriptNamesAndRefusesOthers)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_TINY));
    BITMAP info = {};
    ASSERT_TRUE(bitmap.GetBitmap(&info));
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(info.bmHeight, 1);
    EXPECT_EQ(bitmap.GetPixels()->pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00}));

    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&bitmap);
    CDC screen;
    EXPECT_TRUE(screen.BitBlt(10, 20, 2, 1, &memory, 0, 0, SRCCOPY));
    ASSERT_EQ(screen.GetDisplayList().Calls().size(), 1u);

    for (UINT id : {(UINT)IDB_NOT_A_PICTURE, 9999u}) {
        CBitmap missing;
        EXPECT_FALSE(missing.LoadBitmap(id)) << id;
        EXPECT_EQ(missing.GetSafeHandle(), nullptr) << id;
    }
}
