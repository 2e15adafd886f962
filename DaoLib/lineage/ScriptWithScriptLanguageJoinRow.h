#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A script header with its script language; sl_key has a buffer of its own, NULL without a language.
class ScriptWithScriptLanguageJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(sh_obj_key, Long, 1)             \
    COLUMN(sh_name, Text, 64)               \
    COLUMN(sh_purpose, Text, 4000)          \
    COLUMN(sh_type, Text, 1)                \
    COLUMN(sh_user_key, Long, 1)            \
    COLUMN(sh_connect_key, Long, 1)         \
    COLUMN(sh_author, Text, 64)             \
    COLUMN(sh_status, Text, 64)             \
    COLUMN(sh_lock_ind, Text, 1)            \
    COLUMN(sh_template_type, Text, 1)       \
    COLUMN(sh_template_key, Long, 1)        \
    COLUMN(sh_script_language_key, Long, 1) \
    COLUMN(sl_key, Long, 1)                 \
    COLUMN(sl_name, Text, 64)               \
    COLUMN(sl_description, Text, 4000)      \
    COLUMN(sl_file_extension, Text, 64)     \
    COLUMN(sl_command, Text, 256)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
