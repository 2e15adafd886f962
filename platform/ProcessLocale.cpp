#include "platform/ProcessLocale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace Quorvelant::Platform
{
namespace
{
bool CharacterSetIsUtf8()
{
    const char* codeset = ::nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}
} // namespace

bool InitialiseProcessLocale()
{
    // Only the character type comes from the environment: numbers keep the "C" form, so that SQL texts
    // and data files never get a decimal comma. An unknown locale leaves "C", which the rule below mends.
    std::setlocale(LC_CTYPE, "");
    if (CharacterSetIsUtf8())
        return true;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        return false;
    return CharacterSetIsUtf8();
}
} // namespace Quorvelant::Platform
