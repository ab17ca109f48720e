#include "platform/core/Archive.h"

#include "platform/core/CoreTestSupport_test.h"
#include "platform/core/ObList.h"
#include "platform/core/StringList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A diagram-like object: texts, numbers of every width, child objects in a list (shared with
// other nodes) and a pointer back to its parent (a cycle).
class CTestNode : public CObject
{
    DECLARE_SERIAL(CTestNode)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_strName << m_byte << m_word << m_short << m_int << m_dword << m_long << m_float << m_double;
            ar << m_pParent;
        } else {
            ar >> m_strName >> m_byte >> m_word >> m_short >> m_int >> m_dword >> m_long >> m_float >> m_double;
            ar >> m_pParent;
        }
        m_children.Serialize(ar);
        m_labels.Serialize(ar);
    }

    CString m_strName;
    BYTE m_byte = 0;
    WORD m_word = 0;
    short m_short = 0;
    int m_int = 0;
    DWORD m_dword = 0;
    long m_long = 0;
    float m_float = 0;
    double m_double = 0;
    CTestNode* m_pParent = nullptr;
    CObList m_children;
    CStringList m_labels;
};
IMPLEMENT_SERIAL(CTestNode, CObject, 0)

// A small leaf whose archive form is one 16-bit number.
class CTestLeaf : public CObject
{
    DECLARE_SERIAL(CTestLeaf)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_n;
        else
            ar >> m_n;
    }
    WORD m_n = 0;
};
IMPLEMENT_SERIAL(CTestLeaf, CObject, 0)

// A leaf that counts its live instances and refuses the value 0xFFFF, as a class that checks
// what it reads does.
class CTestCounted : public CObject
{
    DECLARE_SERIAL(CTestCounted)

public:
    CTestCounted() { ++s_live; }
    ~CTestCounted() override { --s_live; }
    void Serialize(CArchive& ar) override
    {
        ar >> m_n;
        if (m_n == 0xFFFF)
            AfxThrowArchiveException(CArchiveException::badSchema, nullptr);
    }
    WORD m_n = 0;
    static int s_live;
};
IMPLEMENT_SERIAL(CTestCounted, CObject, 0)
int CTestCounted::s_live = 0;

class CTestVersioned : public CObject
{
    DECLARE_SERIAL(CTestVersioned)
};
IMPLEMENT_SERIAL(CTestVersioned, CObject, 3)

class CTestNotSerial : public CObject
{
    DECLARE_DYNCREATE(CTestNotSerial)
};
IMPLEMENT_DYNCREATE(CTestNotSerial, CObject)

std::string Store(const std::string& path, const std::function<void(CArchive&)>& write)
{
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    file.Close();
    return ReadBytes(path);
}

// The cause of the archive exception that loading these bytes throws, or -1.
int LoadCause(const std::string& path, const std::string& bytes, const std::function<void(CArchive&)>& read)
{
    WriteBytes(path, bytes);
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    try {
        read(ar);
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s += (char)b;
    return s;
}

} // namespace

TEST(CArchive, ObjectGraphsRoundTripWithSharingCyclesAndNull)
{
    TempFolder tmp;
    std::string path = tmp.File("graph.bin").Str();
    CTestNode root;
    root.m_strName = "root \xE4\xB8\xAD";
    root.m_byte = 0xAB;
    root.m_word = 0xFFFE;
    root.m_short = -2;
    root.m_int = -123456;
    root.m_dword = 0xDEADBEEF;
    root.m_long = -7;
    root.m_float = 1.5f;
    root.m_double = -0.1;
    root.m_labels.AddTail("a");
    root.m_labels.AddTail("");
    auto child = std::make_unique<CTestNode>();
    auto leaf = std::make_unique<CTestLeaf>();
    leaf->m_n = 42;
    child->m_strName = "child";
    child->m_pParent = &root;
    child->m_children.AddTail(leaf.get());
    root.m_children.AddTail(child.get());
    root.m_children.AddTail(leaf.get()); // shared with the child
    root.m_children.AddTail(static_cast<CObject*>(nullptr));

    Store(path, [&](CArchive& ar) { ar << &root; });

    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CTestNode* loaded = nullptr;
    ar >> loaded;
    ar.Close();
    ASSERT_NE(loaded, nullptr);
    std::unique_ptr<CTestNode> own(loaded);
    EXPECT_EQ(loaded->m_strName, root.m_strName);
    EXPECT_EQ(loaded->m_byte, 0xAB);
    EXPECT_EQ(loaded->m_word, 0xFFFE);
    EXPECT_EQ(loaded->m_short, -2);
    EXPECT_EQ(loaded->m_int, -123456);
    EXPECT_EQ(loaded->m_dword, 0xDEADBEEFu);
    EXPECT_EQ(loaded->m_long, -7);
    EXPECT_EQ(loaded->m_float, 1.5f);
    EXPECT_EQ(loaded->m_double, -0.1);
    EXPECT_EQ(loaded->m_pParent, nullptr);
    ASSERT_EQ(loaded->m_labels.GetCount(), 2);
    EXPECT_EQ(loaded->m_labels.GetTail(), "");
    ASSERT_EQ(loaded->m_children.GetCount(), 3);
    POSITION pos = loaded->m_children.GetHeadPosition();
    auto* loadedChild = DYNAMIC_DOWNCAST(CTestNode, loaded->m_children.GetNext(pos));
    auto* loadedLeaf = DYNAMIC_DOWNCAST(CTestLeaf, loaded->m_children.GetNext(pos));
    EXPECT_EQ(loaded->m_children.GetNext(pos), nullptr);
    ASSERT_NE(loadedChild, nullptr);
    ASSERT_NE(loadedLeaf, nullptr);
    std::unique_ptr<CObject> ownChild(loadedChild), ownLeaf(loadedLeaf);
    EXPECT_EQ(loadedLeaf->m_n, 42);
    EXPECT_EQ(loadedChild->m_pParent, loaded);                   // the cycle
    EXPECT_EQ(loadedChild->m_children.GetHead(), loadedLeaf);    // the shared leaf, once
}

TEST(CArchive, ClassTagObjectLayout)
{
    TempFolder tmp;
    CTestLeaf a, b;
    a.m_n = 1;
    b.m_n = 2;
    std::string bytes = Store(tmp.File("tags.bin").Str(), [&](CArchive& ar) {
        ar << &a << &b << &a << static_cast<CObject*>(nullptr);
        ar.WriteCount(3);
        ar.WriteCount(0xFFFF);
    });
    std::string expected = Bytes({0xFF, 0xFF, 0, 0, 9, 0}) + "CTestLeaf" + Bytes({1, 0}) // new class, object 2
                           + Bytes({0x01, 0x80, 2, 0})                                   // class index 1, object 3
                           + Bytes({2, 0})                                               // object 2 again
                           + Bytes({0, 0})                                               // NULL
                           + Bytes({3, 0}) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0});      // counts
    EXPECT_EQ(bytes, expected);
}

TEST(CArchive, TextLengthPrefixes)
{
    TempFolder tmp;
    std::string path = tmp.File("texts.bin").Str();
    struct Case { size_t length; std::string prefix; };
    const Case cases[] = {{0, Bytes({0})},
                          {254, Bytes({0xFE})},
                          {255, Bytes({0xFF, 0xFF, 0x00})},
                          {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
                          {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0})},
                          {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})}};
    for (const Case& c : cases) {
        CString text(std::string(c.length, 'x'));
        std::string bytes = Store(path, [&](CArchive& ar) { ar << text; });
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        CString back;
        EXPECT_EQ(LoadCause(path, bytes, [&](CArchive& ar) { ar >> back; }), -1);
        EXPECT_EQ(back, text) << c.length;
    }
}

TEST(CArchive, BadDataEndsTheLoadWithAnArchiveException)
{
    TempFolder tmp;
    std::string path = tmp.File("bad.bin").Str();
    const std::string leafClass = Bytes({0xFF, 0xFF, 0, 0, 9, 0}) + "CTestLeaf";
    auto readObject = [](CArchive& ar) {
        CObject* p = nullptr;
        ar >> p;
        delete p;
    };
    auto readTwo = [](CArchive& ar) {
        CObject* p = nullptr;
        CObject* q = nullptr;
        ar >> p;
        std::unique_ptr<CObject> own(p);
        ar >> q;
        if (q != p)
            delete q;
    };
    struct Case { const char* what; std::string bytes; std::function<void(CArchive&)> read; int cause; };
    const Case cases[] = {
        {"unknown class", Bytes({0xFF, 0xFF, 0, 0, 6, 0}) + "CNoSuch", readObject, CArchiveException::badClass},
        {"class that is not serialisable", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 13, 0}) + "CTestNotSerial", readObject,
         CArchiveException::badClass},
        {"empty class name", Bytes({0xFF, 0xFF, 0, 0, 0, 0}), readObject, CArchiveException::badClass},
        {"class name too long", Bytes({0xFF, 0xFF, 0, 0, 200, 0}) + std::string(200, 'C'), readObject,
         CArchiveException::badClass},
        {"other schema", Bytes({0xFF, 0xFF, 7, 0, 14, 0}) + "CTestVersioned", readObject, CArchiveException::badSchema},
        {"object never read", Bytes({5, 0}), readObject, CArchiveException::badIndex},
        {"class index never read", Bytes({0x05, 0x80}), readObject, CArchiveException::badIndex},
        {"class index naming an object", leafClass + Bytes({1, 0, 0x02, 0x80}), readTwo, CArchiveException::badIndex},
        {"object index naming a class", leafClass + Bytes({1, 0, 1, 0}), readTwo, CArchiveException::badIndex},
        {"cut off inside an object", leafClass + Bytes({1}), readObject, CArchiveException::endOfFile},
        {"cut off in a class name", Bytes({0xFF, 0xFF, 0, 0, 9, 0}) + "CTest", readObject, CArchiveException::endOfFile},
        {"huge text length", Bytes({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}) + "abc",
         [](CArchive& ar) { CString s; ar >> s; }, CArchiveException::endOfFile},
        {"wide text marker", Bytes({0xFF, 0xFE, 0xFF, 1, 'a', 0}), [](CArchive& ar) { CString s; ar >> s; },
         CArchiveException::badSchema},
        {"object of the wrong class", leafClass + Bytes({1, 0}),
         [](CArchive& ar) { CTestNode* p = nullptr; ar >> p; }, CArchiveException::badClass},
        {"number past the end", Bytes({1, 2, 3}), [](CArchive& ar) { DWORD d; ar >> d; }, CArchiveException::endOfFile},
        {"count past the end", Bytes({0xFF, 0xFF, 1}), [](CArchive& ar) { ar.ReadCount(); }, CArchiveException::endOfFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadCause(path, c.bytes, c.read), c.cause) << c.what;
}

TEST(CArchive, DirectionAndClassErrors)
{
    TempFolder tmp;
    std::string path = tmp.File("dir.bin").Str();
    CTestNotSerial notSerial;
    auto causeOf = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (CArchiveException* e) {
            int cause = e->m_cause;
            e->Delete();
            return cause;
        }
        return -1;
    };
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_EQ(causeOf([&] { ar << &notSerial; }), CArchiveException::badClass);
        EXPECT_EQ(causeOf([&] { BYTE b; ar >> b; }), CArchiveException::writeOnly);
        ar.Abort();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    EXPECT_EQ(causeOf([&] { in << (BYTE)1; }), CArchiveException::readOnly);
    in.Close();
    EXPECT_EQ(causeOf([&] { in << (BYTE)1; }), CArchiveException::generic);
}

TEST(CArchive, ClosingALoadGivesUnreadBytesBackToTheFile)
{
    TempFolder tmp;
    std::string path = tmp.File("seek.bin").Str();
    WriteBytes(path, "0123456789");
    CFile file(path.c_str(), CFile::modeRead);
    {
        CArchive ar(&file, CArchive::load);
        WORD w;
        ar >> w;
        EXPECT_FALSE(ar.IsBufferEmpty());
        EXPECT_EQ(ar.GetFile(), &file);
        char rest[8];
        EXPECT_EQ(ar.Read(rest, 8), 8u);
        EXPECT_TRUE(ar.IsBufferEmpty());
        EXPECT_EQ(ar.Read(rest, 8), 0u);
    }
    EXPECT_EQ(file.GetPosition(), 10u);
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load, 128);
        BYTE b;
        ar >> b;
    } // the destructor closes the archive
    EXPECT_EQ(file.GetPosition(), 1u);
}

TEST(CArchive, AFailedWriteReachesTheCaller)
{
    CFile full("/dev/full", CFile::modeWrite);
    CArchive ar(&full, CArchive::store);
    ar << 1;
    try {
        ar.Close();
        ADD_FAILURE() << "closing an archive on a full disk succeeded";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        e->Delete();
    }
    EXPECT_EQ(ar.GetFile(), nullptr);
}

// An object whose Serialize throws (a file cut off inside it, or a value it refuses) is deleted,
// and a later reference to its index finds no object rather than the deleted one.
TEST(CArchive, AnObjectWhoseLoadFailsIsDeletedAndNotReferencedAgain)
{
    TempFolder tmp;
    std::string path = tmp.File("cut.bin").Str();
    const std::string countedClass = Bytes({0xFF, 0xFF, 0, 0, 12, 0}) + "CTestCounted";
    auto readObject = [](CArchive& ar) {
        CObject* p = nullptr;
        ar >> p;
        delete p;
    };
    EXPECT_EQ(LoadCause(path, countedClass + Bytes({1}), readObject), CArchiveException::endOfFile);
    EXPECT_EQ(CTestCounted::s_live, 0);

    // The refused object had index 2 (the class has 1); the reader goes on after the failure.
    int causes[2] = {-1, -1};
    LoadCause(path, countedClass + Bytes({0xFF, 0xFF, 2, 0}), [&](CArchive& ar) {
        for (int& cause : causes) {
            try {
                CObject* p = nullptr;
                ar >> p;
                delete p;
            } catch (CArchiveException* e) {
                cause = e->m_cause;
                e->Delete();
            }
        }
    });
    EXPECT_EQ(causes[0], CArchiveException::badSchema);
    EXPECT_EQ(causes[1], CArchiveException::badIndex);
    EXPECT_EQ(CTestCounted::s_live, 0);
}
