#pragma once
// CModelReadScope: model rows that one long run of model work (a page scan and its capture) would
// otherwise read again for every element it makes, read once while the scope lives: the user's data-type table,
// which the data-type guess consults for every new item; the default access and storage names,
// which every object load consults; and which object rows were found named, which the making of
// every member checks of its owner. Such a run never writes the first two and never takes a
// name away, so what was read stays true until the scope ends; the next run reads afresh.
// The scope also keeps the record sets through which the run adds object rows and their member
// pairs, opened once (a set opened only to add rows reads nothing, but each opening costs a query).
// And it keeps two look-ups the run asks at every box of a page: whether an object is a member of
// an owner (an owner's pairs read at the first question about it) and whether the page has the
// submit row of a form's item (the page's rows read at the first question about it). The code
// that adds, deletes or re-binds such rows while a scope lives tells the scope, so its answers
// stay those of the tables.
//
// The scope is made on the stack around the run. A scope made while another lives adds nothing:
// the outer one answers. Without a living scope the callers read the rows each time, as before.

#include "platform/core/String.h"

#include <functional>
#include <memory>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CMatterSet;
class CMatterSubMatterSet;
class CSubmitFormSet;

class CModelReadScope
{
public:
    CModelReadScope();
    ~CModelReadScope();
    CModelReadScope(const CModelReadScope&) = delete;
    CModelReadScope& operator=(const CModelReadScope&) = delete;

    // The living scope, or NULL.
    static CModelReadScope* Active();

    // One row of the user's data-type table that names a class.
    struct UserDataType
    {
        CString dataType;
        CString className;
    };
    // The rows of the user's data-type table with a class name, in the table's order.
    const std::vector<UserDataType>& UserDataTypes();
    // The system's default access type and object storage type of a model object (empty when the
    // model names none).
    void DefaultMatterNames(CString& access, CString& storage);

    // TRUE when the object row was found with a name while the scope lives.
    BOOL IsKnownNamed(long nMatterID) const { return m_knownNamed.count(nMatterID) != 0; }
    void NoteNamed(long nMatterID) { m_knownNamed.insert(nMatterID); }

    // The open sets that add object rows and member pairs (opened at the first call, closed with
    // the scope). A caller whose adding failed drops them with DropAddingSets: the next call
    // opens them afresh.
    CMatterSet& MatterAddingSet();
    CMatterSubMatterSet& PairAddingSet();
    CSubmitFormSet& SubmitAddingSet();
    void DropAddingSets();
    // Runs add, which adds a row through one of the adding sets; a database failure drops the
    // adding sets and goes on up.
    void AddThrough(const std::function<void()>& add);

    // TRUE when a Matter_SubMatter row pairs the owner with the member. The owner's pairs are read
    // at the first question about it and kept.
    BOOL IsMemberPair(long nOwnerID, long nMemberID);
    // A pair added while the scope lives; and an object whose pairs, as owner or as member, were
    // deleted (the pairs of an owner read before are forgotten and read again when asked).
    void NotePairAdded(long nOwnerID, long nMemberID);
    void ForgetPairsOf(long nMatterID);

    // TRUE when the page has a SUBMIT_FORM row of the form's item. The page's rows are read at the
    // first question about it and kept.
    BOOL HasSubmitRow(long nPageID, long nFormID, long nItemID);
    // A submit row added while the scope lives; and a page's submit row of a form's item re-bound
    // to another item.
    void NoteSubmitRow(long nPageID, long nFormID, long nItemID);
    void MoveSubmitRow(long nPageID, long nFormID, long nOldItemID, long nNewItemID);

private:
    BOOL m_bOuter = FALSE;
    BOOL m_bUserDataTypesRead = FALSE;
    std::vector<UserDataType> m_userDataTypes;
    BOOL m_bDefaultNamesRead = FALSE;
    CString m_strDefaultAccess;
    CString m_strDefaultStorage;
    std::set<long> m_knownNamed;
    std::unique_ptr<CMatterSet> m_pMatterAdding;
    std::unique_ptr<CMatterSubMatterSet> m_pPairAdding;
    std::unique_ptr<CSubmitFormSet> m_pSubmitAdding;
    // The members of each owner asked about.
    std::map<long, std::set<long>> m_members;
    // The (form, item) of the submit rows of each page asked about.
    std::map<long, std::multiset<std::pair<long, long>>> m_submitRows;
};

// TRUE when a Matter_SubMatter row pairs the owner with the member: the living scope's answer,
// else one query.
BOOL ReadIsMemberPair(long nOwnerID, long nMemberID);

// The rows of the user's data-type table with a class name, in the table's order: the living
// scope's copy, else read now.
std::vector<CModelReadScope::UserDataType> ReadUserDataTypes();
// The default access and storage names of a model object: the living scope's copy, else read now.
void ReadDefaultMatterNames(CString& access, CString& storage);
