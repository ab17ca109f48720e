#include "formrules/ItemReferences.h"

#include "common/TextConversions.h"
#include "model/ModelService.h"

ItemReferenceTexts MakeItemReferenceTexts(long itemId)
{
    CString id;
    LongToText(itemId, 10, id);
    ItemReferenceTexts texts;
    texts.plain = ":" + id;
    theModelService.ConvertIdsToNames(texts.plain, 0);
    if (texts.plain.IsEmpty()) {
        // No object of that id: let the converter say what the other two forms become.
        texts.negated = "!:" + id;
        theModelService.ConvertIdsToNames(texts.negated, 0);
        texts.bracket = "!(:" + id + ")";
        theModelService.ConvertIdsToNames(texts.bracket, 0);
    } else {
        texts.negated = "!" + texts.plain;
        texts.bracket = "!(" + texts.plain + ")";
    }
    return texts;
}

BOOL IsTrueText(const CString& text)
{
    return text == "TRUE" || text == "true" || text == "1";
}

BOOL IsFalseText(const CString& text)
{
    return text == "FALSE" || text == "false" || text == "0";
}
