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
    // An unknown locale in the environment leaves the process under "C", which the rule below mends.
    std::setlocale(LC_ALL, "");
    if (CharacterSetIsUtf8())
        return true;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        return false;
    return CharacterSetIsUtf8();
}
} // namespace Quorvelant::Platform
