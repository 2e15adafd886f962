/*
 * Returns the message for the first cut field in list order and stops there, leaving later fields
 * unchecked; an empty list gives an empty message.
 */
#include "metadata/WholeTextCheck.h"

CString CheckWholeTexts(std::initializer_list<WholeTextField> fields, const CString& owner)
{
    CString message;
    for (const WholeTextField& field : fields)
    {
        if (field.column->IsCut())
        {
            message.Format("The %s of %s is longer than the %d characters that are read of it; it is not used cut.",
                           field.name, owner.GetString(), field.column->Length());
            break;
        }
    }
    return message;
}
