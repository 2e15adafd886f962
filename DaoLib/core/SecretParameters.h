#pragma once

#include "rdbms/IStatement.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// Runs a change whose text holds one "?" marker per secret (a password), the secrets bound as wide-text
// parameters in their order, so that no secret stands in the text a trace or an error report shows. The
// parameters are released again before returning. Without secrets it runs the text as RunStatement does.
Rdbms::StatementResult RunWithSecretTexts(Rdbms::IStatement& statement, const std::wstring& text,
                                          const std::vector<std::wstring>& secrets);
} // namespace Quorvelant::Dao
