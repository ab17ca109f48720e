// How a chosen entry or object becomes the datum of a parameter: the conversion calls between
// basic types, class matching, message variables, objects of a class with its prefix symbol, and
// pointer and reference parameters with and without type match rules.

#include "editor/modular/ModularCodesTestSupport_test.h"

namespace {

// The rules are members of the dialog that only its handlers call; the tests call them directly.
class MatchingDlg : public CProcessModularCodesDlg
{
public:
    using CProcessModularCodesDlg::MakeEntryDatum;
    using CProcessModularCodesDlg::MakeObjectDatum;
};

const char kNotMatched[] = "Warning! two data types are not matched. Please select others.";
const char kNotDirectlyMatched[] = "Warning! two data types are not directly matched. Please select others.";

class ParameterMatchingTest : public ModularCodesTest
{
protected:
    // The datum of the entry for P, "refused" when the rule refuses; the message it shows, when
    // one is expected, and no other.
    CString Entry(LPCTSTR P, LPCTSTR entry, const CString& message = "")
    {
        CString datum = "untouched";
        const BOOL taken = Shows(message, [&] { return m_dlg.MakeEntryDatum(P, entry, datum); });
        return taken ? datum : CString("refused");
    }
    CString Object(const CString& P, long id, LPCTSTR name, const CString& message = "")
    {
        CString datum, privateType, storage;
        const BOOL taken =
            Shows(message, [&] { return m_dlg.MakeObjectDatum(P, id, name, "*", datum, privateType, storage); });
        return taken ? datum : CString("refused");
    }
    template <class TWork>
    BOOL Shows(const CString& message, TWork work)
    {
        const size_t before = m_boxes.Texts().size();
        if (!message.IsEmpty())
            m_boxes.Answer(IDOK);
        const BOOL result = work();
        const std::vector<CString> texts = m_boxes.Texts();
        EXPECT_EQ(texts.size(), before + (message.IsEmpty() ? 0 : 1)) << message;
        if (!message.IsEmpty() && texts.size() > before) {
            EXPECT_EQ(texts.back(), message);
        }
        return result;
    }

    MatchingDlg m_dlg;
};

} // namespace

TEST_F(ParameterMatchingTest, EntriesOfBasicTypesAreConvertedByTheTable)
{
    struct Case
    {
        const char* P;
        const char* entry;
        const char* datum;
    };
    const Case cases[] = {
        {"CString", "(int)  n", "(CString) theCnv.Integer_To_String((int)  n)"},
        {"CString", "(long)  n", "(CString) theCnv.Long_To_String((long)  n)"},
        {"CString", "(double)  n", "(CString) theCnv.Double_To_String((double)  n)"},
        {"CString", "(BOOL)  n", "(CString) theCnv.BOOL_To_String((BOOL)  n)"},
        {"CString", "(char)  n", "(CString) theCnv.Chars_To_String((char)  n)"},
        {"int", "(CString)  n", "(int) theCnv.String_To_Integer((CString)  n)"},
        {"int", "(long)  n", "(int) theCnv.Long_To_Integer((long)  n)"},
        {"int", "(BOOL)  n", "(int) theCnv.BOOL_To_Integer((BOOL)  n)"},
        {"int", "(char)  n", "(int) theCnv.Char_To_Integer((char)  n)"},
        {"long", "(int)  n", "(long) theCnv.Integer_To_Integer((int)  n)"},
        {"long", "(CString)  n", "(long) theCnv.String_To_Long((CString)  n)"},
        {"long", "(BOOL)  n", "(long) theCnv.BOOL_To_Long((BOOL)  n)"},
        {"long", "(char)  n", "(long) theCnv.Char_To_Long((char)  n)"},
        {"double", "(Integer)  n", "(double) theCnv.Integer_To_Double((Integer)  n)"},
        {"double", "(CString)  n", "(double) theCnv.String_To_Double((CString)  n)"},
        {"double", "(BOOL)  n", "(double) theCnv.BOOL_To_Double((BOOL)  n)"},
        {"double", "(char)  n", "(double) theCnv.Char_To_Double((char)  n)"},
        {"BOOL", "(Integer)  n", "(BOOL) theCnv.Integer_To_BOOL((Integer)  n)"},
        {"BOOL", "(long)  n", "(BOOL) theCnv.Long_To_BOOL((long)  n)"},
        {"BOOL", "(CString)  n", "(BOOL) theCnv.String_To_BOOL((CString)  n)"},
        {"BOOL", "(char)  n", "(BOOL) theCnv.Char_To_BOOL((char)  n)"},
        {"CString", "(CTime)  when", "(CString) ((CTime)  when).Format( \"%A, %B %d, %Y, %I:%M:%S %p\" )"},
        // No table row: the classes are matched ("double" takes an int); equal types stay.
        {"double", "(int)  n", "(double) n"},
        {"int", "(int)  n", "(int)  n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Entry(c.P, c.entry), c.datum) << c.P << " " << c.entry;
    }

    // A message variable of type CTime is no time to format; its class does not fit a CString.
    EXPECT_EQ(Entry("CString", "(CTime)  _msg_varIDS_MSG_12", kNotMatched), "refused");
    EXPECT_EQ(Entry("CString", "(CCustomer)  c", kNotMatched), "refused");
}

TEST_F(ParameterMatchingTest, ObjectsFitTheirClassWithOrWithoutThePointerMark)
{
    AddDataType("Customer Type", "CCustomer");
    const long customer = AddObject("Cust", "Customer Type", "static");
    const CString id = Id(customer);

    // The class with the prefix symbol is the object's own type: the datum is its name and id.
    EXPECT_EQ(Object("CCustomer", customer, "Cust"), "(CCustomer)*Cust:" + id);
    // As a pointer parameter it goes through the type match rules.
    EXPECT_EQ(Object("CCustomer*", customer, "Cust"), "(CCustomer*) Cust:" + id);
    EXPECT_EQ(Object("COrder", customer, "Cust", kNotDirectlyMatched), "refused");

    // The object's private type and storage come back for the storage check.
    CString datum, privateType, storage;
    m_dlg.MakeObjectDatum("CCustomer", customer, "Cust", "*", datum, privateType, storage);
    EXPECT_EQ(storage, "static");

    // An object without a class is typed by its name and id.
    const long plain = AddObject("Note", "No Such Type");
    EXPECT_EQ(Object("Note:" + Id(plain), plain, "Note"), "(Note:" + Id(plain) + ")*Note:" + Id(plain));
}

TEST_F(ParameterMatchingTest, PointerParametersNeedATypeMatchRule)
{
    AddDataType("Customer Type", "CCustomer");
    const long customer = AddObject("Cust", "Customer Type");
    // With the model's rules: a value goes to a pointer by its address.
    EXPECT_EQ(Entry("CString*", "(CString)  s"), "(CString*) &s");
    EXPECT_EQ(Entry("CString*", "(CString*)  p"), "(CString*) p");

    // Without rules the datum is empty, and the designer is told (and the log keeps it).
    DeleteRowsWhere<CTypeMatchRuleSet>("");
    EXPECT_EQ(Entry("CString*", "(CString*)  p",
                    "Warning!  This existing type variable  '(CString*)p'  could not match that type required "
                    "parameter type 'CString*'."),
              "");
    const CString expected = "Warning!  This existing type variable  '(CCustomer*)Cust:" + Id(customer) +
                             "'  could not match that type required parameter type 'CCustomer*'.";
    EXPECT_EQ(Object("CCustomer*", customer, "Cust", expected), "");
    EXPECT_NE(ReadFileBytes(m_model.ModelPath() + "_Log").find((LPCTSTR)expected), std::string::npos);

    // A rule without class fixes fits equal (compacted) classes, and classes that convert in the
    // asked direction; its parameter prefix goes before the name.
    m_model.AddRow<CTypeMatchRuleSet>([](CTypeMatchRuleSet& s) { s.m_Parameter_Prefix = "&"; });
    struct Case
    {
        const char* P;
        const char* relation;
        const char* datum;
        const char* result;
    };
    const Case cases[] = {
        {"long", ">", "(long) n", "(long) &n"},
        {"un signed", ">", "( un  signed )  n", "(un signed) &n"},
        {"long", ">", "(int) n", "(long) &n"},
        {"long", "<", "(int) n", nullptr},
        {"CString", ">", "(int) n", nullptr},
    };
    for (const Case& c : cases) {
        CString result = "untouched";
        EXPECT_EQ(m_dlg.MatchDataToParameterType(c.P, c.relation, c.datum, result), c.result != nullptr) << c.datum;
        EXPECT_EQ(result, c.result ? c.result : "untouched") << c.datum;
    }
}
