#include "loader/OdbcEnvironment.h"

#include "OdbcClientLib/QvOdbcApi.h"

OdbcEnvironment::~OdbcEnvironment()
{
    Release();
}

std::optional<OdbcFailure> OdbcEnvironment::Allocate(const CString& dataSource)
{
    Release();
    std::optional<OdbcFailure> failure =
        CheckOdbc(QvOdbc::SQLAllocEnv(&environment), "SQLAllocEnv", dataSource, OdbcHandles{});
    if (failure)
    {
        environment = SQL_NULL_HENV;
    }
    return failure;
}

void OdbcEnvironment::Release()
{
    if (environment == SQL_NULL_HENV)
    {
        return;
    }
    // A release that fails leaves nothing to undo: the handle is forgotten either way.
    QvOdbc::SQLFreeEnv(environment);
    environment = SQL_NULL_HENV;
}
