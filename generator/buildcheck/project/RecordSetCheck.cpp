// Opens the generated record set of the table "Stock" through the project's data source, adds a
// row and reads it back. Prints what differs; exit code 0 when the row came back as written.
//   recordset_check            (the data source comes from the set's own connect text)

#include "StockSet.h"

#include "platform/db/DBException.h"

#include <cmath>
#include <cstdio>

namespace {

int failures = 0;

void Expect(bool good, const char* what)
{
    if (!good) {
        std::printf("differs: %s\n", what);
        ++failures;
    }
}

} // namespace

int main()
{
    const CTime received(2024, 3, 9, 14, 30, 5);
    try {
        CStockSet set;
        set.Open();
        set.AddNew();
        set.m_Name = "Bolts";
        set.m_Code = "00123";
        set.m_Notes = "Kept in the back room, shelf 4; the 'large' box.";
        set.m_Count = 1250;
        set.m_Price = 0.125;
        set.m_Received = received;
        set.m_Active = TRUE;
        if (!set.Update())
            Expect(false, "Update added no row");
        set.Close();

        CStockSet reading;
        reading.m_strFilter = "[Name] = 'Bolts'";
        reading.Open();
        Expect(!reading.IsEOF(), "the added row is missing");
        if (!reading.IsEOF()) {
            Expect(reading.m_Stock_ID > 0, "Stock_ID (automatic key)");
            Expect(reading.m_Name == "Bolts", "Name");
            Expect(reading.m_Code == "00123", "Code");
            Expect(reading.m_Notes == "Kept in the back room, shelf 4; the 'large' box.", "Notes");
            Expect(reading.m_Count == 1250, "Count");
            Expect(std::fabs(reading.m_Price - 0.125) < 1e-12, "Price");
            Expect(reading.m_Received == received, "Received");
            Expect(reading.m_Active == TRUE, "Active");
            reading.MoveNext();
            Expect(reading.IsEOF(), "one row expected");
        }
        reading.Close();
    } catch (CDBException* e) {
        std::printf("database error: %s\n", e->m_strError.GetString());
        e->Delete();
        return 2;
    }
    std::printf("%s\n", failures == 0 ? "row read back" : "row differs");
    return failures == 0 ? 0 : 1;
}
