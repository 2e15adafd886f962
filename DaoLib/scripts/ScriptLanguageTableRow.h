#pragma once

#include "DaoLib/core/RowColumns.h"

#include <string>

namespace Quorvelant::Dao
{
// One row of qv_script_language: a user-defined script language.
class ScriptLanguageTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                                                             \
    COLUMN(sl_key, Long, 1)                                                             \
    COLUMN(sl_name, Text, 64)                                                           \
    COLUMN(sl_description, Text, 4000)                                                  \
    /* Without the dot, which the script writer adds. */                                \
    COLUMN(sl_file_extension, Text, 64)                                                 \
    /* The script writer replaces "$SCRIPT_NAME$" in it with the script file's path. */ \
    COLUMN(sl_command, Text, 256)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS

    // The file extension, checked by CheckScriptFileExtension, since it becomes part of a file name.
    std::wstring GetFileExtension() const;
};

// The one rule for an extension read or written: empty, or letters, digits and underscores only, so that it
// cannot leave the script's file name. Throws std::invalid_argument naming the extension otherwise.
void CheckScriptFileExtension(const std::wstring& fileExtension);
} // namespace Quorvelant::Dao
