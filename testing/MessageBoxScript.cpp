#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

MessageBoxScript::MessageBoxScript()
{
    CMessageBoxService::Instance().ClearRecords();
    CMessageBoxService::Instance().ClearAnswers();
}

MessageBoxScript::~MessageBoxScript()
{
    CMessageBoxService& service = CMessageBoxService::Instance();
    if (service.PendingAnswers() > 0)
        ADD_FAILURE() << service.PendingAnswers() << " queued message box answer(s) were not used";
    service.ClearAnswers();
}

MessageBoxScript& MessageBoxScript::Answer(int answer)
{
    CMessageBoxService::Instance().QueueAnswer(answer);
    return *this;
}

const std::vector<MessageBoxRecord>& MessageBoxScript::Boxes() const
{
    return CMessageBoxService::Instance().Records();
}

std::vector<CString> MessageBoxScript::Texts() const
{
    std::vector<CString> texts;
    for (const MessageBoxRecord& box : Boxes())
        texts.push_back(box.text);
    return texts;
}

CString MessageBoxScript::LastText() const
{
    return Boxes().empty() ? CString() : Boxes().back().text;
}

void InstallStrictMessageBoxes()
{
    CMessageBoxService::Instance().SetPresenter(nullptr);
    CMessageBoxService::Instance().SetStrict(true, [](const MessageBoxRecord& box, LPCTSTR problem) {
        ADD_FAILURE() << problem << ": \"" << box.text.GetString() << "\" (caption \""
                      << box.caption.GetString() << "\")";
    });
}
