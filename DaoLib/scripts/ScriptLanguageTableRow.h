#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_script_language: a user-defined script language.
class ScriptLanguageTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sl_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_description;
    // Without the dot, which the script writer adds.
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_file_extension;
    // The script writer replaces "$SCRIPT_NAME$" in it with the script file's path.
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sl_command;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();

    // The file extension, checked by CheckScriptFileExtension, since it becomes part of a file name.
    std::wstring GetFileExtension() const;
};

// The one rule for an extension read or written: empty, or letters, digits and underscores only, so that it
// cannot leave the script's file name. Throws std::invalid_argument naming the extension otherwise.
void CheckScriptFileExtension(const std::wstring& fileExtension);
} // namespace Quorvelant::Dao
